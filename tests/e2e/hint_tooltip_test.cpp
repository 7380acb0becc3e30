// R1's hint follows R1 while its tooltip is open, on a real X server under a window manager: the
// pointer rests on R1 until the tooltip opens, then a key steps a spinner. The text is read from
// the tooltip's own window, as the user sees it.

#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QTest>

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

QString hintFor(calc::DigitPositions positions) {
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    return QString::fromStdString(calc::recomputeResistorPage(positions, separator).r1Hint);
}

}  // namespace

class HintTooltipTest : public WindowTest {
    Q_OBJECT

protected:
    void windowOpened() override {
        result = find<QLabel>(*window, "RES2");
        tenths = find(*window, "FF2A");
        tenths->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(tenths->hasFocus());
    }

private slots:
    void openTooltipShowsTheNewHintInItsPlace() {
        restPointerOn(result);
        QTRY_VERIFY_WITH_TIMEOUT(shownTooltip() != nullptr, 5000);
        QLabel* tooltip = shownTooltip();
        QCOMPARE(tooltip->text(), hintFor({0, 5, 0, 0}));
        const QPoint place = tooltip->pos();

        xdotool({"key", "Up"});
        QTRY_COMPARE(find<QLabel>(*window, "FR2A")->text(), "1");
        // Well within the tooltip's own time on screen, some ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(shownTooltip() != nullptr ? shownTooltip()->text() : "(hidden)",
                                  hintFor({0, 5, 1, 0}), 2000);
        QCOMPARE(shownTooltip()->pos(), place);
    }

    void hiddenTooltipStaysHidden() {
        xdotool({"key", "Up"});
        QTRY_COMPARE(find<QLabel>(*window, "FR2A")->text(), "1");
        QTest::qWait(200);
        QVERIFY(shownTooltip() == nullptr);
        QCOMPARE(result->toolTip(), hintFor({0, 5, 1, 0}));
    }

private:
    QLabel* result = nullptr;
    QWidget* tenths = nullptr;
};

QTEST_MAIN(HintTooltipTest)
#include "hint_tooltip_test.moc"
