#pragma once

#include <QObject>
#include <memory>

#include "ui/main_window.h"

// The fixture of the tests that drive the whole window: each test function gets a window of its
// own, shown and active as the program opens it, with the program's accessible interfaces. A
// test class derives from it and finds the controls it needs in `window` in windowOpened().
class WindowTest : public QObject {
    Q_OBJECT

public:
    WindowTest();

protected:
    virtual void windowOpened() {}
    // Closes the window and opens a new one, for a test that starts the program twice.
    void reopenWindow();

    std::unique_ptr<MainWindow> window;

private slots:
    void init();
    void cleanup();
};
