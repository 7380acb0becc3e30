#pragma once

#include <QComboBox>
#include <QStringList>

#include "ui/wheel_notches.h"

// A drop-down list with an edit field that reports one selected entry, or none, and raises
// `changed` only for what the user does: picking an entry, stepping to one or editing the text.
// While the user types, the selected entry is the one whose text equals the typed text, blanks
// at either end aside, so typing "47" selects " 47".
class EntryBox : public QComboBox {
    Q_OBJECT

public:
    explicit EntryBox(QWidget* parent = nullptr);

    // Fills the list with entries of the given height in pixels and shows the start text with
    // no entry selected.
    void setEntries(const QStringList& texts, int entryHeight, const QString& startText);

    int selectedIndex() const { return selected; }

    // Selects an entry and shows its text, without raising `changed`.
    void selectIndex(int index);

    // The entry whose value the results stand for. Up, Down and the wheel step from it to its
    // neighbour, and the list opens on it, whatever has been typed since.
    void setEntryInForce(int index) { entryInForce = index; }

    void showPopup() override;
    // Whether the list is open. Unlike view()->isVisible(), builds no popup to find out.
    bool listIsOpen() const;

signals:
    void changed();
    // The keyboard focus left the box for another control (not for its own list).
    void exited();

protected:
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void userPicked(int index);
    void userEdited(const QString& text);
    void stepFromEntryInForce(int entries);

    int selected = -1;
    int entryInForce = -1;
    bool popupBuilt = false;
    WheelNotches wheel;
};
