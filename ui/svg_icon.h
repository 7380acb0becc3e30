#pragma once

#include <QIcon>

// An icon drawn from a vector source at every size asked of it. Qt's own SVG icons go through an
// icon engine plugin, loaded at start-up; this draws with the SVG renderer the program links.
QIcon svgIcon(const QString& source);
