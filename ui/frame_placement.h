#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the window's frame goes on the screen: centred in the area that panels leave free, and
// along a side where the frame is larger than that area, against its left or top edge, so that
// the title bar and its buttons stay within reach (at 200 % on a laptop, say).
inline QPoint framePlacement(const QRect& available, const QSize& frame) {
    const auto start = [](int areaStart, int areaLength, int frameLength) {
        return frameLength <= areaLength ? areaStart + (areaLength - frameLength) / 2 : areaStart;
    };
    return {start(available.left(), available.width(), frame.width()),
            start(available.top(), available.height(), frame.height())};
}
