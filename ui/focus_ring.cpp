/*
 * Paints the focus ring as two nested frames of plain fills, and asks the window whether the
 * keyboard was used.
 */
#include "ui/focus_ring.h"

#include <QPainter>
#include <QRect>
#include <QWidget>

namespace {

// Fills a frame of the given width along the inside of the rect.
void fillFrame(QPainter& painter, const QRect& rect, int width, const QColor& colour) {
    painter.fillRect(rect.left(), rect.top(), rect.width(), width, colour);
    // QRect::bottom() is the last row inside the rect, hence the + 1: with top 0, height 10 and
    // width 2 the bar starts at 9 - 2 + 1 = 8 and fills rows 8 and 9.
    painter.fillRect(rect.left(), rect.bottom() - width + 1, rect.width(), width, colour);
    painter.fillRect(rect.left(), rect.top() + width, width, rect.height() - 2 * width, colour);
    painter.fillRect(rect.right() - width + 1, rect.top() + width, width, rect.height() - 2 * width,
                     colour);
}

}  // namespace

void drawFocusRing(QPainter& painter, const QRect& rect) {
    const int inside = focusRingBlackWidth;
    fillFrame(painter, rect, inside, Qt::black);
    // The white frame starts where the black ends and takes the 3 - 2 = 1 pixel left.
    fillFrame(painter, rect.adjusted(inside, inside, -inside, -inside), focusRingWidth - inside,
              Qt::white);
}

bool focusCameByKeyboard(const QWidget& widget) {
    return widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}
