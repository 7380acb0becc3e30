#pragma once

#include <QWidget>

// A status line that only screen readers perceive: it has no size, lies far outside the window
// and paints nothing. Each message announced shows in it as a new notification, which screen
// readers speak as it shows.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent = nullptr);

    void announce(const QString& message);

    // The message last announced.
    QString message() const;

private:
    QWidget* notification;
};

// The message in the status line.
class Announcement : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};
