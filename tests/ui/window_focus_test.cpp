// Where the keyboard focus goes and how it shows: a click on a tab keeps it on the tab row, out
// of the pages, and every control the focus reaches by the keyboard shows it clearly.

#include <QLineEdit>
#include <QtTest>

#include "contrast.h"
#include "window_driver.h"
#include "window_test.h"

using driver::find;

namespace {

// What a page switch must leave alone: every text of both pages and the state of both boxes.
QStringList everythingShown(const QWidget& window) {
    QStringList shown;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        shown << label->objectName() + "=" + label->text();
    }
    for (const EntryBox* box : window.findChildren<EntryBox*>()) {
        shown << box->objectName() + "=" + box->lineEdit()->text() + "#" +
                     QString::number(box->selectedIndex());
    }
    // Showing a page raises it among its siblings, which reorders the children.
    shown.sort();
    return shown;
}

QImage picture(QWidget* control) {
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class WindowFocusTest : public WindowTest {
    Q_OBJECT

protected:
    void windowOpened() override { tabs = find<PageControl>(*window, "PageControl1")->tabBar(); }

private slots:
    // The focus before the clicks: where the start left it, on a spinner, or in a box with an
    // entry picked (the box keeps it). Then three clicks on the tabs, in every order.
    void tabClicksKeepTheFocusOnTheTabs_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QList<int>>("clicks");
        for (const char* focus : {"start", "FF21", "FF2B", "RBASE1", "RMULT1"}) {
            for (int order = 0; order < 8; ++order) {
                const QList<int> clicks{order >> 2 & 1, order >> 1 & 1, order & 1};
                QTest::addRow("%s, tabs %d %d %d", focus, clicks[0], clicks[1], clicks[2])
                    << QString(focus) << clicks;
            }
        }
    }

    void tabClicksKeepTheFocusOnTheTabs() {
        QFETCH(QString, focus);
        QFETCH(QList<int>, clicks);
        if (focus.startsWith("R")) {
            driver::showPage(*window, 0);
            auto* box = find<EntryBox>(*window, qPrintable(focus));
            QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
            driver::pick(box, box->itemText(1));
            QCOMPARE(QApplication::focusWidget(), box);
        } else if (focus.startsWith("F")) {
            driver::clickArrow(find<Spinner>(*window, qPrintable(focus)), true);
            QCOMPARE(QApplication::focusWidget(), find<QWidget>(*window, qPrintable(focus)));
        }
        const QStringList before = everythingShown(*window);

        for (const int page : clicks) {
            driver::showPage(*window, page);
            QCOMPARE(QApplication::focusWidget(), tabs);
        }

        QCOMPARE(everythingShown(*window), before);
        if (focus == "start") {
            QCOMPARE(find<EntryBox>(*window, "RBASE1")->selectedIndex(), -1);
            QCOMPARE(find<EntryBox>(*window, "RMULT1")->selectedIndex(), -1);
        }
    }

    // Reached with Tab, each control shows a ring that stands out from what it covers by 3:1 or
    // more all round it. The tabs and the boxes show none after a click, as push buttons and edit
    // fields do.
    void theKeyboardFocusShows_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::newRow("the tabs") << 1 << "PageControl1";
        QTest::newRow("RMULT1") << 0 << "RMULT1";
        QTest::newRow("RBASE1") << 0 << "RBASE1";
        QTest::newRow("USORTIE") << 0 << "USORTIE";
        for (const char* control : {"FF21", "FF22", "FF2A", "FF2B", "RES2"}) {
            QTest::newRow(control) << 1 << control;
        }
    }

    void theKeyboardFocusShows() {
        QFETCH(int, page);
        QFETCH(QString, control);
        driver::showPage(*window, page);
        QWidget* target = find(*window, qPrintable(control));
        QWidget* focusable = target == tabs->parentWidget() ? tabs : target;
        QWidget* elsewhere = find(*window, "Image1");
        elsewhere->setFocusPolicy(Qt::ClickFocus);
        elsewhere->setFocus();
        QTRY_VERIFY(elsewhere->hasFocus());
        const QImage unfocused = picture(focusable);

        for (int i = 0; i < 10 && !focusable->hasFocus(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QVERIFY(focusable->hasFocus());

        const int perimeter = 2 * (focusable->width() + focusable->height());
        QVERIFY2(pixelsChangedWithContrast(unfocused, picture(focusable), 3.0) >= perimeter,
                 "the focus does not show clearly");
    }

    // A result is sized to its text: with the focus it grows by the ring all round, its text
    // where it was, and is sized to its text again when the focus leaves. Each is reached by Tab
    // from the last control of its page.
    void aResultMakesRoomForTheRing_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("result");
        QTest::newRow("RES2") << 1 << "FF2B"
                              << "RES2";
        QTest::newRow("USORTIE") << 0 << "RBASE1"
                                 << "USORTIE";
    }

    void aResultMakesRoomForTheRing() {
        QFETCH(int, page);
        QFETCH(QString, before);
        QFETCH(QString, result);
        driver::showPage(*window, page);
        QLabel* label = find<QLabel>(*window, qPrintable(result));
        const auto textPlace = [label] {
            return label->mapToParent(label->contentsRect().topLeft());
        };
        const QRect atRest = label->geometry();
        const QPoint text = textPlace();
        find(*window, qPrintable(before))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(label->hasFocus());
        QCOMPARE(label->pos(), atRest.topLeft() - QPoint(3, 3));
        QVERIFY(label->width() >= atRest.width() + 6 && label->height() >= atRest.height() + 6);
        QCOMPARE(textPlace(), text);
        QCOMPARE(label->size(), label->sizeHint());
        QTest::keyClick(label, Qt::Key_Tab);
        QCOMPARE(label->pos(), atRest.topLeft());
        QCOMPARE(label->size(), label->sizeHint());
        QCOMPARE(textPlace(), text);
    }

    void aClickedTabShowsNoRing() {
        driver::showPage(*window, 0);
        const QImage clicked = picture(tabs);
        driver::showPage(*window, 1);
        driver::showPage(*window, 0);
        QCOMPARE(QApplication::focusWidget(), tabs);
        QCOMPARE(picture(tabs), clicked);
    }

private:
    QTabBar* tabs = nullptr;
};

QTEST_MAIN(WindowFocusTest)
#include "window_focus_test.moc"
