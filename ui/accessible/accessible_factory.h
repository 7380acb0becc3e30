#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

// A factory for QAccessible::installFactory that gives every widget of one class the accessible
// interface written for it: Qt asks with each class name of the widget's, most derived first.
template <typename Widget, typename Interface>
QAccessibleInterface* createAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(Widget::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new Interface(static_cast<Widget*>(object));
    }
    return nullptr;
}
