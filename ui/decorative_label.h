#pragma once

#include <QLabel>

// A label that shows a sign, a digit or a unit which the texts around it say in words for
// screen readers: they pass over it.
class DecorativeLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
};
