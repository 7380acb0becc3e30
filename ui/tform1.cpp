#include "ui/tform1.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QScreen>

#include "calc/resistor_page.h"
#include "calc/text.h"
#include "ui/entry_box.h"
#include "ui/frame_placement.h"
#include "ui/result_label.h"
#include "ui/up_down.h"

namespace {

void write(ResultLabel* label, const std::string& text) {
    label->setResult(QString::fromStdString(text));
}

// A tooltip that a screen reader reads too, as the label's description.
void describe(QLabel* label, const std::string& description) {
    const QString text = QString::fromStdString(description);
    label->setToolTip(text);
    label->setAccessibleDescription(text);
}

// A digit label sizes itself to its text, as every label does.
void writePosition(QLabel* digit, const UpDown* spinner) {
    digit->setText(QString::fromStdString(calc::integerText(spinner->position())));
    digit->adjustSize();
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), decimalSeparator(QLocale::system().decimalPoint().toStdString()) {
    createControls();
    connectEvents();
    FormCreate();
    placeOnScreen();
}

void TForm1::connectEvents() {
    connect(RBASE1, &EntryBox::changed, this, &TForm1::RBASE1Change);
    connect(RBASE1, &EntryBox::exited, this, &TForm1::RBASE1Exit);
    connect(RMULT1, &EntryBox::changed, this, &TForm1::RMULT1Change);
    connect(RMULT1, &EntryBox::exited, this, &TForm1::RMULT1Exit);
    connect(FF22, &UpDown::clicked, this, &TForm1::FF22Click);
    connect(FF21, &UpDown::clicked, this, &TForm1::FF21Click);
    connect(FF2A, &UpDown::clicked, this, &TForm1::FF2AClick);
    connect(FF2B, &UpDown::clicked, this, &TForm1::FF2BClick);
}

// The page holds its start values from the moment the window is built: the boxes take their
// entries from it.
void TForm1::FormCreate() {
    showEntriesInForce();
    // RES2 keeps its start text until the first click, but its hint is that of the start voltage.
    describe(RES2, calc::recomputeResistorPage(dialledPositions(), decimalSeparator).r1Hint);
}

void TForm1::RBASE1Change() {
    const std::string text = RBASE1->selectedText().toStdString();
    showOutputVoltage(outputVoltagePage.baseChanged(text, decimalSeparator));
}

void TForm1::RMULT1Change() {
    const std::string text = RMULT1->selectedText().toStdString();
    showOutputVoltage(outputVoltagePage.multiplierChanged(text, decimalSeparator));
}

void TForm1::RBASE1Exit() {
    RBASE1->selectIndex(outputVoltagePage.baseEntryOnExit(RBASE1->selectedIndex()));
}

void TForm1::RMULT1Exit() {
    RMULT1->selectIndex(outputVoltagePage.multiplierEntryOnExit(RMULT1->selectedIndex()));
}

void TForm1::showOutputVoltage(const calc::OutputVoltageTexts& texts) {
    write(RES, texts.r1);
    write(USORTIE, texts.outputVoltage);
    showEntriesInForce();
}

// The boxes step and open their lists from the entries of the values in force.
void TForm1::showEntriesInForce() {
    RBASE1->setEntryInForce(outputVoltagePage.baseEntry());
    RMULT1->setEntryInForce(outputVoltagePage.multiplierEntry());
}

void TForm1::FF22Click() {
    writePosition(FR22, FF22);
    MAJF2();
}

void TForm1::FF21Click() {
    writePosition(FR21, FF21);
    MAJF2();
}

void TForm1::FF2AClick() {
    writePosition(FR2A, FF2A);
    MAJF2();
}

void TForm1::FF2BClick() {
    writePosition(FR2B, FF2B);
    MAJF2();
}

calc::DigitPositions TForm1::dialledPositions() const {
    return {FF22->position(), FF21->position(), FF2A->position(), FF2B->position()};
}

void TForm1::MAJF2() {
    const calc::ResistorPageUpdate update =
        calc::recomputeResistorPage(dialledPositions(), decimalSeparator);
    if (update.raisedToMinimum) {
        FF21->setPosition(calc::minimumPositions.volts);
        FF2A->setPosition(calc::minimumPositions.tenths);
        FF2B->setPosition(calc::minimumPositions.hundredths);
        writePosition(FR21, FF21);
        writePosition(FR2A, FF2A);
        writePosition(FR2B, FF2B);
    }
    write(RES2, update.r1);
    describe(RES2, update.r1Hint);
}

bool TForm1::event(QEvent* event) {
    // A window manager adds its frame only once the window is shown: place it again, frame
    // included, when the frame first shows up.
    if (event->type() == QEvent::Move && !placedWithFrame && frameGeometry().size() != size()) {
        placedWithFrame = true;
        placeOnScreen();
    }
    return QWidget::event(event);
}

void TForm1::placeOnScreen() {
    move(framePlacement(screen()->availableGeometry(), frameGeometry().size()));
}
