#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Screen readers see the announcer as a status bar and its message as a notification in it:
// Orca speaks a notification as it shows, and within a status bar without naming its role.
// Factories for QAccessible::installFactory.
QAccessibleInterface* announcerAccessible(const QString& className, QObject* object);
QAccessibleInterface* announcementAccessible(const QString& className, QObject* object);
