#pragma once

#include <QTimer>
#include <QWidget>

#include "calc/window_model.h"
#include "ui/wheel_notches.h"

// A pair of arrow buttons without an edit field, stacked vertically: the upper arrow raises a
// digit, the lower one lowers it. It decides nothing: it tells the window what the user does to
// it (an arrow pressed, held and released, a step by a key, the wheel or assistive technology)
// and shows what the window answers: the position, the arrows that cannot step and the one held.
class Spinner : public QWidget {
    Q_OBJECT

public:
    explicit Spinner(QWidget* parent = nullptr);

    // The range the position lies in, which screen readers are told.
    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

    // Shows what the window's view gives it: the position, the arrows that cannot move it, the
    // arrow held down, and what screen readers are told of it. Raises nothing.
    void draw(const calc::ControlView& view);
    int position() const { return m_position; }

    // A step as the user makes it through assistive technology.
    void stepUp() { emit stepped(1, false); }
    void stepDown() { emit stepped(-1, false); }

    // A held arrow repeats after the first pause, then at each interval.
    void setRepeatTimings(int delayMs, int intervalMs);

    QSize sizeHint() const override;

signals:
    // The left button went down on an arrow: a step, and a hold that repeats until released.
    void arrowPressed(calc::Arrow arrow);
    // The held arrow's repeat, while the pointer stays over it.
    void arrowRepeated();
    // The left button went up, or the hold was given up: the widget was hidden or disabled, or
    // its window lost the activation (to a modal dialog, say), which the release would not reach.
    void arrowReleased();
    // A step by an arrow key (repeated while the key is held down), a wheel notch or assistive
    // technology: up for a positive count.
    void stepped(int steps, bool repeated);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QRect arrowRect(calc::Arrow arrow) const;
    calc::Arrow arrowAt(QPoint point) const;
    bool blocked(calc::Arrow arrow) const;
    void repeat();
    void release();
    void drawArrow(QPainter& painter, calc::Arrow arrow) const;

    int m_minimum = 0;
    int m_maximum = 0;
    // What the window last showed.
    int m_position = 0;
    bool m_atMinimum = false;
    bool m_atMaximum = false;
    calc::Arrow m_held = calc::Arrow::none;
    // Whether the pointer is over the held arrow: only then is it sunken and repeating.
    bool m_heldUnderPointer = false;
    // Repeats while an arrow is held. QAbstractButton's auto-repeat would do it for a whole
    // button, but here both arrows are one control with one focus and one accessible spin box;
    // split into two child buttons, the arrows would take the mouse from the spinner and show as
    // buttons to screen readers. Nor do its signals give a step on the press and one per repeat:
    // pressed() comes again whenever the pointer returns over the held arrow, clicked() on release.
    QTimer m_repeatTimer;
    int m_repeatDelayMs = 0;
    int m_repeatIntervalMs = 0;
    WheelNotches m_wheel;
};
