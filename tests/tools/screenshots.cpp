// Renders the window with each page in front, in a state that shows a computed result, and with
// the tooltip of R1 shown, to PNG files for the README and the software centres:
// zorvent_screenshots OUTPUT_FOLDER

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <cstdio>

#include "app/application.h"
#include "window_driver.h"

namespace {

bool save(const QPixmap& picture, const QDir& folder, const char* name) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The window as it shows once the pointer has rested on RES2: the tooltip is a window of its own,
// drawn over the window's picture where it opened.
bool saveWithHint(QWidget& window, const QDir& folder, const char* name) {
    auto* res2 = driver::find<QLabel>(window, "RES2");
    const QPoint pointer = res2->rect().center();
    QHelpEvent hover(QEvent::ToolTip, pointer, res2->mapToGlobal(pointer));
    QApplication::sendEvent(res2, &hover);
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto tip = std::ranges::find_if(windows, [](const QWidget* topLevel) {
        return topLevel->inherits("QTipLabel") && topLevel->isVisible();
    });
    if (tip == windows.end()) {
        std::fprintf(stderr, "no tooltip on RES2\n");
        return false;
    }
    QPixmap picture = window.grab();
    QPainter painter(&picture);
    painter.drawPixmap(window.mapFromGlobal((*tip)->pos()), (*tip)->grab());
    painter.end();
    QToolTip::hideText();
    return save(picture, folder, name);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // The pictures read as the program does for a French user, whatever the machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "fr_FR.UTF-8");
    QApplication application(argc, argv);
    setUpApplication(application);
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    const auto window = driver::openWindow();
    if (!saveWithHint(*window, folder, "resistor-hint-05-00-V.png")) {
        return 1;
    }
    driver::pick(driver::find<EntryBox>(*window, "RMULT1"), " x 100");
    driver::pick(driver::find<EntryBox>(*window, "RBASE1"), " 27");
    for (int i = 0; i < 2; ++i) {
        driver::clickArrow(driver::find<Spinner>(*window, "FF21"), true);
    }
    driver::clickArrow(driver::find<Spinner>(*window, "FF2A"), true);
    driver::clickArrow(driver::find<Spinner>(*window, "FF2A"), true);
    driver::clickArrow(driver::find<Spinner>(*window, "FF2B"), true);
    // No blinking text cursor in the pictures.
    QApplication::focusWidget()->clearFocus();

    driver::showPage(*window, 1);
    if (!save(window->grab(), folder, "resistor-page.png") ||
        !saveWithHint(*window, folder, "resistor-hint-07-21-V.png")) {
        return 1;
    }
    driver::showPage(*window, 0);
    return save(window->grab(), folder, "output-voltage-page.png") ? 0 : 1;
}
