#pragma once

#include <QPoint>

// Turns a wheel's turns into whole notches. A notch is 120 units of angle; a high-resolution
// wheel or a touchpad sends parts of one, which add up until they make a notch.
class WheelNotches {
public:
    // The notches completed by this delta: positive away from the user (up), negative towards.
    int add(QPoint angleDelta) {
        const int delta = angleDelta.y();
        // A turn the other way starts afresh rather than first paying back what was left over.
        if ((delta > 0 && m_remainder < 0) || (delta < 0 && m_remainder > 0)) {
            m_remainder = 0;
        }
        m_remainder += delta;
        const int notches = m_remainder / kNotch;
        m_remainder -= notches * kNotch;
        return notches;
    }

private:
    static constexpr int kNotch = 120;
    int m_remainder = 0;
};
