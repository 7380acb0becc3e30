#include "app/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/platform_choice.h"
#include "ui/tform1.h"

int runApplication(int& argc, char** argv) {
    // X11 where the session offers it, for the window's own frame and place (platform_choice.h).
    preferX11(argc, argv);
    QApplication application(argc, argv);
    // The name under which the task bar shows and groups the running program.
    QApplication::setApplicationName("ZORVENT");
    // Under Wayland the desktop links the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(ZORVENT_APP_ID);
    // The window is laid out to the pixel: the same style everywhere keeps every control in
    // its place whatever the desktop.
    QApplication::setStyle("Fusion");
    // The program speaks French whatever the user's language, Qt's own texts too (the edit
    // fields' menus). Without the translations installed, those stay in English.
    QTranslator qtTexts;
    if (qtTexts.load("qtbase_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }

    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
