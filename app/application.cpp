#include "app/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "app/platform_choice.h"
#include "ui/accessible/accessible_interfaces.h"
#include "ui/main_window.h"
#include "ui/window_font.h"

void setUpApplication(QApplication& application) {
    // The name under which the task bar shows and groups the running program.
    QApplication::setApplicationName("ZORVENT");
    // Under Wayland the desktop links the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(ZORVENT_APP_ID);
    // The window is laid out to the pixel: the same style everywhere keeps every control in
    // its place whatever the desktop.
    QApplication::setStyle("Fusion");
    // The program speaks French whatever the user's language, Qt's own texts too (the edit
    // fields' menus). Without the translations installed, those stay in English.
    auto* qtTexts = new QTranslator(&application);
    if (qtTexts->load("qtbase_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(qtTexts);
    }
    // The window's font is the application's too, from before the window is built: an edit
    // field lays out its text with the application's font before it takes its box's, which
    // would load a second family.
    QApplication::setFont(windowFont());
    installAccessibleInterfaces();
}

int runApplication(int& argc, char** argv) {
    // X11 where the session offers it, for the window's own frame and place (platform_choice.h).
    preferX11(argc, argv);
    // The window sets its own palette, fonts and style, so the desktop's theme would change
    // nothing it shows; left aware, Qt would load GTK 3 on GNOME-like desktops to read them,
    // which doubles the time to the first frame. A theme the user names in QT_QPA_PLATFORMTHEME
    // is still loaded.
    QGuiApplication::setDesktopSettingsAware(false);
    QApplication application(argc, argv);
    setUpApplication(application);

    MainWindow window;
    window.show();
    const int exitCode = QApplication::exec();
    // Qt 6.4's Wayland client can hang for ever as it closes its connection: a read that the
    // main thread prepared for its event thread is left pending when that thread is told to
    // stop, and the other event thread waits for it. The program keeps nothing, so under Wayland
    // it ends here, without tearing Qt down.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}
