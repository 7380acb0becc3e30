#include "ui/main_window.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QScreen>

#include "calc/announcements.h"
#include "calc/text.h"
#include "ui/announcer.h"
#include "ui/entry_box.h"
#include "ui/frame_placement.h"
#include "ui/result_label.h"
#include "ui/spinner.h"

namespace {

void write(ResultLabel* label, const std::string& text) {
    label->setResult(QString::fromStdString(text));
}

// A hint as the label's tooltip and, its signs in words, as what screen readers read of it.
void writeHint(ResultLabel* label, const std::string& hint) {
    label->setHint(QString::fromStdString(hint), QString::fromStdString(calc::spokenText(hint)));
}

// A digit label shows its spinner's position, sized to it as every label is.
void showPosition(QLabel* label, const Spinner* spinner) {
    label->setText(QString::fromStdString(calc::integerText(spinner->position())));
    label->adjustSize();
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent), decimalSeparator(QLocale::system().decimalPoint().toStdString()) {
    createControls();
    connectEvents();
    setStartState();
    placeOnScreen();
}

void MainWindow::connectEvents() {
    connect(baseBox, &EntryBox::changed, this, &MainWindow::recomputeFromBase);
    connect(baseBox, &EntryBox::exited, this, &MainWindow::restoreBaseEntry);
    connect(multiplierBox, &EntryBox::changed, this, &MainWindow::recomputeFromMultiplier);
    connect(multiplierBox, &EntryBox::exited, this, &MainWindow::restoreMultiplierEntry);
    for (const Digit* digit : {&tens, &volts, &tenths, &hundredths}) {
        connect(digit->spinner, &Spinner::stepped, this, [this, digit] { digitStepped(*digit); });
        connect(digit->spinner, &Spinner::blocked, this, [this, digit] { digitBlocked(*digit); });
    }
}

// The output-voltage page holds its start values from the moment the window is built: the boxes
// take their entries from it.
void MainWindow::setStartState() {
    showEntriesInForce();
    describeOutputVoltagePage(calc::spokenOutputVoltageResults(
        r1Result->text().toStdString(), outputVoltageResult->text().toStdString()));
    describeResistorPage(
        calc::spokenResistorResults(dialledPositions(), computedR1Result->text().toStdString()));
    // R1 keeps its start text until the first step, but its hint is that of the start voltage.
    writeHint(computedR1Result,
              calc::recomputeResistorPage(dialledPositions(), decimalSeparator).r1Hint);
}

void MainWindow::recomputeFromBase() {
    const std::string text = baseBox->selectedText().toStdString();
    showOutputVoltage(outputVoltageCalculation.baseChanged(text, decimalSeparator),
                      baseBox->selectedIndex() >= 0);
}

void MainWindow::recomputeFromMultiplier() {
    const std::string text = multiplierBox->selectedText().toStdString();
    showOutputVoltage(outputVoltageCalculation.multiplierChanged(text, decimalSeparator),
                      multiplierBox->selectedIndex() >= 0);
}

void MainWindow::restoreBaseEntry() {
    restoreEntry(baseBox, baseHeading,
                 outputVoltageCalculation.baseEntryOnExit(baseBox->selectedIndex()));
}

void MainWindow::restoreMultiplierEntry() {
    restoreEntry(multiplierBox, multiplierHeading,
                 outputVoltageCalculation.multiplierEntryOnExit(multiplierBox->selectedIndex()));
}

// A box that shows another text once the focus has left it says so.
void MainWindow::restoreEntry(EntryBox* box, const QLabel* heading, int entry) {
    const QString shown = box->currentText();
    box->selectIndex(entry);
    if (box->currentText() != shown) {
        announcer->announce(QString::fromStdString(calc::restoredEntryAnnouncement(
            heading->text().toStdString(), box->currentText().toStdString())));
    }
}

// The results are spoken when an entry was picked; while the user types a text that is no entry
// they stay as they are, and screen readers echo the typing.
void MainWindow::showOutputVoltage(const calc::OutputVoltageTexts& texts, bool picked) {
    write(r1Result, texts.r1);
    write(outputVoltageResult, texts.outputVoltage);
    showEntriesInForce();
    const std::string spoken = calc::spokenOutputVoltageResults(texts.r1, texts.outputVoltage);
    describeOutputVoltagePage(spoken);
    if (picked) {
        announcer->announce(QString::fromStdString(spoken));
    }
}

// The results as screen readers say them after a change are also the description of the page's
// controls, read when one of them takes the focus.
void MainWindow::describeOutputVoltagePage(const std::string& spoken) {
    baseBox->setAccessibleDescription(QString::fromStdString(spoken));
    multiplierBox->setAccessibleDescription(QString::fromStdString(spoken));
}

// The boxes step and open their lists from the entries of the values in force.
void MainWindow::showEntriesInForce() {
    baseBox->setEntryInForce(outputVoltageCalculation.baseEntry());
    multiplierBox->setEntryInForce(outputVoltageCalculation.multiplierEntry());
}

void MainWindow::digitStepped(const Digit& digit) {
    showPosition(digit.label, digit.spinner);
    recomputeResistorPage();
}

void MainWindow::digitBlocked(const Digit& digit) {
    const bool atMaximum = digit.spinner->position() == digit.spinner->maximum();
    announcer->announce(QString::fromStdString(calc::rangeEndAnnouncement(atMaximum)));
}

void MainWindow::describeResistorPage(const std::string& spoken) {
    for (const Digit* digit : {&tens, &volts, &tenths, &hundredths}) {
        digit->spinner->setAccessibleDescription(QString::fromStdString(spoken));
    }
}

calc::DigitPositions MainWindow::dialledPositions() const {
    return {tens.spinner->position(), volts.spinner->position(), tenths.spinner->position(),
            hundredths.spinner->position()};
}

void MainWindow::recomputeResistorPage() {
    const calc::ResistorPageUpdate update =
        calc::recomputeResistorPage(dialledPositions(), decimalSeparator);
    if (update.raisedToMinimum) {
        volts.spinner->setPosition(calc::minimumPositions.volts);
        tenths.spinner->setPosition(calc::minimumPositions.tenths);
        hundredths.spinner->setPosition(calc::minimumPositions.hundredths);
        for (const Digit* digit : {&volts, &tenths, &hundredths}) {
            showPosition(digit->label, digit->spinner);
        }
    }
    write(computedR1Result, update.r1);
    writeHint(computedR1Result, update.r1Hint);
    // The digits the program moved are heard too: the whole voltage is said, and the raise.
    const std::string spoken = calc::spokenResistorResults(dialledPositions(), update.r1);
    describeResistorPage(spoken);
    announcer->announce(QString::fromStdString(
        update.raisedToMinimum ? calc::raisedToMinimumAnnouncement(spoken) : spoken));
}

bool MainWindow::event(QEvent* event) {
    // A window manager adds its frame only once the window is shown: place it again, frame
    // included, when the frame first shows up.
    if (event->type() == QEvent::Move && !placedWithFrame && frameGeometry().size() != size()) {
        placedWithFrame = true;
        placeOnScreen();
    }
    return QWidget::event(event);
}

void MainWindow::placeOnScreen() {
    move(framePlacement(screen()->availableGeometry(), frameGeometry().size()));
}
