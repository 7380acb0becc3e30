#include "ui/spinner.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWheelEvent>

#include <cstdlib>

#include "ui/core_text.h"
#include "ui/focus_ring.h"

using calc::Arrow;

namespace {

// Keeps the arrow clear of the button's bevel, which takes up to two pixels in the usual styles.
constexpr int kArrowMargin = 2;

}  // namespace

Spinner::Spinner(QWidget* parent) : QWidget(parent) {
    // The wheel steps the spinner, so it takes the focus too, as a spin box does: the arrow keys
    // then go on from there.
    setFocusPolicy(Qt::WheelFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&m_repeatTimer, &QTimer::timeout, this, &Spinner::repeat);
}

void Spinner::setRange(int minimum, int maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
}

void Spinner::setRepeatTimings(int delayMs, int intervalMs) {
    m_repeatDelayMs = delayMs;
    m_repeatIntervalMs = intervalMs;
}

void Spinner::draw(const calc::ControlView& view) {
    const int position = view.value.value_or(m_position);
    const bool atMinimum = view.atMinimum.value_or(false);
    const bool atMaximum = view.atMaximum.value_or(false);
    const auto held = static_cast<Arrow>(view.heldArrow.value_or(0));
    setAccessibleDescription(qt(view.description.value_or("")));
    if (atMinimum != m_atMinimum || atMaximum != m_atMaximum || held != m_held) {
        m_atMinimum = atMinimum;
        m_atMaximum = atMaximum;
        m_held = held;
        update();
    }
    if (position != m_position) {
        m_position = position;
        update();
        QAccessibleValueChangeEvent event(this, m_position);
        QAccessible::updateAccessibility(&event);
    }
}

QSize Spinner::sizeHint() const {
    return {16, 28};
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawArrow(painter, Arrow::up);
    drawArrow(painter, Arrow::down);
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
    if (blocked(arrow)) {
        option.state &= ~QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    style()->drawPrimitive(
        arrow == Arrow::up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &option,
        &painter, this);
}

void Spinner::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Steps on the press, like the native control, then repeats while the button is held. The
    // second press of a double-click comes as a double-click event, which QWidget hands on to
    // here, so quick clicks lose no step. The timer is started before the step, so that a window
    // that answers the step by disabling or hiding the widget stops it for good.
    m_heldUnderPointer = true;
    m_repeatTimer.start(m_repeatDelayMs);
    emit arrowPressed(arrowAt(event->position().toPoint()));
}

void Spinner::mouseMoveEvent(QMouseEvent* event) {
    if (m_held == Arrow::none) {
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
        m_repeatTimer.start(m_repeatDelayMs);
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
    release();
}

void Spinner::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            emit stepped(1, event->isAutoRepeat());
            break;
        case Qt::Key_Down:
            emit stepped(-1, event->isAutoRepeat());
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

// One step a notch, as a click on an arrow.
void Spinner::wheelEvent(QWheelEvent* event) {
    const int notches = m_wheel.add(event->angleDelta());
    for (int i = std::abs(notches); i > 0; --i) {
        emit stepped(notches > 0 ? 1 : -1, false);
    }
    event->accept();
}

bool Spinner::event(QEvent* event) {
    // The release never reaches a hidden or disabled widget, nor a window that lost the activation
    // to a modal dialog (one opened in answer to a step, say): the arrow must not go on repeating
    // by itself.
    if (event->type() == QEvent::Hide || event->type() == QEvent::WindowDeactivate ||
        (event->type() == QEvent::EnabledChange && !isEnabled())) {
        if (m_held != Arrow::none || m_repeatTimer.isActive()) {
            release();
        }
    }
    return QWidget::event(event);
}

QRect Spinner::arrowRect(Arrow arrow) const {
    const int upperHeight = height() / 2;
    return arrow == Arrow::up ? QRect(0, 0, width(), upperHeight)
                              : QRect(0, upperHeight, width(), height() - upperHeight);
}

Arrow Spinner::arrowAt(QPoint point) const {
    if (!rect().contains(point)) {
        return Arrow::none;
    }
    return point.y() < height() / 2 ? Arrow::up : Arrow::down;
}

bool Spinner::blocked(Arrow arrow) const {
    return arrow == Arrow::up ? m_atMaximum : m_atMinimum;
}

void Spinner::repeat() {
    m_repeatTimer.start(m_repeatIntervalMs);
    emit arrowRepeated();
}

void Spinner::release() {
    m_repeatTimer.stop();
    m_heldUnderPointer = false;
    update();
    emit arrowReleased();
}
