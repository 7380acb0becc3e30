#include "ui/result_label.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/core_text.h"
#include "ui/focus_ring.h"

void ResultLabel::draw(const calc::ControlView& view) {
    setResult(qt(view.text.value_or("")));
    if (view.hint) {
        setHint(qt(*view.hint), qt(view.description.value_or("")));
    }
}

void ResultLabel::setResult(const QString& text) {
    const QString before = this->text();
    setText(text);
    adjustSize();
    if (text != before) {
        QAccessibleTextUpdateEvent event(this, 0, before, text);
        QAccessible::updateAccessibility(&event);
    }
}

// Qt leaves a tooltip that is showing as it was when the widget's tooltip changes: it is shown
// again with the new text, from the point it opened at, so that it stays in its place. An empty
// hint closes it.
void ResultLabel::setHint(const QString& hint, const QString& spokenHint) {
    const bool showing = QToolTip::isVisible() && QToolTip::text() == toolTip();
    setToolTip(hint);
    setAccessibleDescription(spokenHint);
    if (showing) {
        QToolTip::showText(tooltipPoint, hint, this);
    }
}

bool ResultLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        tooltipPoint = static_cast<QHelpEvent*>(event)->globalPos();
    }
    return QLabel::event(event);
}

// A result that takes the focus shows it as every control does. The label is sized to its text:
// while it has the focus it grows by the ring's width all round, its text where it was, so that
// the ring does not cover the text.
void ResultLabel::focusInEvent(QFocusEvent* event) {
    setContentsMargins(focusRingWidth, focusRingWidth, focusRingWidth, focusRingWidth);
    move(pos() - QPoint(focusRingWidth, focusRingWidth));
    adjustSize();
    QLabel::focusInEvent(event);
}

void ResultLabel::focusOutEvent(QFocusEvent* event) {
    setContentsMargins(0, 0, 0, 0);
    move(pos() + QPoint(focusRingWidth, focusRingWidth));
    adjustSize();
    QLabel::focusOutEvent(event);
}

void ResultLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        drawFocusRing(painter, rect());
    }
}
