#include "ui/spinner.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWheelEvent>

#include <cstdlib>
#include <memory>

#include "contrast.h"
#include "ui/accessible/accessible_interfaces.h"

namespace {

// Long enough for the first pause and several repeats even on a loaded machine; the waits that
// expect a change poll and end as soon as it comes.
constexpr int kChangeTimeoutMs = 5000;
// How long a held arrow must stay still to count as stopped: several repeat periods.
constexpr int kQuietMs = 500;
// Holding across the first pause and several repeats.
constexpr int kHoldMs = 1000;
// The first repeat must not come before the pause that lets a click give one step (about 400 ms;
// Qt's coarse timers may fire up to 5 % early).
constexpr int kMinimumRepeatDelayMs = 350;

// The positions a walk of one step at a time goes through from `start` to `end`, `start` left out:
// what the spinner shows after each step.
QList<int> walk(int start, int end) {
    QList<int> positions;
    const int direction = end > start ? 1 : -1;
    for (int position = start; position != end;) {
        position += direction;
        positions.append(position);
    }
    return positions;
}

// The button text of the light default palettes is dark, a greyed arrow and the faces are light.
bool isDark(QRgb pixel) {
    return qAlpha(pixel) > 0 && qGray(pixel) < 128;
}

// The number of dark pixels in each row of `area` (logical pixels) that has any, top to bottom:
// the outline of an arrow, narrow at its tip and wide at its base.
QList<int> darkRowWidths(const QImage& image, QRect area) {
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels(area.topLeft() * ratio, area.size() * ratio);
    QList<int> widths;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        int width = 0;
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            width += isDark(image.pixel(x, y)) ? 1 : 0;
        }
        if (width > 0) {
            widths.append(width);
        }
    }
    return widths;
}

QImage region(const QImage& image, QRect area) {
    const qreal ratio = image.devicePixelRatio();
    return image.copy(QRect(area.topLeft() * ratio, area.size() * ratio));
}

// Counts the events of one type that reach the watched object: the keys a window gets after
// the spinner passed them on, the repaints of the spinner.
class EventCounter : public QObject {
public:
    explicit EventCounter(QEvent::Type type) : m_type(type) {}
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == m_type) {
            ++count;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
};

enum class Change { KeyToTheMaximum, ViewAtTheMinimum };

enum class Interruption { Disabled, Hidden, ModalDialog };

}  // namespace

Q_DECLARE_METATYPE(Interruption)
Q_DECLARE_METATYPE(Change)

// The spinner sits in a window between two buttons, as on the page, at the size the page gives
// it, driven as the window drives its spinners: each intent it raises goes to the window's model
// as one of the digit's, and the spinner draws the view the model answers with. The digit is the
// tenths, which steps from 0 to 9 without the voltage ever falling below its floor, or the volts
// for a test that needs the floor.
class SpinnerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installAccessibleInterfaces(); }
    void init();
    void cleanup();

    void clickSteps_data();
    void clickSteps();
    void doubleClickStepsTwice_data();
    void doubleClickStepsTwice();
    void keySteps_data();
    void keySteps();
    void keyHeldDownRepeats();
    void walkAcrossTheRange_data();
    void walkAcrossTheRange();
    void wheelStepsByTheNotch_data();
    void wheelStepsByTheNotch();

    void drawingRaisesNothing_data();
    void drawingRaisesNothing();

    void holdingRepeats_data();
    void holdingRepeats();
    void holdingAtRangeEndRaisesNothing_data();
    void holdingAtRangeEndRaisesNothing();
    void leavingTheArrowStopsTheRepeat_data();
    void leavingTheArrowStopsTheRepeat();
    void interruptionStopsTheRepeat_data();
    void interruptionStopsTheRepeat();

    void takesFocusByTabAndClick();
    void otherKeysGoToTheWindow_data();
    void otherKeysGoToTheWindow();

    void drawsTwoDistinctArrows_data();
    void drawsTwoDistinctArrows();
    void heldArrowIsDrawnSunken_data();
    void heldArrowIsDrawnSunken();
    void blockedArrowIsGreyed_data();
    void blockedArrowIsGreyed();
    void focusIsShown_data();
    void focusIsShown();
    void reachingARangeEndRepaints_data();
    void reachingARangeEndRepaints();

    void accessibleAsSpinBox();
    void accessibleChangesStepLikeTheUser_data();
    void accessibleChangesStepLikeTheUser();
    void accessibleSetValueEndsWhenTheWindowMovesThePosition();

private:
    QPoint upper() const { return {m_spinner->width() / 2, m_spinner->height() / 4}; }
    QPoint lower() const { return {m_spinner->width() / 2, m_spinner->height() * 3 / 4}; }
    QRect upperHalf() const { return {0, 0, m_spinner->width(), m_spinner->height() / 2}; }
    QRect lowerHalf() const {
        const int top = m_spinner->height() / 2;
        return {0, top, m_spinner->width(), m_spinner->height() - top};
    }
    void useStyle(const QString& name);
    QImage render(qreal ratio = 1) const;
    // Makes the spinner that of a digit, from the window's start.
    void driveDigit(calc::Control digit);
    void dispatch(const calc::Intent& intent);
    // Steps the digit to a position, as the window's model is asked to, and forgets the steps.
    void setPosition(int position);

    std::unique_ptr<QStyle> m_style;
    std::unique_ptr<QWidget> m_window;
    QPushButton* m_before = nullptr;
    Spinner* m_spinner = nullptr;
    QPushButton* m_after = nullptr;
    calc::Control m_digit = calc::Control::tenthsSpinner;
    calc::WindowModel m_model;
    // The position after each intent that moved it, and what screen readers were told.
    QList<int> m_positionsAtSignal;
    QStringList m_said;
};

void SpinnerTest::init() {
    m_window = std::make_unique<QWidget>();
    m_window->resize(120, 60);
    m_before = new QPushButton(QStringLiteral("<"), m_window.get());
    m_before->setGeometry(4, 16, 30, 28);
    m_spinner = new Spinner(m_window.get());
    m_spinner->setGeometry(50, 16, 16, 28);
    m_spinner->setRepeatTimings(calc::windowForm().repeatDelayMs,
                                calc::windowForm().repeatIntervalMs);
    m_after = new QPushButton(QStringLiteral(">"), m_window.get());
    m_after->setGeometry(80, 16, 30, 28);
    driveDigit(calc::Control::tenthsSpinner);
    connect(m_spinner, &Spinner::arrowPressed, this, [this](calc::Arrow arrow) {
        dispatch(calc::intent::PressArrow{m_digit, arrow});
    });
    connect(m_spinner, &Spinner::arrowRepeated, this,
            [this] { dispatch(calc::intent::RepeatArrow{}); });
    connect(m_spinner, &Spinner::arrowReleased, this,
            [this] { dispatch(calc::intent::ReleaseArrow{}); });
    connect(m_spinner, &Spinner::stepped, this, [this](int steps, bool repeated) {
        dispatch(calc::intent::StepDigit{m_digit, steps, repeated});
    });

    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_before->setFocus();
    QTRY_VERIFY(m_before->hasFocus());
}

void SpinnerTest::cleanup() {
    m_window.reset();
    m_style.reset();
}

void SpinnerTest::driveDigit(calc::Control digit) {
    m_digit = digit;
    m_model = calc::startModel(",");
    const calc::ControlForm& form = calc::formOf(digit);
    m_spinner->setRange(form.minimum, form.maximum);
    m_spinner->draw(calc::view(m_model).of(digit));
    m_positionsAtSignal.clear();
    m_said.clear();
}

void SpinnerTest::dispatch(const calc::Intent& intent) {
    const int before = m_spinner->position();
    m_model = calc::update(std::move(m_model), intent);
    const calc::WindowView view = calc::view(m_model);
    m_spinner->draw(view.of(m_digit));
    for (const std::string& announcement : view.announcements) {
        m_said << QString::fromStdString(announcement);
    }
    if (m_spinner->position() != before) {
        m_positionsAtSignal.append(m_spinner->position());
    }
}

void SpinnerTest::setPosition(int position) {
    dispatch(calc::intent::StepDigit{m_digit, position - m_spinner->position()});
    QCOMPARE(m_spinner->position(), position);
    m_positionsAtSignal.clear();
    m_said.clear();
}

void SpinnerTest::useStyle(const QString& name) {
    m_style.reset(QStyleFactory::create(name));
    QVERIFY2(m_style, qPrintable(name));
    m_spinner->setStyle(m_style.get());
}

QImage SpinnerTest::render(qreal ratio) const {
    QImage image(m_spinner->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(m_spinner->palette().color(QPalette::Window));
    m_spinner->render(&image);
    return image;
}

void SpinnerTest::clickSteps_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");

    QTest::newRow("upper arrow") << 28 << 7 << 4 << 5;
    QTest::newRow("top row") << 28 << 0 << 4 << 5;
    QTest::newRow("last row of the upper arrow") << 28 << 13 << 4 << 5;
    QTest::newRow("first row of the lower arrow") << 28 << 14 << 4 << 3;
    QTest::newRow("lower arrow") << 28 << 21 << 4 << 3;
    QTest::newRow("bottom row") << 28 << 27 << 4 << 3;
    QTest::newRow("29 high, last row of the upper arrow") << 29 << 13 << 4 << 5;
    QTest::newRow("29 high, first row of the lower arrow") << 29 << 14 << 4 << 3;
    QTest::newRow("29 high, bottom row") << 29 << 28 << 4 << 3;
    QTest::newRow("upper arrow at the maximum") << 28 << 7 << 9 << 9;
    QTest::newRow("lower arrow at the minimum") << 28 << 21 << 0 << 0;
    QTest::newRow("upper arrow from the minimum") << 28 << 7 << 0 << 1;
    QTest::newRow("lower arrow from the maximum") << 28 << 21 << 9 << 8;
}

// A click presses and releases an arrow: one step, or at a range end none, and the end said.
void SpinnerTest::clickSteps() {
    QFETCH(int, height);
    QFETCH(int, y);
    QFETCH(int, start);
    QFETCH(int, expected);
    m_spinner->resize(16, height);
    setPosition(start);
    QSignalSpy pressed(m_spinner, &Spinner::arrowPressed);
    QSignalSpy released(m_spinner, &Spinner::arrowReleased);

    QTest::mouseClick(m_spinner, Qt::LeftButton, {}, QPoint(8, y));

    QCOMPARE(m_spinner->position(), expected);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 1);
    QCOMPARE(m_positionsAtSignal, walk(start, expected));
    if (start == expected) {
        QCOMPARE(m_said, QStringList{start == 0 ? "Déjà au minimum" : "Déjà au maximum"});
    }
}

void SpinnerTest::doubleClickStepsTwice_data() {
    QTest::addColumn<bool>("onUpper");
    QTest::addColumn<int>("expected");

    QTest::newRow("upper arrow") << true << 6;
    QTest::newRow("lower arrow") << false << 2;
}

void SpinnerTest::doubleClickStepsTwice() {
    QFETCH(bool, onUpper);
    QFETCH(int, expected);
    setPosition(4);

    // Through the window, so that Qt itself turns the second press into a double-click.
    const QPoint point = m_spinner->mapTo(m_window.get(), onUpper ? upper() : lower());
    QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {}, point);

    QCOMPARE(m_spinner->position(), expected);
    QCOMPARE(m_positionsAtSignal.size(), 2);
}

void SpinnerTest::keySteps_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");

    QTest::newRow("up") << Qt::Key_Up << 4 << 5;
    QTest::newRow("down") << Qt::Key_Down << 4 << 3;
    QTest::newRow("up at the maximum") << Qt::Key_Up << 9 << 9;
    QTest::newRow("down at the minimum") << Qt::Key_Down << 0 << 0;
}

void SpinnerTest::keySteps() {
    QFETCH(Qt::Key, key);
    QFETCH(int, start);
    QFETCH(int, expected);
    setPosition(start);
    m_spinner->setFocus();
    QTRY_VERIFY(m_spinner->hasFocus());
    QSignalSpy spy(m_spinner, &Spinner::stepped);

    QTest::keyClick(m_spinner, key);

    QCOMPARE(m_spinner->position(), expected);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(1).toBool(), false);
    QCOMPARE(m_positionsAtSignal, walk(start, expected));
}

// A key held down repeats: each repeat is a step, flagged as repeated, so that an end is said
// once for the whole hold.
void SpinnerTest::keyHeldDownRepeats() {
    setPosition(7);
    m_spinner->setFocus();
    QTRY_VERIFY(m_spinner->hasFocus());
    QSignalSpy spy(m_spinner, &Spinner::stepped);

    QTest::keyPress(m_spinner, Qt::Key_Up);
    for (int i = 0; i < 4; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, {}, true);
        QApplication::sendEvent(m_spinner, &repeat);
    }
    QTest::keyRelease(m_spinner, Qt::Key_Up);

    QCOMPARE(spy.count(), 5);
    QCOMPARE(spy.at(0).at(1).toBool(), false);
    QCOMPARE(spy.at(4).at(1).toBool(), true);
    QCOMPARE(m_spinner->position(), 9);
    QCOMPARE(m_said, (QStringList{"5,80 V, R1 800,80 ohms", "5,90 V, R1 818,40 ohms"}));
}

void SpinnerTest::wheelStepsByTheNotch_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("deltas");  // angle deltas of the wheel events, in turn
    QTest::addColumn<int>("expected");

    QTest::newRow("one notch up") << 4 << QList<int>{120} << 5;
    QTest::newRow("one notch down") << 4 << QList<int>{-120} << 3;
    QTest::newRow("three notches in one event") << 4 << QList<int>{360} << 7;
    QTest::newRow("half notches add up") << 4 << QList<int>{60, 60} << 5;
    QTest::newRow("a part of a notch does nothing") << 4 << QList<int>{90} << 4;
    QTest::newRow("a turn back starts afresh") << 4 << QList<int>{90, -60, -60} << 3;
    QTest::newRow("stops at the maximum") << 8 << QList<int>{480} << 9;
    QTest::newRow("stops at the minimum") << 1 << QList<int>{-120, -120, -120} << 0;
}

// One step a notch, as a click on an arrow. The wheel also gives the spinner the focus, so that
// the arrow keys go on from there.
void SpinnerTest::wheelStepsByTheNotch() {
    QFETCH(int, start);
    QFETCH(QList<int>, deltas);
    QFETCH(int, expected);
    setPosition(start);

    for (const int delta : deltas) {
        const QPoint middle = m_spinner->rect().center();
        QWheelEvent event(middle, m_spinner->mapToGlobal(middle), {}, {0, delta}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_spinner, &event);
        QVERIFY(event.isAccepted());
    }

    QCOMPARE(m_spinner->position(), expected);
    QCOMPARE(m_positionsAtSignal, walk(start, expected));
    QCOMPARE(m_spinner->focusPolicy(), Qt::WheelFocus);
}

void SpinnerTest::walkAcrossTheRange_data() {
    QTest::addColumn<bool>("byKeys");

    QTest::newRow("clicks") << false;
    QTest::newRow("keys") << true;
}

void SpinnerTest::walkAcrossTheRange() {
    QFETCH(bool, byKeys);
    m_spinner->setFocus();
    QTRY_VERIFY(m_spinner->hasFocus());
    const auto stepUp = [&] {
        if (byKeys) {
            QTest::keyClick(m_spinner, Qt::Key_Up);
        } else {
            QTest::mouseClick(m_spinner, Qt::LeftButton, {}, upper());
        }
    };
    const auto stepDown = [&] {
        if (byKeys) {
            QTest::keyClick(m_spinner, Qt::Key_Down);
        } else {
            QTest::mouseClick(m_spinner, Qt::LeftButton, {}, lower());
        }
    };

    // Three steps more than the range each way: those at the ends must change nothing.
    for (int i = 0; i < 12; ++i) {
        stepUp();
    }
    QCOMPARE(m_spinner->position(), 9);
    QCOMPARE(m_positionsAtSignal.size(), 9);
    for (int i = 0; i < 12; ++i) {
        stepDown();
    }
    QCOMPARE(m_spinner->position(), 0);
    QCOMPARE(m_positionsAtSignal, walk(0, 9) + walk(9, 0));
    QCOMPARE(m_said.count("Déjà au maximum"), 3);
    QCOMPARE(m_said.count("Déjà au minimum"), 3);
}

void SpinnerTest::drawingRaisesNothing_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("atMinimum");
    QTest::addColumn<bool>("atMaximum");

    QTest::newRow("inside") << 7 << false << false;
    QTest::newRow("maximum") << 9 << false << true;
    QTest::newRow("minimum") << 0 << true << false;
}

// The window shows the spinner its view: that raises no intent.
void SpinnerTest::drawingRaisesNothing() {
    QFETCH(int, position);
    QFETCH(bool, atMinimum);
    QFETCH(bool, atMaximum);
    QSignalSpy stepped(m_spinner, &Spinner::stepped);
    QSignalSpy pressed(m_spinner, &Spinner::arrowPressed);
    QSignalSpy released(m_spinner, &Spinner::arrowReleased);

    m_spinner->draw({.value = position, .atMinimum = atMinimum, .atMaximum = atMaximum});

    QCOMPARE(m_spinner->position(), position);
    QCOMPARE(stepped.count() + pressed.count() + released.count(), 0);
}

void SpinnerTest::holdingRepeats_data() {
    QTest::addColumn<bool>("onUpper");

    QTest::newRow("upper arrow") << true;
    QTest::newRow("lower arrow") << false;
}

void SpinnerTest::holdingRepeats() {
    QFETCH(bool, onUpper);
    const QPoint point = onUpper ? upper() : lower();
    const int start = onUpper ? 0 : 9;
    const int direction = onUpper ? 1 : -1;
    setPosition(start);
    const auto moved = [&] { return std::abs(m_spinner->position() - start); };
    QElapsedTimer clock;
    clock.start();

    QTest::mousePress(m_spinner, Qt::LeftButton, {}, point);
    QCOMPARE(m_spinner->position(), start + direction);

    QTRY_VERIFY_WITH_TIMEOUT(moved() >= 2, kChangeTimeoutMs);
    QVERIFY2(clock.elapsed() >= kMinimumRepeatDelayMs,
             qPrintable(QStringLiteral("first repeat after %1 ms").arg(clock.elapsed())));
    // The press and at least three repeats.
    QTRY_VERIFY_WITH_TIMEOUT(moved() >= 4, kChangeTimeoutMs);
    QTest::mouseRelease(m_spinner, Qt::LeftButton, {}, point);
    const int released = m_spinner->position();

    QTest::qWait(kQuietMs);
    QCOMPARE(m_spinner->position(), released);
    QCOMPARE(m_positionsAtSignal, walk(start, released));
}

void SpinnerTest::holdingAtRangeEndRaisesNothing_data() {
    QTest::addColumn<bool>("onUpper");
    QTest::addColumn<int>("position");

    QTest::newRow("upper arrow at the maximum") << true << 9;
    QTest::newRow("lower arrow at the minimum") << false << 0;
}

// Held at an end, an arrow moves nothing, and the end is said once, for the press.
void SpinnerTest::holdingAtRangeEndRaisesNothing() {
    QFETCH(bool, onUpper);
    QFETCH(int, position);
    const QPoint point = onUpper ? upper() : lower();
    setPosition(position);
    QSignalSpy repeats(m_spinner, &Spinner::arrowRepeated);

    QTest::mousePress(m_spinner, Qt::LeftButton, {}, point);
    QTRY_VERIFY_WITH_TIMEOUT(repeats.count() >= 3, kChangeTimeoutMs);
    QTest::mouseRelease(m_spinner, Qt::LeftButton, {}, point);

    QCOMPARE(m_spinner->position(), position);
    QCOMPARE(m_positionsAtSignal, QList<int>{});
    QCOMPARE(m_said, QStringList{onUpper ? "Déjà au maximum" : "Déjà au minimum"});
}

void SpinnerTest::leavingTheArrowStopsTheRepeat_data() {
    QTest::addColumn<QPoint>("away");

    QTest::newRow("out of the spinner") << QPoint(8, -10);
    QTest::newRow("onto the other arrow") << QPoint(8, 21);
}

void SpinnerTest::leavingTheArrowStopsTheRepeat() {
    QFETCH(QPoint, away);

    QTest::mousePress(m_spinner, Qt::LeftButton, {}, upper());
    QTRY_VERIFY_WITH_TIMEOUT(m_spinner->position() >= 2, kChangeTimeoutMs);
    QTest::mouseMove(m_spinner, away);
    const int left = m_spinner->position();
    QTest::qWait(kQuietMs);
    QCOMPARE(m_spinner->position(), left);

    // Back on the arrow, still held, it goes on.
    QTest::mouseMove(m_spinner, upper());
    QTRY_VERIFY_WITH_TIMEOUT(m_spinner->position() > left, kChangeTimeoutMs);
    QTest::mouseRelease(m_spinner, Qt::LeftButton, {}, upper());
    QCOMPARE(m_positionsAtSignal, walk(0, m_spinner->position()));
}

void SpinnerTest::interruptionStopsTheRepeat_data() {
    QTest::addColumn<Interruption>("interruption");
    QTest::addColumn<int>("atStep");

    QTest::newRow("disabled by the press") << Interruption::Disabled << 1;
    QTest::newRow("disabled by a repeat") << Interruption::Disabled << 2;
    QTest::newRow("hidden by the press") << Interruption::Hidden << 1;
    QTest::newRow("hidden by a repeat") << Interruption::Hidden << 2;
    QTest::newRow("modal dialog opened by the press") << Interruption::ModalDialog << 1;
    QTest::newRow("modal dialog opened by a repeat") << Interruption::ModalDialog << 2;
}

// The window may answer a step by disabling or hiding the spinner or by opening a modal dialog;
// the release then never comes to the spinner, which must stop by itself, and give up the hold.
void SpinnerTest::interruptionStopsTheRepeat() {
    QFETCH(Interruption, interruption);
    QFETCH(int, atStep);
    QDialog dialog(m_window.get());
    dialog.setModal(true);
    QSignalSpy released(m_spinner, &Spinner::arrowReleased);
    const auto interrupt = [&] {
        if (m_positionsAtSignal.size() != atStep) {
            return;
        }
        switch (interruption) {
            case Interruption::Disabled:
                m_spinner->setEnabled(false);
                break;
            case Interruption::Hidden:
                m_spinner->hide();
                break;
            case Interruption::ModalDialog:
                dialog.show();
                break;
        }
    };
    connect(m_spinner, &Spinner::arrowPressed, &dialog, interrupt);
    connect(m_spinner, &Spinner::arrowRepeated, &dialog, interrupt);

    QTest::mousePress(m_spinner, Qt::LeftButton, {}, upper());
    QTRY_VERIFY_WITH_TIMEOUT(m_positionsAtSignal.size() >= atStep, kChangeTimeoutMs);
    if (interruption == Interruption::ModalDialog) {
        // The dialog takes the activation through the window system, a moment later.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    } else {
        QCOMPARE(m_positionsAtSignal.size(), atStep);
    }
    QTRY_COMPARE_WITH_TIMEOUT(released.count(), 1, kChangeTimeoutMs);
    const int stopped = static_cast<int>(m_positionsAtSignal.size());
    QTest::qWait(kHoldMs);
    QCOMPARE(m_positionsAtSignal.size(), stopped);
    QCOMPARE(m_spinner->position(), stopped);

    dialog.hide();
    m_spinner->setEnabled(true);
    m_spinner->show();
    QTest::mouseRelease(m_spinner, Qt::LeftButton, {}, upper());
}

void SpinnerTest::takesFocusByTabAndClick() {
    QTest::keyClick(m_before, Qt::Key_Tab);
    QTRY_VERIFY(m_spinner->hasFocus());
    QTest::keyClick(m_spinner, Qt::Key_Tab);
    QTRY_VERIFY(m_after->hasFocus());
    QTest::keyClick(m_after, Qt::Key_Backtab);
    QTRY_VERIFY(m_spinner->hasFocus());

    m_before->setFocus();
    QTRY_VERIFY(m_before->hasFocus());
    QTest::mouseClick(m_spinner, Qt::LeftButton, {}, upper());
    QTRY_VERIFY(m_spinner->hasFocus());
}

void SpinnerTest::otherKeysGoToTheWindow_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("reachesWindow");

    QTest::newRow("Return") << Qt::Key_Return << true;
    QTest::newRow("Escape") << Qt::Key_Escape << true;
    QTest::newRow("Left") << Qt::Key_Left << true;
    QTest::newRow("Up") << Qt::Key_Up << false;
    QTest::newRow("Down") << Qt::Key_Down << false;
}

void SpinnerTest::otherKeysGoToTheWindow() {
    QFETCH(Qt::Key, key);
    QFETCH(bool, reachesWindow);
    setPosition(4);
    m_spinner->setFocus();
    QTRY_VERIFY(m_spinner->hasFocus());
    EventCounter counter(QEvent::KeyPress);
    m_window->installEventFilter(&counter);

    QTest::keyClick(m_spinner, key);

    QCOMPARE(counter.count, reachesWindow ? 1 : 0);
}

void SpinnerTest::drawsTwoDistinctArrows_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("height");

    for (const QString& style : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        QTest::addRow("%s, 16 x 28", qPrintable(style)) << style << qreal(1) << 28;
        QTest::addRow("%s, 16 x 29", qPrintable(style)) << style << qreal(1) << 29;
        QTest::addRow("%s, 16 x 28 at twice the scale", qPrintable(style))
            << style << qreal(2) << 28;
    }
}

void SpinnerTest::drawsTwoDistinctArrows() {
    QFETCH(QString, style);
    QFETCH(qreal, ratio);
    QFETCH(int, height);
    useStyle(style);
    m_spinner->resize(16, height);
    setPosition(4);

    const QImage image = render(ratio);

    // Inside the bevels, which are dark too in some styles.
    const QList<int> up = darkRowWidths(image, upperHalf().adjusted(3, 3, -3, -3));
    const QList<int> down = darkRowWidths(image, lowerHalf().adjusted(3, 3, -3, -3));
    QVERIFY2(up.size() >= 2, "no upper arrow");
    QVERIFY2(down.size() >= 2, "no lower arrow");
    QVERIFY2(up.first() < up.last(), "the upper arrow does not point up");
    QVERIFY2(down.first() > down.last(), "the lower arrow does not point down");
}

void SpinnerTest::heldArrowIsDrawnSunken_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("onUpper");

    for (const QString& style : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        QTest::addRow("%s, upper arrow", qPrintable(style)) << style << true;
        QTest::addRow("%s, lower arrow", qPrintable(style)) << style << false;
    }
}

// The arrow the view says is held is drawn sunken while the pointer is over it; a step of the
// press moves the digit, so the pictures are compared at one position.
void SpinnerTest::heldArrowIsDrawnSunken() {
    QFETCH(QString, style);
    QFETCH(bool, onUpper);
    useStyle(style);
    setPosition(4);
    // The press takes the focus; taken beforehand, it changes nothing in the pictures.
    m_spinner->setFocus();
    QTRY_VERIFY(m_spinner->hasFocus());
    const QRect held = onUpper ? upperHalf() : lowerHalf();
    const QRect other = onUpper ? lowerHalf() : upperHalf();
    const QPoint point = onUpper ? upper() : lower();

    QTest::mousePress(m_spinner, Qt::LeftButton, {}, point);
    const QImage pressed = render();
    QTest::mouseRelease(m_spinner, Qt::LeftButton, {}, point);
    const QImage released = render();

    QVERIFY(region(pressed, held) != region(released, held));
    QCOMPARE(region(pressed, other), region(released, other));
}

void SpinnerTest::blockedArrowIsGreyed_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("upperDark");
    QTest::addColumn<bool>("lowerDark");

    for (const QString& style : {QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        QTest::addRow("%s, at the minimum", qPrintable(style)) << style << 0 << true << false;
        QTest::addRow("%s, inside", qPrintable(style)) << style << 4 << true << true;
        QTest::addRow("%s, at the maximum", qPrintable(style)) << style << 9 << false << true;
    }
}

void SpinnerTest::blockedArrowIsGreyed() {
    QFETCH(QString, style);
    QFETCH(int, position);
    QFETCH(bool, upperDark);
    QFETCH(bool, lowerDark);
    useStyle(style);
    setPosition(position);

    const QImage image = render();

    QCOMPARE(!darkRowWidths(image, upperHalf().adjusted(3, 3, -3, -3)).isEmpty(), upperDark);
    QCOMPARE(!darkRowWidths(image, lowerHalf().adjusted(3, 3, -3, -3)).isEmpty(), lowerDark);
}

void SpinnerTest::focusIsShown_data() {
    QTest::addColumn<QString>("style");

    QTest::newRow("Fusion") << QStringLiteral("Fusion");
    QTest::newRow("Windows") << QStringLiteral("Windows");
}

// Shown as a ring that stands out from what it covers by 3:1 or more all round the spinner,
// however the focus came: the arrow keys act on the focused one of four spinners side by side.
void SpinnerTest::focusIsShown() {
    QFETCH(QString, style);
    useStyle(style);
    setPosition(4);
    const QImage unfocused = render();

    m_spinner->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(m_spinner->hasFocus());

    const int perimeter = 2 * (m_spinner->width() + m_spinner->height());
    QVERIFY2(pixelsChangedWithContrast(unfocused, render(), 3.0) >= perimeter,
             "the focus does not show clearly");
}

void SpinnerTest::reachingARangeEndRepaints_data() {
    QTest::addColumn<Change>("change");

    QTest::newRow("arrow key to the maximum") << Change::KeyToTheMaximum;
    QTest::newRow("a view at the minimum") << Change::ViewAtTheMinimum;
}

// Each change blocks an arrow, which must then be seen greyed without waiting for some other
// repaint.
void SpinnerTest::reachingARangeEndRepaints() {
    QFETCH(Change, change);
    setPosition(8);
    m_spinner->setFocus();
    QTRY_VERIFY(m_spinner->hasFocus());
    QCoreApplication::processEvents();
    EventCounter paints(QEvent::Paint);
    m_spinner->installEventFilter(&paints);

    switch (change) {
        case Change::KeyToTheMaximum:
            QTest::keyClick(m_spinner, Qt::Key_Up);
            break;
        case Change::ViewAtTheMinimum:
            m_spinner->draw({.value = 0, .atMinimum = true, .atMaximum = false});
            break;
    }

    QTRY_VERIFY(paints.count > 0);
}

void SpinnerTest::accessibleAsSpinBox() {
    setPosition(3);

    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(m_spinner);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* const value = accessible->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 3);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 9);
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("3"));
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("5,30 V, R1 712,80 ohms"));

    QTest::mouseClick(m_spinner, Qt::LeftButton, {}, upper());
    QCOMPARE(value->currentValue().toInt(), 4);
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("5,40 V, R1 730,40 ohms"));
}

void SpinnerTest::accessibleChangesStepLikeTheUser_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");

    // An empty action sets the value.
    QTest::newRow("set up") << QString() << 3 << 7 << 7;
    QTest::newRow("set down") << QString() << 7 << 2 << 2;
    QTest::newRow("set above the range") << QString() << 3 << 42 << 9;
    QTest::newRow("set below the range") << QString() << 3 << -5 << 0;
    QTest::newRow("set to the position") << QString() << 3 << 3 << 3;
    const QString increase = QAccessibleActionInterface::increaseAction();
    const QString decrease = QAccessibleActionInterface::decreaseAction();
    QTest::newRow("increase") << increase << 3 << 0 << 4;
    QTest::newRow("decrease") << decrease << 3 << 0 << 2;
    QTest::newRow("increase at the maximum") << increase << 9 << 0 << 9;
    QTest::newRow("decrease at the minimum") << decrease << 0 << 0 << 0;
}

void SpinnerTest::accessibleChangesStepLikeTheUser() {
    QFETCH(QString, action);
    QFETCH(int, start);
    QFETCH(int, value);
    QFETCH(int, expected);
    setPosition(start);
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(m_spinner);
    QVERIFY(accessible);

    if (action.isEmpty()) {
        accessible->valueInterface()->setCurrentValue(value);
    } else {
        QVERIFY(accessible->actionInterface()->actionNames().contains(action));
        accessible->actionInterface()->doAction(action);
    }

    QCOMPARE(m_spinner->position(), expected);
    QCOMPARE(m_positionsAtSignal, walk(start, expected));
}

// The window answers some steps by setting positions itself: below the floor, the volts are
// raised back. A value set through assistive technology must not chase its target for ever.
void SpinnerTest::accessibleSetValueEndsWhenTheWindowMovesThePosition() {
    driveDigit(calc::Control::voltsSpinner);
    QSignalSpy spy(m_spinner, &Spinner::stepped);

    QAccessible::queryAccessibleInterface(m_spinner)->valueInterface()->setCurrentValue(0);

    QCOMPARE(spy.count(), 5);
    QCOMPARE(m_spinner->position(), 1);
}

QTEST_MAIN(SpinnerTest)
#include "spinner_test.moc"
