#pragma once

// A result's hint as the user and screen readers meet it, shared by the tests of both pages.

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include "calc/text.h"

namespace hint {

// The result's tooltip is the hint, and screen readers read the same with its signs in words as
// its description; the pointer resting on the result shows the hint, or nothing where the result
// has none (Qt shows a tooltip as it handles the event).
inline void checkHint(QLabel* result, const QString& hint) {
    QCOMPARE(result->toolTip(), hint);
    const QString spoken = QString::fromStdString(calc::spokenText(hint.toStdString()));
    QCOMPARE(result->accessibleDescription(), spoken);
    QCOMPARE(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Description), spoken);

    const QPoint centre = result->rect().center();
    QHelpEvent hover(QEvent::ToolTip, centre, result->mapToGlobal(centre));
    QApplication::sendEvent(result, &hover);
    QCOMPARE(QToolTip::isVisible(), !hint.isEmpty());
    if (!hint.isEmpty()) {
        QCOMPARE(QToolTip::text(), hint);
    }
}

}  // namespace hint
