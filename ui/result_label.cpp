#include "ui/result_label.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QToolTip>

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
// again with the new text, from the point it opened at, so that it stays in its place.
void ResultLabel::setHint(const QString& hint) {
    const bool showing = QToolTip::isVisible() && QToolTip::text() == toolTip();
    setToolTip(hint);
    setAccessibleDescription(hint);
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
