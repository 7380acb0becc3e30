#pragma once

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>

// The contrast ratio of two colours as WCAG 2 defines it, from 1 to 21.
inline double contrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The pixels that an indicator changed with a contrast of at least `ratio` against what was
// there before: a focus ring counts, a faint tint does not. Both pictures are of the same area.
inline int pixelsChangedWithContrast(const QImage& before, const QImage& after, double ratio) {
    int count = 0;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y) {
        for (int x = 0; x < std::min(before.width(), after.width()); ++x) {
            if (contrastRatio(before.pixelColor(x, y), after.pixelColor(x, y)) >= ratio) {
                ++count;
            }
        }
    }
    return count;
}
