// Renders the window with each page in front, in a state that shows a computed result, to PNG
// files for the README and the software centres: zorvent_screenshots OUTPUT_FOLDER

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTest>
#include <cstdio>

#include "form1_driver.h"

namespace {

bool save(QWidget& form, const QDir& folder, const char* name) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!form.grab().save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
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
    QApplication::setStyle("Fusion");
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    const auto form = driver::openWindow();
    driver::pick(driver::find<EntryBox>(*form, "RMULT1"), " x 100");
    driver::pick(driver::find<EntryBox>(*form, "RBASE1"), " 27");
    for (int i = 0; i < 2; ++i) {
        driver::clickArrow(driver::find<UpDown>(*form, "FF21"), true);
    }
    driver::clickArrow(driver::find<UpDown>(*form, "FF2A"), true);
    driver::clickArrow(driver::find<UpDown>(*form, "FF2A"), true);
    driver::clickArrow(driver::find<UpDown>(*form, "FF2B"), true);
    // No blinking text cursor in the pictures.
    QApplication::focusWidget()->clearFocus();

    driver::showPage(*form, 1);
    if (!save(*form, folder, "resistor-page.png")) {
        return 1;
    }
    driver::showPage(*form, 0);
    return save(*form, folder, "output-voltage-page.png") ? 0 : 1;
}
