#include "ui/entry_box.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSize>
#include <QWheelEvent>

EntryBox::EntryBox(QWidget* parent) : QComboBox(parent) {
    // Also builds the list now rather than at its first opening, which would take over a frame.
    setEditable(true);
    // Inline completion would select an entry the user never chose, and Enter must not add
    // the typed text to the list.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // Qt picks the entry whose text equals the edit field's once editing ends (Enter, or the
    // focus leaving); here leaving a box raises no change, and Enter does nothing.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, &EntryBox::userPicked);
    connect(lineEdit(), &QLineEdit::textEdited, this, &EntryBox::userEdited);
}

void EntryBox::setEntries(const QStringList& texts, int entryHeight, const QString& startText) {
    const QSignalBlocker blocker(this);
    clear();
    addItems(texts);
    for (int i = 0; i < count(); ++i) {
        setItemData(i, QSize(0, entryHeight), Qt::SizeHintRole);
    }
    setCurrentIndex(-1);
    setEditText(startText);
    selected = -1;
}

void EntryBox::selectIndex(int index) {
    const QSignalBlocker blocker(this);
    setCurrentIndex(index);
    selected = currentIndex();
}

void EntryBox::showPopup() {
    moveFromSelectedEntry();
    QComboBox::showPopup();
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            moveFromSelectedEntry();
            break;
        default:
            break;
    }
    QComboBox::keyPressEvent(event);
}

void EntryBox::wheelEvent(QWheelEvent* event) {
    moveFromSelectedEntry();
    QComboBox::wheelEvent(event);
}

// Typing selects an entry without making it Qt's current one, which would rewrite the text
// under the user's fingers. The arrow keys, the wheel and the list step from the current entry,
// so it catches up with the selected one first, shown whole.
void EntryBox::moveFromSelectedEntry() {
    if (selected >= 0 && (selected != currentIndex() || currentText() != itemText(selected))) {
        const QSignalBlocker blocker(this);
        setCurrentIndex(selected);
    }
}

void EntryBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Opening the list, which takes the focus while it is open, or another window becoming
    // active, does not leave the box.
    const bool toOwnList = event->reason() == Qt::PopupFocusReason || view()->isVisible();
    if (!toOwnList && event->reason() != Qt::ActiveWindowFocusReason) {
        emit exited();
    }
}

void EntryBox::userPicked(int index) {
    selected = index;
    emit changed();
}

void EntryBox::userEdited(const QString& text) {
    const QString typed = text.trimmed();
    selected = -1;
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).trimmed() == typed) {
            selected = i;
            break;
        }
    }
    emit changed();
}
