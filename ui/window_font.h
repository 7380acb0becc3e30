#pragma once

#include <QFont>

// The window's own font, that of its small texts. Every text of the window is in its family,
// looked up once.
QFont windowFont();
