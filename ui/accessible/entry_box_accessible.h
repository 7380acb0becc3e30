#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Screen readers see a box as a combo box named after its label, its text as its value.
// A factory for QAccessible::installFactory.
QAccessibleInterface* entryBoxAccessible(const QString& className, QObject* object);
