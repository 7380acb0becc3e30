#pragma once

#include <QLabel>
#include <QPoint>

#include "calc/window_model.h"

// A label that shows a computed result. Screen readers name it after what the result is (its
// accessible name), read the result as its text and hear of every new one.
class ResultLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Shows what the window's view gives it: the result, and its hint where it has one.
    void draw(const calc::ControlView& view);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Shows a new result, the label sized to it so that a longer one is never cut off.
    void setResult(const QString& text);

    // A hint about the result: its tooltip, and its description for screen readers, spoken, its
    // signs in words. A tooltip already showing the old hint shows the new one at once, where Qt
    // placed it; none where the result has no hint.
    void setHint(const QString& hint, const QString& spokenHint);

    // Where the pointer rested when the tooltip last opened: Qt places a tooltip from there.
    QPoint tooltipPoint;
};
