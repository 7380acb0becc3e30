#include "app/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace {

struct Seen {
    QString applicationName;
    QString windowName;
    QString windowTitle;
    int topLevelWindows = 0;
};

Seen seen;

// Runs as the application object is created: once the event loop turns, it notes what the
// running program shows and closes its window as a user would.
void closeTheWindowOnceShown() {
    QTimer::singleShot(0, [] {
        seen.applicationName = QCoreApplication::applicationName();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                ++seen.topLevelWindows;
                seen.windowName = window->objectName();
                seen.windowTitle = window->windowTitle();
                window->close();
            }
        }
    });
}

TEST(Application, ShowsOneWindowAndEndsWithExitCodeZeroWhenItIsClosed) {
    qAddPreRoutine(closeTheWindowOnceShown);
    int argc = 1;
    char name[] = "zorvent";
    char* argv[] = {name, nullptr};

    EXPECT_EQ(runApplication(argc, argv), 0);
    EXPECT_EQ(seen.applicationName, "ZORVENT");
    EXPECT_EQ(seen.topLevelWindows, 1);
    EXPECT_EQ(seen.windowName, "Form1");
    EXPECT_EQ(seen.windowTitle, "Pelisande");
}

}  // namespace
