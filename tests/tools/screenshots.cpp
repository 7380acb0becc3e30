// Renders the window with each page in front, in a state that shows a computed result, and with
// the tooltip of each page's result shown, to PNG files for the README and the software centres:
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

// The window as it shows once the pointer has rested on a result: the tooltip is a window of its
// own, drawn over the window's picture where it opened, the picture grown to hold it.
bool saveWithHint(QWidget& window, const char* result, const QDir& folder, const char* name) {
    auto* label = driver::find<QLabel>(window, result);
    const QPoint pointer = label->rect().center();
    QHelpEvent hover(QEvent::ToolTip, pointer, label->mapToGlobal(pointer));
    QApplication::sendEvent(label, &hover);
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto tip = std::ranges::find_if(windows, [](const QWidget* topLevel) {
        return topLevel->inherits("QTipLabel") && topLevel->isVisible();
    });
    if (tip == windows.end()) {
        std::fprintf(stderr, "no tooltip on %s\n", result);
        return false;
    }
    const QRect tipPlace((*tip)->pos() - window.mapToGlobal(QPoint(0, 0)), (*tip)->size());
    QPixmap picture(window.rect().united(tipPlace).size());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, window.grab());
    painter.drawPixmap(tipPlace.topLeft(), (*tip)->grab());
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
    if (!saveWithHint(*window, "RES2", folder, "resistor-hint-05-00-V.png")) {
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
        !saveWithHint(*window, "RES2", folder, "resistor-hint-07-21-V.png")) {
        return 1;
    }
    driver::showPage(*window, 0);
    return save(window->grab(), folder, "output-voltage-page.png") &&
                   saveWithHint(*window, "USORTIE", folder, "output-voltage-hint-2700-ohms.png")
               ? 0
               : 1;
}
