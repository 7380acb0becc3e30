#include "app/application.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace {

struct Seen {
    QString applicationName;
    QString windowName;
    QString windowTitle;
    int topLevelWindows = 0;
    // The edit menu of a box's field, as a right click opens it.
    QStringList editMenu;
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
                const auto* box = window->findChild<QComboBox*>("RBASE1");
                const std::unique_ptr<QMenu> menu(box->lineEdit()->createStandardContextMenu());
                for (const QAction* action : menu->actions()) {
                    if (!action->isSeparator()) {
                        // The shortcut after the tab differs from one platform to another.
                        seen.editMenu << action->text().section('\t', 0, 0);
                    }
                }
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
    // Qt's own texts are French too, whatever the user's language.
    EXPECT_EQ(seen.editMenu.join(" | ").toStdString(),
              "&Annuler | &Rétablir | Co&uper | Cop&ier | Co&ller | Supprimer | Tout sélectionner");
}

}  // namespace
