/*
 * Gives the announcer and its message their roles for screen readers; each factory hands its pair
 * of classes to createAccessible(), which compares the class name and builds the interface.
 */
#include "ui/accessible/announcer_accessible.h"

#include <QAccessibleWidget>

#include "ui/accessible/accessible_factory.h"
#include "ui/announcer.h"

namespace {

class AnnouncerAccessible : public QAccessibleWidget {
public:
    // Only the role is set here; everything else comes from QAccessibleWidget.
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::StatusBar) {}
};

class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(Announcement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification) {}
};

}  // namespace

QAccessibleInterface* announcerAccessible(const QString& className, QObject* object) {
    return createAccessible<Announcer, AnnouncerAccessible>(className, object);
}

// Null for other class names, which lets Qt ask further.
QAccessibleInterface* announcementAccessible(const QString& className, QObject* object) {
    return createAccessible<Announcement, AnnouncementAccessible>(className, object);
}
