#include "ui/main_window.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QScreen>

#include "calc/text.h"
#include "ui/entry_box.h"
#include "ui/frame_placement.h"
#include "ui/result_label.h"
#include "ui/spinner.h"

namespace {

void write(ResultLabel* label, const std::string& text) {
    label->setResult(QString::fromStdString(text));
}

void writeHint(ResultLabel* label, const std::string& hint) {
    label->setHint(QString::fromStdString(hint));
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
        connect(digit->spinner, &Spinner::clicked, this, [this, digit] { digitStepped(*digit); });
    }
}

// The output-voltage page holds its start values from the moment the window is built: the boxes
// take their entries from it.
void MainWindow::setStartState() {
    showEntriesInForce();
    // R1 keeps its start text until the first step, but its hint is that of the start voltage.
    writeHint(computedR1Result,
              calc::recomputeResistorPage(dialledPositions(), decimalSeparator).r1Hint);
}

void MainWindow::recomputeFromBase() {
    const std::string text = baseBox->selectedText().toStdString();
    showOutputVoltage(outputVoltageCalculation.baseChanged(text, decimalSeparator));
}

void MainWindow::recomputeFromMultiplier() {
    const std::string text = multiplierBox->selectedText().toStdString();
    showOutputVoltage(outputVoltageCalculation.multiplierChanged(text, decimalSeparator));
}

void MainWindow::restoreBaseEntry() {
    baseBox->selectIndex(outputVoltageCalculation.baseEntryOnExit(baseBox->selectedIndex()));
}

void MainWindow::restoreMultiplierEntry() {
    multiplierBox->selectIndex(
        outputVoltageCalculation.multiplierEntryOnExit(multiplierBox->selectedIndex()));
}

void MainWindow::showOutputVoltage(const calc::OutputVoltageTexts& texts) {
    write(r1Result, texts.r1);
    write(outputVoltageResult, texts.outputVoltage);
    showEntriesInForce();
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
