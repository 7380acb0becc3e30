#pragma once

#include <QWidget>
#include <array>

#include "calc/window_model.h"

// The program's one window, built from the window's form: the heading, the schematic, the
// credits and two pages, one that gives the output voltage for a chosen R1 and one that gives R1
// for a wanted voltage. It holds the window's model: each handler passes what the user did to a
// control to the model as an intent, and the window draws the view the model answers with.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

protected:
    bool event(QEvent* event) override;

private:
    void connectControl(calc::Control control);
    void dispatch(const calc::Intent& intent);
    void draw(const calc::WindowView& view);
    void placeOnScreen();

    QWidget* widgetOf(calc::Control control) const {
        return controls[static_cast<std::size_t>(control)];
    }

    calc::WindowModel model;
    // By control, in the form's order.
    std::array<QWidget*, calc::controlCount> controls{};
    // What the controls show, as last drawn.
    calc::WindowView drawn;
    bool placedWithFrame = false;
};
