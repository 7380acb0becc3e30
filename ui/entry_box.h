#pragma once

#include <QComboBox>
#include <QStringList>

#include "calc/window_model.h"
#include "ui/wheel_notches.h"

// A drop-down list with an edit field. It decides nothing: it tells the window what the user does
// to it (an entry picked from the list, the field's text edited, a step by a key or the wheel,
// the focus gone) and shows what the window answers: the field's text, the entry selected, the
// entry the list opens on.
class EntryBox : public QComboBox {
    Q_OBJECT

public:
    explicit EntryBox(QWidget* parent = nullptr);

    // Fills the list with entries of the given height in pixels.
    void setEntries(const QStringList& texts, int entryHeight);

    // Shows what the window's view gives it. Raises nothing.
    void draw(const calc::ControlView& view);
    // The entry selected, -1 for none, as last shown.
    int selectedIndex() const { return m_selected; }

    void showPopup() override;
    // Whether the list is open. Unlike view()->isVisible(), builds no popup to find out.
    bool listIsOpen() const;

signals:
    void picked(int entry);
    void edited(const QString& text);
    // A number of entries down the list, up when negative: Up, Down, Page Up, Page Down, a notch
    // of the wheel.
    void stepped(int entries);
    // The keyboard focus left the box for another control (not for its own list).
    void exited();

protected:
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // As last shown.
    int m_selected = -1;
    int m_entryInForce = -1;
    bool popupBuilt = false;
    WheelNotches wheel;
};
