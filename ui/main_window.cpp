#include "ui/main_window.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QScreen>

#include "calc/announcements.h"
#include "ui/announcer.h"
#include "ui/entry_box.h"
#include "ui/frame_placement.h"
#include "ui/result_label.h"
#include "ui/spinner.h"

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// The controls are created with the texts the core gives for the start; what the layout does not
// show, the descriptions, the results' hints and the entries in force, follows from the same
// answers.
MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent), decimalSeparator(QLocale::system().decimalPoint().toStdString()) {
    const calc::OutputVoltageUpdate outputVoltageAtStart =
        outputVoltageCalculation.start(decimalSeparator);
    const calc::ResistorPageUpdate resistorPageAtStart =
        calc::resistorPageAtStart(decimalSeparator);
    createControls(outputVoltageAtStart, resistorPageAtStart);
    connectEvents();
    describeOutputVoltagePage(outputVoltageAtStart);
    describeResistorPage(resistorPageAtStart);
    placeOnScreen();
}

void MainWindow::connectEvents() {
    connect(baseBox, &EntryBox::changed, this, &MainWindow::recomputeFromBase);
    connect(baseBox, &EntryBox::exited, this, &MainWindow::restoreBaseEntry);
    connect(multiplierBox, &EntryBox::changed, this, &MainWindow::recomputeFromMultiplier);
    connect(multiplierBox, &EntryBox::exited, this, &MainWindow::restoreMultiplierEntry);
    for (const Digit* digit : {&tens, &volts, &tenths, &hundredths}) {
        connect(digit->spinner, &Spinner::stepped, this, &MainWindow::digitStepped);
        connect(digit->spinner, &Spinner::blocked, this, [this, digit] { digitBlocked(*digit); });
    }
}

void MainWindow::recomputeFromBase() {
    showOutputVoltage(
        outputVoltageCalculation.baseChanged(baseBox->selectedIndex(), decimalSeparator));
}

void MainWindow::recomputeFromMultiplier() {
    showOutputVoltage(outputVoltageCalculation.multiplierChanged(multiplierBox->selectedIndex(),
                                                                 decimalSeparator));
}

// Screen readers call a box by the label above it.
void MainWindow::restoreBaseEntry() {
    restoreEntry(baseBox, outputVoltageCalculation.baseEntryOnExit(
                              baseBox->selectedIndex(), baseHeading->text().toStdString(),
                              baseBox->currentText().toStdString()));
}

void MainWindow::restoreMultiplierEntry() {
    restoreEntry(multiplierBox,
                 outputVoltageCalculation.multiplierEntryOnExit(
                     multiplierBox->selectedIndex(), multiplierHeading->text().toStdString(),
                     multiplierBox->currentText().toStdString()));
}

void MainWindow::restoreEntry(EntryBox* box, const calc::EntryOnExit& onExit) {
    box->selectIndex(onExit.entry);
    announcer->announce(qt(onExit.announcement));
}

void MainWindow::showOutputVoltage(const calc::OutputVoltageUpdate& update) {
    r1Result->setResult(qt(update.r1));
    outputVoltageResult->setResult(qt(update.outputVoltage));
    describeOutputVoltagePage(update);
    announcer->announce(qt(update.announcement));
}

// The output voltage's hint, its tooltip and description; the boxes step and open their lists
// from the entries in force, and read the results as their description when one of them takes
// the focus.
void MainWindow::describeOutputVoltagePage(const calc::OutputVoltageUpdate& update) {
    outputVoltageResult->setHint(qt(update.outputVoltageHint), qt(update.spokenOutputVoltageHint));
    baseBox->setEntryInForce(update.baseEntry);
    multiplierBox->setEntryInForce(update.multiplierEntry);
    baseBox->setAccessibleDescription(qt(update.spokenResults));
    multiplierBox->setAccessibleDescription(qt(update.spokenResults));
}

void MainWindow::digitStepped() {
    showResistorPage(
        calc::recomputeResistorPage({tens.spinner->position(), volts.spinner->position(),
                                     tenths.spinner->position(), hundredths.spinner->position()},
                                    decimalSeparator));
}

void MainWindow::digitBlocked(const Digit& digit) {
    const bool atMaximum = digit.spinner->position() == digit.spinner->maximum();
    announcer->announce(qt(calc::rangeEndAnnouncement(atMaximum)));
}

void MainWindow::showResistorPage(const calc::ResistorPageUpdate& update) {
    showDigit(tens, update.positions.tens, update.digits.tens);
    showDigit(volts, update.positions.volts, update.digits.volts);
    showDigit(tenths, update.positions.tenths, update.digits.tenths);
    showDigit(hundredths, update.positions.hundredths, update.digits.hundredths);
    computedR1Result->setResult(qt(update.r1));
    describeResistorPage(update);
    announcer->announce(qt(update.announcement));
}

// A digit label is sized to its text, as every label is.
void MainWindow::showDigit(const Digit& digit, int position, const std::string& text) {
    digit.spinner->setPosition(position);
    digit.label->setText(qt(text));
    digit.label->adjustSize();
}

// R1's hint, its tooltip and description, and the results, the spinners' description.
void MainWindow::describeResistorPage(const calc::ResistorPageUpdate& update) {
    computedR1Result->setHint(qt(update.r1Hint), qt(update.spokenR1Hint));
    for (const Digit* digit : {&tens, &volts, &tenths, &hundredths}) {
        digit->spinner->setAccessibleDescription(qt(update.spokenResults));
    }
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
