#pragma once

#include <QWidget>
#include <string>

#include "calc/output_voltage_page.h"
#include "calc/resistor_page.h"

class EntryBox;
class PageControl;
class QFrame;
class QLabel;
class ResultLabel;
class SvgPicture;
class UpDown;

// The program's one window: the heading, the schematic, the credits and two pages, one that
// gives the output voltage for a chosen R1 and one that gives R1 for a wanted voltage.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    void RBASE1Change();
    void RMULT1Change();
    void FormCreate();
    void RBASE1Exit();
    void RMULT1Exit();
    void FF22Click();
    void FF21Click();
    void FF2AClick();
    void FF2BClick();
    void MAJF2();

protected:
    bool event(QEvent* event) override;

private:
    void createControls();
    void connectEvents();
    void showOutputVoltage(const calc::OutputVoltageTexts& texts);
    void showEntriesInForce();
    calc::DigitPositions dialledPositions() const;
    void placeOnScreen();

    PageControl* PageControl1;
    QWidget* OngletF;
    ResultLabel* USORTIE;
    QLabel* Label4;
    QFrame* Bevel1;
    QLabel* Label5;
    QFrame* Bevel7;
    QLabel* Label11;
    QWidget* OngletC;
    QLabel* Label1;
    EntryBox* RBASE1;
    EntryBox* RMULT1;
    QLabel* Label2;
    ResultLabel* RES;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label26;
    QLabel* FR22;
    QLabel* FR21;
    UpDown* FF21;
    UpDown* FF22;
    QLabel* Label33;
    QFrame* Bevel8;
    UpDown* FF2A;
    QLabel* FR2A;
    QLabel* FR2B;
    UpDown* FF2B;
    QLabel* Label36;
    QLabel* Label10;
    ResultLabel* RES2;
    QFrame* Bevel3;
    SvgPicture* Image1;
    QLabel* Label3;

    // Every computed number follows the user's regional decimal separator.
    std::string decimalSeparator;
    calc::OutputVoltagePage outputVoltagePage;
    bool placedWithFrame = false;
};
