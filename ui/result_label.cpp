#include "ui/result_label.h"

#include <QAccessible>

void ResultLabel::setResult(const QString& text) {
    const QString before = this->text();
    setText(text);
    adjustSize();
    if (text != before) {
        QAccessibleTextUpdateEvent event(this, 0, before, text);
        QAccessible::updateAccessibility(&event);
    }
}
