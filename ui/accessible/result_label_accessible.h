#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Screen readers see a result as read-only text named after what it is, the result as its text.
// A factory for QAccessible::installFactory.
QAccessibleInterface* resultLabelAccessible(const QString& className, QObject* object);
