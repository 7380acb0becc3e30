#include "ui/announcer.h"

// Orca's review of the screen passes over what lies at negative screen coordinates.
Announcer::Announcer(QWidget* parent) : QWidget(parent), notification(new Announcement(this)) {
    setGeometry(-30'000, -30'000, 0, 0);
    notification->setGeometry(0, 0, 0, 0);
}

// Screen readers speak a notification when it shows: shown again, it is spoken again, even when
// the message is the same.
void Announcer::announce(const QString& message) {
    notification->hide();
    notification->setAccessibleName(message);
    notification->show();
}

QString Announcer::message() const {
    return notification->accessibleName();
}
