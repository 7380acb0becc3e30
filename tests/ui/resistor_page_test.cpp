// The resistor page driven as a user would: clicks on the spinner arrows and keys.

#include <QtTest>
#include <array>

#include "calc/standard_values.h"
#include "hint_checks.h"
#include "regional_separator.h"
#include "ui/announcer.h"
#include "window_driver.h"
#include "window_test.h"

using driver::find;

namespace {

// The digits as "05,00", from tens to hundredths.
using Digits = std::array<int, 4>;

}  // namespace

class ResistorPageTest : public WindowTest {
    Q_OBJECT

protected:
    void windowOpened() override {
        spinners = {find<Spinner>(*window, "FF22"), find<Spinner>(*window, "FF21"),
                    find<Spinner>(*window, "FF2A"), find<Spinner>(*window, "FF2B")};
    }

private slots:
    void startTexts() {
        QCOMPARE(shownDigits(), "05,00");
        QCOMPARE(text("Label36"), "Volts");
        QCOMPARE(text("RES2"), "660,0 ohms");
        QCOMPARE(positions(), (Digits{0, 5, 0, 0}));
    }

    // "v-" is a click down on the volts spinner; each click is followed by the digits and RES2
    // it must leave, RES2 written with a comma.
    void clicks_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("back to 05,00 writes two decimals")
            << QStringList{"h+ 05,01 661,76", "h- 05,00 660,00"};
        QTest::newRow("four downs on the volts") << QStringList{
            "v- 04,00 484,00", "v- 03,00 308,00", "v- 02,00 132,00", "v- 01,26 1,76"};
        QTest::newRow("down on the hundredths at 01,26")
            << QStringList{"v- 04,00 484,00", "v- 03,00 308,00", "v- 02,00 132,00",
                           "v- 01,26 1,76",   "h- 01,26 1,76",   "h- 01,26 1,76"};
        QTest::newRow("down on the tenths at 01,26")
            << QStringList{"v- 04,00 484,00", "v- 03,00 308,00", "v- 02,00 132,00", "v- 01,26 1,76",
                           "t- 01,26 1,76"};
        QTest::newRow("down on the volts at 01,26")
            << QStringList{"v- 04,00 484,00", "v- 03,00 308,00", "v- 02,00 132,00", "v- 01,26 1,76",
                           "v- 01,26 1,76"};
        QTest::newRow("down on the tens from 10,00") << QStringList{
            "T+ 15,00 2420,00", "v- 14,00 2244,00", "v- 13,00 2068,00", "v- 12,00 1892,00",
            "v- 11,00 1716,00", "v- 10,00 1540,00", "T- 01,26 1,76"};
        QTest::newRow("after a raise the next click moves on from there")
            << QStringList{"v- 04,00 484,00", "v- 03,00 308,00", "v- 02,00 132,00", "v- 01,26 1,76",
                           "h+ 01,27 3,52",   "t+ 01,37 21,12",  "v+ 02,37 197,12"};
        QTest::newRow("the highest voltage") << QStringList{
            "T+ 15,00 2420,00", "T+ 25,00 4180,00", "v+ 26,00 4356,00", "v+ 27,00 4532,00",
            "v+ 28,00 4708,00", "v+ 29,00 4884,00", "t+ 29,10 4901,60", "t+ 29,20 4919,20",
            "t+ 29,30 4936,80", "t+ 29,40 4954,40", "t+ 29,50 4972,00", "t+ 29,60 4989,60",
            "t+ 29,70 5007,20", "t+ 29,80 5024,80", "t+ 29,90 5042,40", "h+ 29,91 5044,16",
            "h+ 29,92 5045,92", "h+ 29,93 5047,68", "h+ 29,94 5049,44", "h+ 29,95 5051,20",
            "h+ 29,96 5052,96", "h+ 29,97 5054,72", "h+ 29,98 5056,48", "h+ 29,99 5058,24",
            "h+ 29,99 5058,24", "T+ 29,99 5058,24", "v+ 29,99 5058,24", "t+ 29,99 5058,24"};
    }

    void clicks() {
        QFETCH(QStringList, steps);
        for (const QString& step : steps) {
            const QStringList part = step.split(' ');
            driver::clickArrow(spinner(part[0][0]), part[0][1] == '+');
            QCOMPARE(shownDigits(), part[1]);
            QCOMPARE(text("RES2"), regional(part[2] + " ohms"));
        }
    }

    // RES2's tooltip, shown when the pointer rests on it, and its accessible description give the
    // standard resistors around the R1 shown, then the range a real circuit gives with it, from the
    // start on; written with a comma.
    void hintFollowsTheDialledVoltage_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("hint");
        QTest::newRow("05,00 V at start")
            << QStringList{}
            << "Valeurs E24 voisines :\n620 Ω → 4,77 V\n680 Ω → 5,11 V\n"
               "En série : 560 Ω + 100 Ω → 5,00 V (écart +0,00 %)"
               "\nMontage réel (Vréf 1,20 à 1,30 V, Iadj ≤ 100 µA) :\n"
               "Résistances à 1 % : 4,72 à 5,35 V\n"
               "À prévoir : charge ≥ 4,60 mA, entrée 8,35 à 40 V\n"
               "Résistances à 5 % : 4,45 à 5,68 V\n"
               "À prévoir : charge ≥ 4,81 mA, entrée 8,68 à 40 V";
        QTest::newRow("07,21 V") << QStringList{"v+", "v+", "t+", "t+", "h+"}
                                 << "Valeurs E24 voisines :\n1 kΩ → 6,93 V\n1,1 kΩ → 7,50 V\n"
                                    "En série : 750 Ω + 300 Ω → 7,22 V (écart +0,10 %)"
                                    "\nMontage réel (Vréf 1,20 à 1,30 V, Iadj ≤ 100 µA) :\n"
                                    "Résistances à 1 % : 6,80 à 7,73 V\n"
                                    "À prévoir : charge ≥ 4,60 mA, entrée 10,73 à 40 V\n"
                                    "Résistances à 5 % : 6,37 à 8,27 V\n"
                                    "À prévoir : charge ≥ 4,81 mA, entrée 11,27 à 40 V";
        QTest::newRow("raised to 01,26 V")
            << QStringList{"v-", "v-", "v-", "v-"}
            << "Valeurs E24 voisines :\n1,6 Ω → 1,26 V\n1,8 Ω → 1,26 V\n"
               "En série : 1 Ω + 1 Ω → 1,26 V (écart +13,64 %)"
               "\nMontage réel (Vréf 1,20 à 1,30 V, Iadj ≤ 100 µA) :\n"
               "Résistances à 1 % : 1,20 à 1,32 V\n"
               "À prévoir : charge ≥ 4,60 mA, entrée 4,32 à 40 V\n"
               "Résistances à 5 % : 1,20 à 1,32 V\n"
               "À prévoir : charge ≥ 4,81 mA, entrée 4,32 à 40 V";
    }

    void hintFollowsTheDialledVoltage() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, hint);
        for (const QString& click : clicks) {
            driver::clickArrow(spinner(click[0]), click[1] == '+');
        }
        hint::checkHint(find<QLabel>(*window, "RES2"), regional(hint));
    }

    // A click that cannot move a spinner past its range end changes nothing, and draws nothing
    // again: at start RES2 keeps its one-decimal start text. Screen readers are told the end.
    void rangeEndsRaiseNothing_data() {
        QTest::addColumn<QString>("spinnerCode");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("clicksToTheEnd");
        QTest::newRow("hundredths down") << "h" << false << 0;
        QTest::newRow("tenths down") << "t" << false << 0;
        QTest::newRow("tens down") << "T" << false << 0;
        QTest::newRow("tens up") << "T" << true << 2;
        QTest::newRow("volts up") << "v" << true << 4;
        QTest::newRow("hundredths up") << "h" << true << 9;
    }

    void rangeEndsRaiseNothing() {
        QFETCH(QString, spinnerCode);
        QFETCH(bool, up);
        QFETCH(int, clicksToTheEnd);
        Spinner* clicked = spinner(spinnerCode[0]);
        for (int i = 0; i < clicksToTheEnd; ++i) {
            driver::clickArrow(clicked, up);
        }
        const QString digits = shownDigits();
        find<QLabel>(*window, "RES2")->setText("untouched");
        driver::clickArrow(clicked, up);
        QCOMPARE(shownDigits(), digits);
        QCOMPARE(text("RES2"), "untouched");
        QCOMPARE(window->findChild<Announcer*>()->message(),
                 up ? "Déjà au maximum" : "Déjà au minimum");
    }

    // Every wanted voltage from 01,26 to 29,99, dialled with the arrows one click at a time in
    // an order that moves a single digit by one at each step, checked after every click.
    void everyWantedVoltage() {
        std::vector<Digits> targets;
        reflectedOrder({}, 0, true, targets);
        int checked = 0;
        for (const Digits& target : targets) {
            if (valueOf(target) < 126) {
                continue;
            }
            // Raise digits before lowering others, so that no step passes below 01,26.
            for (const bool up : {true, false}) {
                for (std::size_t d = 0; d < 4; ++d) {
                    while (up ? positions()[d] < target[d] : positions()[d] > target[d]) {
                        driver::clickArrow(spinners[d], up);
                        checkShownVoltage();
                    }
                }
            }
            QCOMPARE(positions(), target);
            ++checked;
        }
        QCOMPARE(checked, 2999 - 126 + 1);
    }

    void keysStepTheFocusedSpinner() {
        spinners[3]->setFocus();
        QTest::keyClick(spinners[3], Qt::Key_Up);
        QCOMPARE(shownDigits(), "05,01");
        QCOMPARE(text("RES2"), expectedR1Text(501));
        QTest::keyClick(spinners[3], Qt::Key_Down);
        QTest::keyClick(spinners[3], Qt::Key_Down);
        QCOMPARE(shownDigits(), "05,00");
        QCOMPARE(text("RES2"), expectedR1Text(500));
        // Past the last spinner R1, the tabs, then the first two spinners: volts, then tens.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), spinners[0]);
        QTest::keyClick(spinners[0], Qt::Key_Up);
        QCOMPARE(shownDigits(), "15,00");
        QCOMPARE(text("RES2"), expectedR1Text(1500));
    }

    void holdingAnArrowRepeatsEachStepThroughTheHandler() {
        Spinner* tenths = spinners[2];
        const QPoint up(tenths->width() / 2, tenths->height() / 4);
        QTest::mousePress(tenths, Qt::LeftButton, {}, up);
        QTRY_COMPARE_WITH_TIMEOUT(tenths->position(), 9, 5000);
        QTest::mouseRelease(tenths, Qt::LeftButton, {}, up);
        QCOMPARE(shownDigits(), "05,90");
        QCOMPARE(text("RES2"), expectedR1Text(590));
    }

    void switchingPagesChangesNoText() {
        driver::clickArrow(spinners[1], false);
        const auto allTexts = [this] {
            QStringList texts;
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                texts << label->objectName() + '=' + label->text();
            }
            texts.sort();
            return texts;
        };
        const QStringList before = allTexts();
        driver::showPage(*window, 0);
        QCOMPARE(allTexts(), before);
        driver::showPage(*window, 1);
        QCOMPARE(allTexts(), before);
        QCOMPARE(positions(), (Digits{0, 4, 0, 0}));
    }

private:
    QString text(const char* label) const { return driver::text(*window, label); }

    // The digits as the page shows them, with their fixed comma.
    QString shownDigits() const {
        return text("FR22") + text("FR21") + text("Label33") + text("FR2A") + text("FR2B");
    }

    Digits positions() const {
        return {spinners[0]->position(), spinners[1]->position(), spinners[2]->position(),
                spinners[3]->position()};
    }

    // T, v, t, h: tens, volts, tenths, hundredths.
    Spinner* spinner(QChar code) const {
        return spinners[static_cast<std::size_t>(QString("Tvth").indexOf(code))];
    }

    static int valueOf(const Digits& d) { return d[0] * 1000 + d[1] * 100 + d[2] * 10 + d[3]; }

    // The digit labels agree with the spinners, and RES2 and its hint with the voltage they show:
    // the E24 values of the search, then the range.
    void checkShownVoltage() {
        const Digits shown = positions();
        QCOMPARE(shownDigits(),
                 QString("%1%2,%3%4").arg(shown[0]).arg(shown[1]).arg(shown[2]).arg(shown[3]));
        QCOMPARE(text("RES2"), expectedR1Text(valueOf(shown)));
        const long long r1 = expected::resistorHundredths(valueOf(shown));
        const QString hint = QString::fromStdString(
                                 calc::standardValuesHint(r1, regionalSeparator().toStdString())) +
                             '\n' + expectedRealWorldRangeText(r1);
        QCOMPARE(find<QLabel>(*window, "RES2")->toolTip(), hint);
    }

    // All digit combinations, each next to the one before but for one digit moved by one.
    static void reflectedOrder(Digits prefix, std::size_t digit, bool forward,
                               std::vector<Digits>& out) {
        if (digit == 4) {
            out.push_back(prefix);
            return;
        }
        const int top = digit == 0 ? 2 : 9;
        for (int i = 0; i <= top; ++i) {
            prefix[digit] = forward ? i : top - i;
            reflectedOrder(prefix, digit + 1, i % 2 == 0, out);
        }
    }

    std::array<Spinner*, 4> spinners{};
};

QTEST_MAIN(ResistorPageTest)
#include "resistor_page_test.moc"
