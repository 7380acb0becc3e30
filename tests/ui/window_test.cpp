#include "window_test.h"

#include <QToolTip>

#include "ui/accessible/accessible_interfaces.h"
#include "window_driver.h"

WindowTest::WindowTest() {
    installAccessibleInterfaces();
}

void WindowTest::init() {
    window = driver::openWindow();
    windowOpened();
}

// A tooltip opened by a test would otherwise outlive its window and show in the next test.
void WindowTest::cleanup() {
    QToolTip::hideText();
    window.reset();
}

void WindowTest::reopenWindow() {
    cleanup();
    init();
}
