#pragma once

// Drives the window as a user would: finds its controls by name, picks entries from the lists
// with the mouse, clicks spinner arrows and tabs.

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "calc/output_voltage_page.h"
#include "ui/entry_box.h"
#include "ui/main_window.h"
#include "ui/page_control.h"
#include "ui/spinner.h"

namespace driver {

template <typename Control = QWidget>
Control* find(const QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) {
        qFatal("no control named %s", name);
    }
    return control;
}

// The text of an entry of the program's lists, as its box shows it.
inline QString entryText(const calc::TableEntry& entry) {
    return QString::fromUtf8(entry.text.data(), static_cast<qsizetype>(entry.text.size()));
}

inline QString text(const QWidget& window, const char* labelName) {
    return find<QLabel>(window, labelName)->text();
}

// A new window, shown and active, as the program opens it.
inline std::unique_ptr<MainWindow> openWindow() {
    auto window = std::make_unique<MainWindow>();
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get())) {
        qFatal("the window did not become active");
    }
    return window;
}

inline void showPage(const QWidget& window, int index) {
    QTabBar* tabs = find<PageControl>(window, "PageControl1")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

// Clicks the entry with this text in the box's list, however the list was opened.
inline void pickFromOpenList(EntryBox* box, const QString& entryText) {
    const int index = box->findText(entryText, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        qFatal("no entry \"%s\"", qPrintable(entryText));
    }
    QAbstractItemView* list = box->view();
    if (!QTest::qWaitForWindowExposed(list->window())) {
        qFatal("the list did not open");
    }
    const QModelIndex item = list->model()->index(index, 0);
    list->scrollTo(item);
    const QRect entry = list->visualRect(item);
    // The pointer travels across the list to the entry before the click, as a hand moves it;
    // the list takes no click from a pointer that has not moved since it opened.
    const QRect area = list->viewport()->rect();
    QTest::mouseMove(list->viewport(),
                     entry.center().y() < area.center().y() ? area.bottomRight() : area.topLeft());
    QTest::mouseMove(list->viewport(), entry.center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    QTRY_VERIFY2_WITH_TIMEOUT(!list->isVisible(), "the list did not close", 2000);
}

// Opens the box's list and clicks the entry with this text.
inline void pick(EntryBox* box, const QString& entryText) {
    box->showPopup();
    pickFromOpenList(box, entryText);
}

// Turns the wheel by whole notches, away from the user for a positive count, over the middle of
// a control. As with a wheel on a mouse, the first widget from the one under the pointer up that
// takes the focus by the wheel takes it, and the event goes from that widget up to its parents
// until one accepts it (Qt does both only for events from the window system).
inline void turnWheel(QWidget* control, int notches) {
    const QPoint middle = control->rect().center();
    const QPoint global = control->mapToGlobal(middle);
    QWidget* const under = control->childAt(middle) != nullptr ? control->childAt(middle) : control;
    for (QWidget* widget = under; widget != nullptr; widget = widget->parentWidget()) {
        if ((widget->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) {
            widget->setFocus(Qt::MouseFocusReason);
            break;
        }
    }
    for (QWidget* widget = under; widget != nullptr; widget = widget->parentWidget()) {
        QWheelEvent event(widget->mapFromGlobal(global), global, {}, {0, 120 * notches},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
        if (event.isAccepted()) {
            return;
        }
    }
}

inline void clickArrow(Spinner* spinner, bool up) {
    const QRect area = spinner->rect();
    const QPoint arrow(area.center().x(), up ? area.height() / 4 : area.height() * 3 / 4);
    QTest::mouseClick(spinner, Qt::LeftButton, {}, arrow);
}

}  // namespace driver
