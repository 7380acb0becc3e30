// The output-voltage page driven as a user would: picks from the lists, typing, Tab and clicks.

#include <QLineEdit>
#include <QtTest>

#include "hint_checks.h"
#include "regional_separator.h"
#include "window_driver.h"
#include "window_test.h"

using driver::find;

namespace {

// Written over a result by the test: only a change of the page writes the result again.
const QString mark = "(mark)";

}  // namespace

class OutputVoltagePageTest : public WindowTest {
    Q_OBJECT

protected:
    void windowOpened() override {
        driver::showPage(*window, 0);
        base = find<EntryBox>(*window, "RBASE1");
        multiplier = find<EntryBox>(*window, "RMULT1");
    }

private slots:
    void startTexts() {
        QCOMPARE(text("RES"), "10");
        QCOMPARE(text("USORTIE"), "1,31 V");
    }

    void picks_data() {
        QTest::addColumn<QStringList>("steps");  // "box entry = RES, USORTIE"
        QTest::newRow("base, then multipliers") << QStringList{
            "RBASE1| 33|33|1,44 V", "RMULT1| x 10|330|3,13 V", "RMULT1| x 100|3300|20,00 V"};
        QTest::newRow("multiplier first")
            << QStringList{"RMULT1| x 100|1000|6,93 V", "RBASE1| 51|5100|Trop forte"};
        QTest::newRow("ties go up") << QStringList{
            "RBASE1| 22|22|1,38 V", "RMULT1| x 10|220|2,50 V", "RBASE1| 11|110|1,88 V"};
        QTest::newRow("too high, then back") << QStringList{
            "RMULT1| x 100|1000|6,93 V", "RBASE1| 47|4700|27,95 V", "RBASE1| 91|9100|Trop forte",
            "RBASE1| 47|4700|27,95 V", "RMULT1| x 1|47|1,52 V"};
        QTest::newRow("the same entry again")
            << QStringList{"RBASE1| 10|10|1,31 V", "RMULT1| x 1|10|1,31 V"};
    }

    void picks() {
        QFETCH(QStringList, steps);
        for (const QString& step : steps) {
            const QStringList part = step.split('|');
            driver::pick(find<EntryBox>(*window, qPrintable(part[0])), part[1]);
            QCOMPARE(text("RES"), part[2]);
            QCOMPARE(text("USORTIE"), regional(part[3]));
        }
    }

    // Every R1 of the lists, checked against the integer expectation, with the range a real
    // circuit gives as the output voltage's tooltip, where a voltage is shown.
    void everyR1() {
        const QLabel* outputVoltage = find<QLabel>(*window, "USORTIE");
        for (const calc::TableEntry& m : calc::multiplierTable) {
            driver::pick(multiplier, driver::entryText(m));
            for (const calc::TableEntry& b : calc::baseTable) {
                driver::pick(base, driver::entryText(b));
                const long long r1 = b.value * m.value;
                QCOMPARE(text("RES"), QString::number(r1));
                QCOMPARE(text("USORTIE"), expectedOutputVoltageText(r1));
                const bool tooHigh = text("USORTIE") == "Trop forte";
                QCOMPARE(outputVoltage->toolTip(),
                         tooHigh ? QString() : expectedRealWorldRangeText(100 * r1));
            }
        }
    }

    // The output voltage's tooltip, shown when the pointer rests on it, and its accessible
    // description give the range a real circuit gives with the R1 picked, from the start on, in
    // the regional separator; beside "Trop forte", none. Written with a comma.
    void hintFollowsThePicks_data() {
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<QString>("hint");
        QTest::newRow("10 ohms at start") << QStringList{}
                                          << "Montage réel (Vréf 1,20 à 1,30 V, Iadj ≤ 100 µA) :\n"
                                             "Résistances à 1 % : 1,25 à 1,37 V\n"
                                             "À prévoir : charge ≥ 4,60 mA, entrée 4,37 à 40 V\n"
                                             "Résistances à 5 % : 1,24 à 1,37 V\n"
                                             "À prévoir : charge ≥ 4,81 mA, entrée 4,37 à 40 V";
        QTest::newRow("330 ohms") << QStringList{"RBASE1| 33", "RMULT1| x 10"}
                                  << "Montage réel (Vréf 1,20 à 1,30 V, Iadj ≤ 100 µA) :\n"
                                     "Résistances à 1 % : 2,96 à 3,33 V\n"
                                     "À prévoir : charge ≥ 4,60 mA, entrée 6,33 à 40 V\n"
                                     "Résistances à 5 % : 2,82 à 3,49 V\n"
                                     "À prévoir : charge ≥ 4,81 mA, entrée 6,49 à 40 V";
        QTest::newRow("too high") << QStringList{"RMULT1| x 100", "RBASE1| 51"} << "";
        QTest::newRow("too high, then back")
            << QStringList{"RMULT1| x 100", "RBASE1| 51", "RMULT1| x 1"}
            << "Montage réel (Vréf 1,20 à 1,30 V, Iadj ≤ 100 µA) :\n"
               "Résistances à 1 % : 1,47 à 1,62 V\n"
               "À prévoir : charge ≥ 4,60 mA, entrée 4,62 à 40 V\n"
               "Résistances à 5 % : 1,45 à 1,64 V\n"
               "À prévoir : charge ≥ 4,81 mA, entrée 4,64 à 40 V";
    }

    void hintFollowsThePicks() {
        QFETCH(QStringList, picks);
        QFETCH(QString, hint);
        for (const QString& step : picks) {
            const QStringList part = step.split('|');
            driver::pick(find<EntryBox>(*window, qPrintable(part[0])), part[1]);
        }
        hint::checkHint(find<QLabel>(*window, "USORTIE"), regional(hint));
    }

    void typingAnEntrySelectsIt() {
        type(base, "47");
        QCOMPARE(base->selectedIndex(), 16);
        QCOMPARE(text("RES"), "47");
        QCOMPARE(text("USORTIE"), regional("1,52 V"));
        type(multiplier, "x 10 ");
        QCOMPARE(text("RES"), "470");
        QCOMPARE(text("USORTIE"), regional("3,92 V"));
    }

    void typingNoEntryKeepsTheValues() {
        driver::pick(base, " 47");
        type(base, "4");
        QCOMPARE(base->selectedIndex(), -1);
        QCOMPARE(base->currentText(), "4");
        QCOMPARE(text("RES"), "47");
        QCOMPARE(text("USORTIE"), regional("1,52 V"));
        // The results are written again even at start, with the regional separator.
        reopenWindow();
        type(multiplier, "x");
        QCOMPARE(text("RES"), "10");
        QCOMPARE(text("USORTIE"), regional("1,31 V"));
    }

    void noInlineCompletion() {
        type(base, " 1");
        QCOMPARE(base->currentText(), " 1");
        QCOMPARE(base->selectedIndex(), -1);
        QCOMPARE(text("RES"), "10");
    }

    void enterAddsNothingToTheList() {
        type(base, "48");
        QTest::keyClick(base, Qt::Key_Return);
        QCOMPARE(base->count(), 24);
        QCOMPARE(base->findText("48"), -1);
        QCOMPARE(text("RES"), "10");
    }

    void leavingWithoutEntryShowsTheEntryInForce_data() {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("Tab") << false;
        QTest::newRow("mouse") << true;
    }

    void leavingWithoutEntryShowsTheEntryInForce() {
        QFETCH(bool, byMouse);
        driver::pick(base, " 47");
        type(base, "4");
        leave(base, byMouse);
        QCOMPARE(base->currentText(), " 47");
        QCOMPARE(base->selectedIndex(), 16);
        QCOMPARE(text("RES"), "47");
        QCOMPARE(text("USORTIE"), regional("1,52 V"));

        driver::pick(multiplier, " x 10");
        type(multiplier, "oops");
        leave(multiplier, byMouse);
        QCOMPARE(multiplier->currentText(), " x 10");
        QCOMPARE(multiplier->selectedIndex(), 1);
        QCOMPARE(text("RES"), "470");

        driver::pick(base, " 33");
        QCOMPARE(text("RES"), "330");
        QCOMPARE(text("USORTIE"), regional("3,13 V"));
    }

    // At start no entry is selected: leaving shows the first entry and raises no change, so the
    // start text of the result, with its comma, stays as it is.
    void leavingAtStartRaisesNoChange() {
        type(base, "z");
        leave(base, false);
        QCOMPARE(base->currentText(), " 10");
        QCOMPARE(base->selectedIndex(), 0);

        reopenWindow();
        multiplier->setFocus();
        leave(multiplier, false);
        QCOMPARE(multiplier->currentText(), " x 1");
        QCOMPARE(multiplier->selectedIndex(), 0);
        QCOMPARE(text("USORTIE"), "1,31 V");
    }

    void leavingWithAnEntryChangesNothing() {
        driver::pick(base, " 33");
        leave(base, false);
        QCOMPARE(base->currentText(), " 33");
        QCOMPARE(base->selectedIndex(), 12);
        type(multiplier, "x 100");
        leave(multiplier, true);
        QCOMPARE(multiplier->selectedIndex(), 2);
        QCOMPARE(text("RES"), "3300");
        QCOMPARE(text("USORTIE"), regional("20,00 V"));
    }

    void openingTheListIsNotLeaving() {
        type(base, "4");
        base->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(base->view()->window()));
        base->hidePopup();
        QCOMPARE(base->currentText(), "4");
        QCOMPARE(text("RES"), "10");
    }

    void arrowKeysPickTheNextEntry() {
        driver::pick(multiplier, " x 10");
        QTest::keyClick(multiplier, Qt::Key_Down);
        QCOMPARE(multiplier->selectedIndex(), 2);
        QCOMPARE(text("RES"), "1000");
        QCOMPARE(text("USORTIE"), regional("6,93 V"));
    }

    // The arrow keys and the list step from the entry the typed text selected.
    void arrowKeysAfterTypingStepFromTheTypedEntry() {
        driver::pick(base, " 10");
        type(base, "47");
        QTest::keyClick(base, Qt::Key_Down);
        QCOMPARE(base->currentText(), " 51");
        QCOMPARE(base->selectedIndex(), 17);
        QCOMPARE(text("RES"), "51");
        type(base, "22");
        base->showPopup();
        QCOMPARE(base->view()->currentIndex().row(), 8);
        base->hidePopup();
        QCOMPARE(text("RES"), "22");
    }

    // Up, Down and a wheel notch pick the neighbour of the entry whose value is in force,
    // whatever the field shows, and raise a change as a pick does; past an end of the list they
    // do nothing. RES is marked before the step: only a change writes it again.
    void stepsFromTheEntryInForce_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("before");  // "pick ENTRY" or "type TEXT"
        QTest::addColumn<QString>("step");        // "Up", "Down", "wheel up", "wheel down"
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("res");  // after the step; the mark when nothing changed

        QTest::newRow("Down at start") << "RBASE1" << QStringList{} << "Down"
                                       << " 11" << 1 << "11";
        QTest::newRow("wheel down at start") << "RBASE1" << QStringList{} << "wheel down"
                                             << " 11" << 1 << "11";
        QTest::newRow("Down on the multiplier at start") << "RMULT1" << QStringList{} << "Down"
                                                         << " x 10" << 1 << "100";
        QTest::newRow("Up at start: the first entry already") << "RBASE1" << QStringList{} << "Up"
                                                              << " 10" << -1 << mark;
        QTest::newRow("Down after a half-erased entry")
            << "RBASE1" << QStringList{"type 75", "type 7"} << "Down"
            << " 82" << 22 << "82";
        QTest::newRow("wheel down after a half-erased entry")
            << "RBASE1" << QStringList{"type 75", "type 7"} << "wheel down"
            << " 82" << 22 << "82";
        QTest::newRow("Up after an unknown text")
            << "RBASE1" << QStringList{"pick  47", "type x"} << "Up"
            << " 43" << 15 << "43";
        QTest::newRow("wheel up after an unknown text")
            << "RMULT1" << QStringList{"pick  x 100", "type 1"} << "wheel up"
            << " x 10" << 1 << "100";
        QTest::newRow("Down at the last entry")
            << "RBASE1" << QStringList{"pick  91", "type 9"} << "Down"
            << "9" << -1 << mark;
        QTest::newRow("wheel up at the first entry")
            << "RMULT1" << QStringList{"pick  x 1"} << "wheel up"
            << " x 1" << 0 << mark;
    }

    void stepsFromTheEntryInForce() {
        QFETCH(QString, box);
        QFETCH(QStringList, before);
        QFETCH(QString, step);
        QFETCH(QString, shown);
        QFETCH(int, selected);
        QFETCH(QString, res);
        auto* stepped = find<EntryBox>(*window, qPrintable(box));
        for (const QString& action : before) {
            if (action.startsWith("pick ")) {
                driver::pick(stepped, action.mid(5));
            } else {
                type(stepped, action.mid(5));
            }
        }
        stepped->setFocus();
        find<QLabel>(*window, "RES")->setText(mark);

        if (step.startsWith("wheel")) {
            driver::turnWheel(stepped, step == "wheel up" ? 1 : -1);
        } else {
            QTest::keyClick(stepped, step == "Up" ? Qt::Key_Up : Qt::Key_Down);
        }

        QCOMPARE(stepped->lineEdit()->text(), shown);
        QCOMPARE(stepped->selectedIndex(), selected);
        QCOMPARE(text("RES"), res);
    }

    // The list opens on the entry in force and leaves the typed text alone until a pick.
    void theListOpensOnTheEntryInForce() {
        type(base, "75");
        type(base, "7");
        base->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(base->view()->window()));
        QCOMPARE(base->view()->currentIndex().row(), 21);
        QCOMPARE(base->lineEdit()->text(), "7");
        driver::pickFromOpenList(base, " 82");
        QCOMPARE(text("RES"), "82");

        multiplier->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(multiplier->view()->window()));
        QCOMPARE(multiplier->view()->currentIndex().row(), 0);
        multiplier->hidePopup();
    }

    void switchingPagesChangesNoText() {
        driver::pick(base, " 91");
        driver::pick(multiplier, " x 100");
        const QString before = text("RES") + text("USORTIE") + text("RES2");
        driver::showPage(*window, 1);
        driver::showPage(*window, 0);
        QCOMPARE(text("RES") + text("USORTIE") + text("RES2"), before);
        QCOMPARE(text("USORTIE"), "Trop forte");
    }

private:
    QString text(const char* label) const { return driver::text(*window, label); }

    // Replaces the box's text by typing, as a user who selected it all would.
    static void type(EntryBox* box, const QString& keys) {
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, keys);
    }

    // Moves the keyboard focus to the next control with Tab, or clicks the other box.
    void leave(EntryBox* box, bool byMouse) {
        if (byMouse) {
            EntryBox* other = box == base ? multiplier : base;
            QTest::mouseClick(other->lineEdit(), Qt::LeftButton);
        } else {
            QTest::keyClick(box, Qt::Key_Tab);
        }
        QVERIFY(!box->hasFocus());
    }

    EntryBox* base = nullptr;
    EntryBox* multiplier = nullptr;
};

QTEST_MAIN(OutputVoltagePageTest)
#include "output_voltage_page_test.moc"
