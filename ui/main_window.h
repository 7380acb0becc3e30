#pragma once

#include <QWidget>
#include <string>

#include "calc/output_voltage_page.h"
#include "calc/resistor_page.h"

class Announcer;
class EntryBox;
class PageControl;
class QFrame;
class QLabel;
class ResultLabel;
class Spinner;
class SvgPicture;

// The program's one window: the heading, the schematic, the credits and two pages, one that
// gives the output voltage for a chosen R1 and one that gives R1 for a wanted voltage. Each
// handler reads its control, asks the core and shows what the core returns.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    // One digit of the wanted voltage: the spinner that sets it and the label that shows it.
    struct Digit {
        Spinner* spinner;
        QLabel* label;
    };

    // Every control with its start text, the core's for the results.
    void createControls(const calc::OutputVoltageUpdate& outputVoltageStart,
                        const calc::ResistorPageUpdate& resistorStart);
    void connectEvents();

    // The output-voltage page
    void recomputeFromBase();
    void recomputeFromMultiplier();
    void restoreBaseEntry();
    void restoreMultiplierEntry();
    void restoreEntry(EntryBox* box, const calc::EntryOnExit& onExit);
    void showOutputVoltage(const calc::OutputVoltageUpdate& update);
    void describeOutputVoltagePage(const calc::OutputVoltageUpdate& update);

    // The resistor page
    void digitStepped();
    void digitBlocked(const Digit& digit);
    void showResistorPage(const calc::ResistorPageUpdate& update);
    static void showDigit(const Digit& digit, int position, const std::string& text);
    void describeResistorPage(const calc::ResistorPageUpdate& update);

    void placeOnScreen();

    // The window
    PageControl* pages;
    QWidget* outputVoltageTab;
    QWidget* resistorTab;
    QFrame* headingFrame;
    QLabel* heading;
    SvgPicture* schematic;
    QLabel* programCredit;
    QLabel* calculationCredit;
    // What screen readers say after a change.
    Announcer* announcer;

    // The output-voltage page
    QFrame* outputVoltageFrame;
    QLabel* outputVoltageCaption;
    ResultLabel* outputVoltageResult;
    QLabel* r1Prompt;
    QLabel* baseHeading;
    EntryBox* baseBox;
    QLabel* multiplierHeading;
    EntryBox* multiplierBox;
    QLabel* equalsSign;
    ResultLabel* r1Result;

    // The resistor page
    QFrame* digitsFrame;
    QLabel* wantedVoltagePrompt;
    Digit tens;
    Digit volts;
    QLabel* decimalMark;
    Digit tenths;
    Digit hundredths;
    QLabel* voltsUnit;
    QFrame* computedR1Frame;
    QLabel* computedR1Caption;
    ResultLabel* computedR1Result;

    // Every computed number follows the user's regional decimal separator.
    std::string decimalSeparator;
    calc::OutputVoltagePage outputVoltageCalculation;
    bool placedWithFrame = false;
};
