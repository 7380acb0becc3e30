#pragma once

#include <QTimer>
#include <QWidget>

#include "ui/wheel_notches.h"

// A pair of arrow buttons without an edit field, stacked vertically: the upper arrow raises the
// position by one, the lower arrow lowers it, within a range and without wrapping around. It
// shows no value: the window hears of each step of the user through stepped() or blocked() and
// shows the digit itself.
class Spinner : public QWidget {
    Q_OBJECT

public:
    explicit Spinner(QWidget* parent = nullptr);

    int position() const { return m_position; }
    // Clamps into the range. Raises nothing: only the user's steps do.
    void setPosition(int position);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    // A maximum below the minimum is taken as the minimum, as QAbstractSlider does. The position
    // is clamped into the new range; nothing is raised.
    void setRange(int minimum, int maximum);

    // A step as the user makes it (through assistive technology, say): raises stepped() when it
    // moves the position, blocked() at a range end.
    void stepUp() { step(Arrow::Up); }
    void stepDown() { step(Arrow::Down); }

    QSize sizeHint() const override;

signals:
    // Raised after each step of the user (click, auto-repeat, arrow key, wheel notch, assistive
    // technology) that moved the position by one.
    void stepped();
    // Raised for a step of the user that a range end blocked; a held arrow repeats without it.
    void blocked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Arrow { None, Up, Down };

    QRect arrowRect(Arrow arrow) const;
    Arrow arrowAt(QPoint point) const;
    bool canStep(Arrow arrow) const;
    void step(Arrow arrow);
    void changePosition(int position);
    void repeatStep();
    void releaseArrow();
    void drawArrow(QPainter& painter, Arrow arrow) const;

    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
    // The arrow the left button went down on, until it is released.
    Arrow m_held = Arrow::None;
    // Whether the pointer is still over the held arrow: only then is it sunken and repeating.
    bool m_heldUnderPointer = false;
    // Repeats the step while an arrow is held. QAbstractButton's auto-repeat would do it for a
    // whole button, but here both arrows are one control with one focus and one accessible spin
    // box; split into two child buttons, the arrows would take the mouse from the spinner and show
    // as buttons to screen readers. Nor do its signals give a step on the press and one per repeat:
    // pressed() comes again whenever the pointer returns over the held arrow, clicked() on release.
    QTimer m_repeatTimer;
    WheelNotches m_wheel;
};
