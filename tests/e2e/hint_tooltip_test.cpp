// A result's hint follows the result while its tooltip is open, on a real X server under a window
// manager: the pointer rests on the result until the tooltip opens, then a key steps a spinner or
// a box. The text is read from the tooltip's own window, as the user sees it.

#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QTest>

#include "calc/real_world_range.h"
#include "calc/resistor_page.h"
#include "window_driver.h"
#include "window_test.h"

using driver::find;

namespace {

// Runs xdotool, which moves the real pointer and presses real keys through the X server.
void xdotool(const QStringList& arguments) {
    QProcess process;
    process.start("xdotool", arguments);
    if (!process.waitForFinished(5000) || process.exitCode() != 0) {
        qFatal("xdotool %s failed", qPrintable(arguments.join(' ')));
    }
}

void restPointerOn(const QWidget* widget) {
    const QPoint point = widget->mapToGlobal(widget->rect().center());
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
}

// The tooltip's window while it shows.
QLabel* shownTooltip() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible()) {
            return qobject_cast<QLabel*>(window);
        }
    }
    return nullptr;
}

QString shownTooltipText() {
    return shownTooltip() != nullptr ? shownTooltip()->text() : "(hidden)";
}

std::string separator() {
    return QLocale::system().decimalPoint().toStdString();
}

// R1's hint at the dialled voltage.
QString hintFor(calc::DigitPositions positions) {
    return QString::fromStdString(calc::resistorPageResults(positions, separator()).hint);
}

// The output voltage's hint for R1 in ohms: the range a real circuit gives.
QString rangeFor(long long r1) {
    return QString::fromStdString(calc::realWorldRangeText(100 * r1, separator()));
}

}  // namespace

class HintTooltipTest : public WindowTest {
    Q_OBJECT

private slots:
    // Each row: the page, the picks made first, the result the pointer rests on, the control that
    // has the keyboard focus and the key pressed there, and the result's hint before and after
    // the key, "(hidden)" where the result has none.
    void openTooltipShowsTheNewHintInItsPlace_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("R1, a step of the tenths")
            << 1 << QStringList{} << "RES2"
            << "FF2A"
            << "Up" << hintFor({0, 5, 0, 0}) << hintFor({0, 5, 1, 0});
        QTest::newRow("the output voltage, a step of the multiplier")
            << 0 << QStringList{} << "USORTIE"
            << "RMULT1"
            << "Down" << rangeFor(10) << rangeFor(100);
        QTest::newRow("the output voltage, a step of the base to too high")
            << 0 << QStringList{"RMULT1| x 100", "RBASE1| 47"} << "USORTIE"
            << "RBASE1"
            << "Down" << rangeFor(4700) << "(hidden)";
    }

    void openTooltipShowsTheNewHintInItsPlace() {
        QFETCH(int, page);
        QFETCH(QStringList, picks);
        QFETCH(QString, result);
        QFETCH(QString, control);
        QFETCH(QString, key);
        QFETCH(QString, before);
        QFETCH(QString, after);
        driver::showPage(*window, page);
        for (const QString& step : picks) {
            const QStringList part = step.split('|');
            driver::pick(find<EntryBox>(*window, qPrintable(part[0])), part[1]);
        }
        QWidget* focused = find(*window, qPrintable(control));
        focused->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(focused->hasFocus());
        auto* shown = find<QLabel>(*window, qPrintable(result));
        const QString textBefore = shown->text();

        restPointerOn(shown);
        QTRY_VERIFY_WITH_TIMEOUT(shownTooltip() != nullptr, 5000);
        QCOMPARE(shownTooltip()->text(), before);
        const QPoint place = shownTooltip()->pos();

        xdotool({"key", key});
        QTRY_VERIFY(shown->text() != textBefore);
        // Well within the tooltip's own time on screen, some ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(shownTooltipText(), after, 2000);
        if (shownTooltip() != nullptr) {
            QCOMPARE(shownTooltip()->pos(), place);
        }
    }

    void hiddenTooltipStaysHidden() {
        QWidget* tenths = find(*window, "FF2A");
        tenths->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(tenths->hasFocus());
        xdotool({"key", "Up"});
        QTRY_COMPARE(find<QLabel>(*window, "FR2A")->text(), "1");
        QTest::qWait(200);
        QVERIFY(shownTooltip() == nullptr);
        QCOMPARE(find(*window, "RES2")->toolTip(), hintFor({0, 5, 1, 0}));
    }
};

QTEST_MAIN(HintTooltipTest)
#include "hint_tooltip_test.moc"
