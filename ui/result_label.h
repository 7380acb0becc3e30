#pragma once

#include <QLabel>

// A label that shows a computed result. Screen readers name it after what the result is (its
// accessible name), read the result as its text and hear of every new one.
class ResultLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Shows a new result, the label sized to it so that a longer one is never cut off.
    void setResult(const QString& text);
};
