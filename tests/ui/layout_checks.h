#pragma once

// Checks of the window's layout shared by the tests that look at it at different screen
// densities.

#include <QFrame>
#include <QLabel>
#include <QTest>

#include "window_driver.h"

namespace layout {

// Controls of a page or of the window that a label may stand on without running into them.
inline bool containsLabel(const QWidget* other, const QRect& label) {
    return qobject_cast<const QFrame*>(other) != nullptr &&
           qobject_cast<const QLabel*>(other) == nullptr && other->geometry().contains(label);
}

// A label stays inside its parent and overlaps nothing but a frame drawn around it. A hidden
// page has no size yet: show it first.
inline void checkNoLabelRunsIntoAnother(const QWidget* parent) {
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect text = label->geometry();
        QVERIFY2(parent->rect().contains(text), qPrintable(label->objectName()));
        for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != label && other->geometry().intersects(text)) {
                QVERIFY2(containsLabel(other, text),
                         qPrintable(label->objectName() + " runs into " + other->objectName()));
            }
        }
    }
}

// The same on the window and on each of its pages, which it shows in turn.
inline void checkNoLabelRunsIntoAnotherAnywhere(const QWidget& window) {
    checkNoLabelRunsIntoAnother(&window);
    for (const int page : {0, 1}) {
        if (QTest::currentTestFailed()) {
            return;
        }
        driver::showPage(window, page);
        checkNoLabelRunsIntoAnother(
            driver::find<PageControl>(window, "PageControl1")->currentWidget());
    }
}

}  // namespace layout
