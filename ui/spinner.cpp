#include "ui/spinner.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

#include "ui/focus_ring.h"

namespace {

// A first pause long enough for a click to give a single step, then about twelve steps a second,
// slow enough to stop on the wanted digit.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 80;

// Keeps the arrow clear of the button's bevel, which takes up to two pixels in the usual styles.
constexpr int kArrowMargin = 2;

}  // namespace

Spinner::Spinner(QWidget* parent) : QWidget(parent) {
    // The wheel steps the spinner, so it takes the focus too, as a spin box does: the arrow keys
    // then go on from there.
    setFocusPolicy(Qt::WheelFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&m_repeatTimer, &QTimer::timeout, this, &Spinner::repeatStep);
}

void Spinner::setPosition(int position) {
    changePosition(std::clamp(position, m_minimum, m_maximum));
}

void Spinner::setRange(int minimum, int maximum) {
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    // An arrow may become blocked or free even when the position stays.
    update();
    changePosition(std::clamp(m_position, m_minimum, m_maximum));
}

QSize Spinner::sizeHint() const {
    return {16, 28};
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawArrow(painter, Arrow::Up);
    drawArrow(painter, Arrow::Down);
    // Shown however the focus came, not only after Tab: the arrow keys act on the focused
    // spinner, and the page has four of them side by side.
    if (hasFocus()) {
        drawFocusRing(painter, rect());
    }
}

void Spinner::drawArrow(QPainter& painter, Arrow arrow) const {
    QStyleOption option;
    option.initFrom(this);
    option.rect = arrowRect(arrow);
    // The pair gets one focus frame of its own, and hovering is not tracked.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    const bool sunken = m_held == arrow && m_heldUnderPointer;
    option.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
    // The tool panel rather than the bevel, which Fusion draws as a bare shaded frame, or the
    // command panel, which the Windows style draws only for a QStyleOptionButton.
    style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);

    option.rect.adjust(kArrowMargin, kArrowMargin, -kArrowMargin, -kArrowMargin);
    if (sunken) {
        option.rect.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                              style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    // An arrow that cannot move the position is greyed, so that the user sees the range end.
    if (!canStep(arrow)) {
        option.state &= ~QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    style()->drawPrimitive(
        arrow == Arrow::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &option,
        &painter, this);
}

void Spinner::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Steps on the press, like the native control, then repeats while the button is held. The
    // second press of a double-click comes as a double-click event, which QWidget hands on to
    // here, so quick clicks lose no step. The timer is started before the step, so that a slot of
    // stepped() that disables or hides the widget stops it for good.
    m_held = arrowAt(event->position().toPoint());
    m_heldUnderPointer = true;
    m_repeatTimer.start(kRepeatDelayMs);
    update();
    step(m_held);
}

void Spinner::mouseMoveEvent(QMouseEvent* event) {
    if (m_held == Arrow::None) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const bool underPointer = arrowAt(event->position().toPoint()) == m_held;
    if (underPointer == m_heldUnderPointer) {
        return;
    }
    m_heldUnderPointer = underPointer;
    // Back over the arrow, repeating starts again after the first pause, as a QPushButton's
    // auto-repeat does; off it, the arrow pops up and stays still.
    if (underPointer) {
        m_repeatTimer.start(kRepeatDelayMs);
    } else {
        m_repeatTimer.stop();
    }
    update();
}

void Spinner::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    releaseArrow();
}

void Spinner::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            step(Arrow::Up);
            break;
        case Qt::Key_Down:
            step(Arrow::Down);
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

// One step a notch, as a click on an arrow; the range ends stop it as they stop a click.
void Spinner::wheelEvent(QWheelEvent* event) {
    const int notches = m_wheel.add(event->angleDelta());
    const Arrow arrow = notches > 0 ? Arrow::Up : Arrow::Down;
    for (int i = std::abs(notches); i > 0; --i) {
        step(arrow);
    }
    event->accept();
}

bool Spinner::event(QEvent* event) {
    // The release never reaches a hidden or disabled widget, nor a window that lost the activation
    // to a modal dialog (one opened from stepped(), say): the arrow must not go on repeating by
    // itself.
    if (event->type() == QEvent::Hide || event->type() == QEvent::WindowDeactivate ||
        (event->type() == QEvent::EnabledChange && !isEnabled())) {
        releaseArrow();
    }
    return QWidget::event(event);
}

QRect Spinner::arrowRect(Arrow arrow) const {
    const int upperHeight = height() / 2;
    return arrow == Arrow::Up ? QRect(0, 0, width(), upperHeight)
                              : QRect(0, upperHeight, width(), height() - upperHeight);
}

Spinner::Arrow Spinner::arrowAt(QPoint point) const {
    if (!rect().contains(point)) {
        return Arrow::None;
    }
    return point.y() < height() / 2 ? Arrow::Up : Arrow::Down;
}

bool Spinner::canStep(Arrow arrow) const {
    switch (arrow) {
        case Arrow::Up:
            return m_position < m_maximum;
        case Arrow::Down:
            return m_position > m_minimum;
        case Arrow::None:
            break;
    }
    return false;
}

void Spinner::step(Arrow arrow) {
    if (!canStep(arrow)) {
        emit blocked();
        return;
    }
    changePosition(m_position + (arrow == Arrow::Up ? 1 : -1));
    emit stepped();
}

void Spinner::changePosition(int position) {
    if (position == m_position) {
        return;
    }
    m_position = position;
    update();
    QAccessibleValueChangeEvent event(this, m_position);
    QAccessible::updateAccessibility(&event);
}

void Spinner::repeatStep() {
    m_repeatTimer.start(kRepeatIntervalMs);
    if (canStep(m_held)) {
        step(m_held);
    }
}

void Spinner::releaseArrow() {
    m_repeatTimer.stop();
    m_held = Arrow::None;
    m_heldUnderPointer = false;
    update();
}
