#pragma once

class QPainter;
class QRect;
class QWidget;

// The keyboard focus is shown the same way on every control: a black ring two pixels wide with
// a white line inside it, which stands out on light and dark grounds alike.
inline constexpr int focusRingBlackWidth = 2;
inline constexpr int focusRingWidth = focusRingBlackWidth + 1;
void drawFocusRing(QPainter& painter, const QRect& rect);

// Whether the window has been used from the keyboard: the tabs and the boxes show their focus
// only then, as a click tells the user where the focus went already.
bool focusCameByKeyboard(const QWidget& widget);
