// What a screen reader gets from the window: each control's role, name and value, and the
// results as text that follows every change.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "regional_separator.h"
#include "window_driver.h"
#include "window_test.h"

using driver::find;

namespace {

// Finds the widget by its object name and returns Qt's accessible interface for it. qFatal ends
// the program when there is none, so the tests use the result without a null check. Qt keeps the
// interface in its own cache: callers must not delete it.
QAccessibleInterface* accessible(const QWidget& window, const char* name) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(find(window, name));
    if (interface == nullptr) {
        qFatal("%s has no accessible interface", name);
    }
    return interface;
}

// A result as a screen reader reads it: through the text interface.
QString readText(const QWidget& window, const char* name) {
    // An object without a text interface yields a null pointer here. The placeholder turns that
    // into a failed comparison that says what is missing, rather than a crash.
    QAccessibleTextInterface* text = accessible(window, name)->textInterface();
    return text != nullptr ? text->text(0, text->characterCount()) : QString("(no text)");
}

}  // namespace

// Makes the role a metatype for the role column of the data table below. The macro has to stand at
// global scope, hence its place after the anonymous namespace.
Q_DECLARE_METATYPE(QAccessible::Role)

class AccessibilityTest : public WindowTest {
    Q_OBJECT

private slots:
    // The values are those shown before any input: 10 ohms times 1 gives 1.25 + 10 / 176 = 1.307,
    // shown as 1,31 V, and the digits 05,00 give 1.76 x 500 - 220 = 660 ohms.
    void namesRolesAndValues_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");

        // The leading space belongs to the box's entry and is part of its accessible value; the
        // result RES shows the same number without it.
        QTest::newRow("RBASE1") << "RBASE1" << QAccessible::ComboBox << "Base"
                                << " 10";
        QTest::newRow("RMULT1") << "RMULT1" << QAccessible::ComboBox << "Multiplicateur"
                                << " x 1";
        QTest::newRow("RES") << "RES" << QAccessible::EditableText << "Résistance R1 en ohms"
                             << "10";
        QTest::newRow("USORTIE") << "USORTIE" << QAccessible::EditableText << "Tension de sortie"
                                 << "1,31 V";
        QTest::newRow("RES2") << "RES2" << QAccessible::EditableText << "Résistance R1 calculée"
                              << "660,0 ohms";
        QTest::newRow("FF22") << "FF22" << QAccessible::SpinBox << "Chiffre des dizaines"
                              << "0";
        QTest::newRow("FF21") << "FF21" << QAccessible::SpinBox << "Chiffre des unités"
                              << "5";
        QTest::newRow("FF2A") << "FF2A" << QAccessible::SpinBox << "Chiffre des dixièmes"
                              << "0";
        QTest::newRow("FF2B") << "FF2B" << QAccessible::SpinBox << "Chiffre des centièmes"
                              << "0";
    }

    void namesRolesAndValues() {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QAccessibleInterface* interface = accessible(*window, qPrintable(control));
        QCOMPARE(interface->role(), role);
        QCOMPARE(interface->text(QAccessible::Name), name);
        QCOMPARE(interface->text(QAccessible::Value), value);
        // Only the two resistances and the output voltage have this role. It suggests a field one
        // can type in, so the read-only state must be there to correct that, and the text
        // interface must agree with the value.
        if (role == QAccessible::EditableText) {
            QCOMPARE(readText(*window, qPrintable(control)), value);
            QVERIFY(interface->state().readOnly);
        }
    }

    // The label above a box is its label for screen readers too.
    void theBoxesAreLabelledByTheTextsAboveThem() {
        // The first pair spells out its type so that the list's element type can be deduced; the
        // second, in bare braces, then converts to it.
        for (const auto& [box, label] : {std::pair{"RBASE1", "Label8"}, {"RMULT1", "Label7"}}) {
            // Each relation is a pair of an interface and the kind of relation, so first.first is
            // the label's interface. A failed size check leaves the test function, so first() is
            // not reached on an empty list.
            const auto labels = accessible(*window, box)->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->object(), find(*window, label));
        }
    }

    // The window is a frame named by its title; the bevels are decoration.
    void theWindowIsAFrameAndTheBevelsDecoration() {
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), QString("Pelisande"));
        for (const char* bevel : {"Bevel1", "Bevel3", "Bevel7", "Bevel8"}) {
            QCOMPARE(accessible(*window, bevel)->role(), QAccessible::Client);
        }
        // The contrast to the bevels: a label that carries words keeps the role of text.
        QCOMPARE(accessible(*window, "Label5")->role(), QAccessible::StaticText);
    }

    // Screen readers reach the page in front alone, and meet a page that comes to the front as a
    // new object, whose visibility they read afresh.
    void screenReadersReachThePageInFrontAlone() {
        // The pages are children of the stacked widget inside the tab widget, not of the tab
        // widget itself, so the stack is the object whose children are checked.
        QAccessibleInterface* stack = QAccessible::queryAccessibleInterface(
            find<QTabWidget>(*window, "PageControl1")->findChild<QStackedWidget*>());
        QCOMPARE(stack->role(), QAccessible::Client);
        QCOMPARE(stack->childCount(), 1);
        QCOMPARE(stack->child(0)->object(), find(*window, "OngletC"));
        // The page behind still has an interface of its own when asked for by name; it is just not
        // counted among the stack's children.
        QCOMPARE(stack->indexOfChild(accessible(*window, "OngletF")), -1);

        // The ids are kept as numbers because they can still be compared once the interface they
        // stood for is gone, which a stored pointer could not be.
        const QAccessible::Id spinnerBefore = QAccessible::uniqueId(accessible(*window, "FF21"));
        const QAccessible::Id boxBefore = QAccessible::uniqueId(accessible(*window, "RBASE1"));
        driver::showPage(*window, 0);
        QCOMPARE(stack->child(0)->object(), find(*window, "OngletF"));
        QCOMPARE(stack->indexOfChild(stack->child(0)), 0);
        // The new identity is given as a page leaves the front: the spinner, on the page just
        // left, already has another id, while the box, on the page now shown, keeps the one it got
        // while hidden. An id must therefore not be held across a change of page.
        QVERIFY(QAccessible::uniqueId(accessible(*window, "FF21")) != spinnerBefore);
        QCOMPARE(QAccessible::uniqueId(accessible(*window, "RBASE1")), boxBefore);
    }

    // Screen readers call the tabs by their words, without the dashes of the captions.
    void theTabsAreNamedByTheirWords() {
        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(
            find<QTabWidget>(*window, "PageControl1")->tabBar());
        QCOMPARE(tabs->role(), QAccessible::PageTabList);
        QCOMPARE(tabs->child(0)->text(QAccessible::Name), QString("Tension de sortie"));
        QCOMPARE(tabs->child(1)->text(QAccessible::Name), QString("Résistance R1"));
        // The bar itself takes the name of its current tab, here the second page, which is in
        // front when the test starts.
        QCOMPARE(tabs->text(QAccessible::Name), QString("Résistance R1"));
    }

    // The field and the list of a box stay reachable as its children.
    void theBoxesKeepTheirFieldAndList() {
        auto* box = find<EntryBox>(*window, "RBASE1");
        QAccessibleInterface* interface = accessible(*window, "RBASE1");
        QCOMPARE(interface->childCount(), 2);
        // The order is fixed: the list comes first, then the field, and indexOfChild must agree
        // with child().
        QCOMPARE(interface->child(0)->object(), box->view());
        QCOMPARE(interface->child(1)->object(), box->lineEdit());
        QCOMPARE(interface->indexOfChild(interface->child(1)), 1);
        QVERIFY(interface->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));
    }

    // A step of a spinner through its accessible interface changes the result, which reads
    // the new value.
    void resultsFollowEveryChange() {
        // One step of the hundredths takes the wanted voltage from 5.00 to 5.01 V, so R1 becomes
        // 1.76 x 501 - 220 = 661.76 ohms. The name checked afterwards must not change with the
        // value.
        accessible(*window, "FF2B")
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(readText(*window, "RES2"), regional("661,76 ohms"));
        QCOMPARE(accessible(*window, "RES2")->text(QAccessible::Name),
                 QString("Résistance R1 calculée"));

        driver::showPage(*window, 0);
        // 47 ohms with the multiplier still at 1 gives 1.25 + 47 / 176 = 1.517, shown as 1,52 V.
        driver::pick(find<EntryBox>(*window, "RBASE1"), " 47");
        QCOMPARE(readText(*window, "RES"), "47");
        QCOMPARE(readText(*window, "USORTIE"), regional("1,52 V"));
        QCOMPARE(accessible(*window, "RBASE1")->text(QAccessible::Value), " 47");
    }

    // Each page's result is reached by Tab after the page's controls, and read as a field: its
    // name, its text, read whole as its one line and its one run of attributes, and its hint with
    // the signs in words: R1's E24 values, then, for both, the range a real circuit gives.
    void aResultIsReachedByTabWithItsHint_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("description");
        // The markers do not follow the reading order: %1 and %2 are the reference, %3 and %4 the
        // range at 1 %, %5 and %6 the range at 5 %, %7 and %8 the load and input at 1 %, %9 and
        // %10 those at 5 %. Nine values go in with one call, and a second call fills the %10 left
        // over.
        const QString range = QString::fromUtf8(
            "Montage réel, tension de référence %1 à %2 V, courant d'ajustement au plus 100 "
            "microampères, Résistances à 1 pour cent, %3 à %4 V. À prévoir, charge au moins %7 "
            "milliampères, entrée %8 à 40 V. Résistances à 5 pour cent, %5 à %6 V. À prévoir, "
            "charge au moins %9 milliampères, entrée %10 à 40 V");
        // Also used for the percentage and the milliamperes, which need the same decimal
        // separator.
        const auto volts = [](const char* text) { return regional(text); };
        // For 660 ohms at 1 %, the high end is 1.3 x (1 + 666.6 / 217.8) + 0.0001 x 666.6 = 5.345,
        // rounded up to 5,35 V, and the input is 3 V more, 8,35 V. The first arg() applies to the
        // E24 sentence alone, before the two texts are joined, so its %1 to %4 do not mix with
        // those of the range.
        QTest::newRow("RES2")
            << 1 << "FF2B"
            << "RES2"
            << "660,0 ohms"
            << QString::fromUtf8(
                   "Valeurs E24 voisines, 620 ohms, %1 V. 680 ohms, %2 V. En série, "
                   "560 ohms plus 100 ohms, %3 V, écart plus %4 pour cent. ")
                       .arg(volts("4,77"), volts("5,11"), volts("5,00"), volts("0,00")) +
                   range
                       .arg(volts("1,20"), volts("1,30"), volts("4,72"), volts("5,35"),
                            volts("4,45"), volts("5,68"), volts("4,60"), volts("8,35"),
                            volts("4,81"))
                       .arg(volts("8,68"));
        // With 10 ohms the high ends are 1.361 V at 1 % and 1.366 V at 5 %, both rounded up to
        // 1,37 V, hence the same input of 4,37 V twice. The loads equal those of the other row
        // because they depend on the tolerance and the 220 ohms, not on R1.
        QTest::newRow("USORTIE") << 0 << "RBASE1"
                                 << "USORTIE"
                                 << "1,31 V"
                                 << range
                                        .arg(volts("1,20"), volts("1,30"), volts("1,25"),
                                             volts("1,37"), volts("1,24"), volts("1,37"),
                                             volts("4,60"), volts("4,37"), volts("4,81"))
                                        .arg(volts("4,37"));
    }

    void aResultIsReachedByTabWithItsHint() {
        QFETCH(int, page);
        QFETCH(QString, before);
        QFETCH(QString, result);
        QFETCH(QString, text);
        QFETCH(QString, description);
        driver::showPage(*window, page);
        QWidget* label = find(*window, qPrintable(result));
        find(*window, qPrintable(before))->setFocus(Qt::TabFocusReason);
        // The key goes to whichever widget holds the focus, as a real key press would. The second
        // Tab shows that the result does not trap the focus, and the policy that a click does not
        // give it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), label);
        QTest::keyClick(label, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != label);
        QCOMPARE(label->focusPolicy(), Qt::TabFocus);

        QAccessibleInterface* interface = accessible(*window, qPrintable(result));
        QAccessibleTextInterface* textInterface = interface->textInterface();
        int start = -1;
        int end = -1;
        QCOMPARE(textInterface->textAtOffset(0, QAccessible::LineBoundary, &start, &end), text);
        // Offset 3 lies inside the text, yet the run found there must reach from 0 to the
        // character count, the end being exclusive: the whole text has one set of attributes.
        textInterface->attributes(3, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, textInterface->characterCount()));
        QCOMPARE(interface->text(QAccessible::Description), description);
    }

    // Each character of a result has its box on the screen, left to right along one line.
    void theResultTextHasCharacterBoxes() {
        QAccessibleTextInterface* text = accessible(*window, "RES2")->textInterface();
        QRect previous;
        for (int offset = 0; offset < text->characterCount(); ++offset) {
            const QRect box = text->characterRect(offset);
            QVERIFY(box.isValid());
            // QRect::right() is the last column inside the box, so neighbours may share one column
            // but no more. The null rectangle stands for "no previous character" in the first
            // round.
            QVERIFY(box.left() >= previous.right() || previous.isNull());
            // The way back: the centre of a character's box must lead to that same character.
            QCOMPARE(text->offsetAtPoint(box.center()), offset);
            previous = box;
        }
        // The offset just past the last character has no box.
        QVERIFY(!text->characterRect(text->characterCount()).isValid());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
