// Renders the SVG icon to a square PNG for the icon theme's fixed-size folders, which want
// bitmaps. Runs during the build.
//
// usage: render_icon <icon.svg> <icon.png> <size in pixels>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextStream>

#include <optional>

int main(int argc, char* argv[]) {
    // The build may run without a display; drawing into an image needs none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private runtime folder and warns on build machines that have none.
    std::optional<QTemporaryDir> runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeDir.emplace();
        qputenv("XDG_RUNTIME_DIR", runtimeDir->path().toLocal8Bit());
    }
    QGuiApplication application(argc, argv);
    QTextStream errors(stderr);

    const QStringList arguments = QGuiApplication::arguments();
    bool isNumber = false;
    const int size = arguments.size() == 4 ? arguments[3].toInt(&isNumber) : 0;
    if (!isNumber || size <= 0) {
        errors << "usage: render_icon <icon.svg> <icon.png> <size in pixels>\n";
        return 2;
    }

    QSvgRenderer renderer(arguments[1]);
    if (!renderer.isValid()) {
        errors << "render_icon: cannot read " << arguments[1] << "\n";
        return 1;
    }

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();

    if (!image.save(arguments[2], "PNG")) {
        errors << "render_icon: cannot write " << arguments[2] << "\n";
        return 1;
    }
    return 0;
}
