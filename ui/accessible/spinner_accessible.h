#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Screen readers see a spinner as a spin box whose value is the position, and may step it.
// A factory for QAccessible::installFactory.
QAccessibleInterface* spinnerAccessible(const QString& className, QObject* object);
