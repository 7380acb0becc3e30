#pragma once

#include <QFont>

#include "calc/window_form.h"

class QWidget;

// The widget of each kind of control, built from its row of the window's form: its name, place,
// size, font, colours, fixed text and what screen readers call it. The parent is its page or the
// window.
QWidget* buildControl(const calc::ControlForm& control, QWidget* parent);

// A font of the form, in the window's family.
QFont formFont(calc::Font font);

// Sets up the window itself: its name, title, frame, size, icon, palette and font.
void dressWindow(QWidget& window);
