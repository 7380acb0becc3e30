/*
 * Stretches the picture over the whole widget, whose background Qt leaves unerased before
 * painting.
 */
#include "ui/svg_picture.h"

#include <QPainter>

SvgPicture::SvgPicture(const QString& source, QWidget* parent) : QWidget(parent), renderer(source) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SvgPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    renderer.render(&painter, rect());
}
