/*
 * Draws an icon from a vector source afresh at each size asked for, through an icon engine whose
 * pixmaps are painted by the same method that paints straight to a screen.
 */
#include "ui/svg_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <memory>

namespace {

class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(const QString& source)
        : renderer(std::make_shared<QSvgRenderer>(source)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        renderer->render(painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // A new image holds undefined pixels, hence the fill before drawing.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, image.rect(), mode, state);
        // The painter has to let go of the image before its pixels move into the pixmap.
        painter.end();
        return QPixmap::fromImage(std::move(image));
    }

    // The sizes a window manager shows a window's icon at; larger ones are drawn when asked.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}};
    }

    // The copy shares the parsed renderer.
    QIconEngine* clone() const override { return new SvgIconEngine(*this); }

private:
    std::shared_ptr<QSvgRenderer> renderer;
};

}  // namespace

QIcon svgIcon(const QString& source) {
    // The icon takes ownership of the engine.
    return QIcon(new SvgIconEngine(source));
}
