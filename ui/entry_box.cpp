#include "ui/entry_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSize>
#include <QWheelEvent>
#include <cstdlib>

#include "ui/core_text.h"
#include "ui/focus_ring.h"

EntryBox::EntryBox(QWidget* parent) : QComboBox(parent) {
    // An edit field makes the box editable. Unlike setEditable(true), which builds the list's
    // popup too, this leaves the popup to its first opening: the box stands on a page that is not
    // in front at start, and the popup would cost some 0.3 MiB before the user ever opens it.
    setLineEdit(new QLineEdit(this));
    // Inline completion would select an entry the user never chose, and Enter must not add
    // the typed text to the list.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // Qt picks the entry whose text equals the edit field's once editing ends (Enter, or the
    // focus leaving); here leaving a box is the window's to answer, and Enter does nothing.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, &EntryBox::picked);
    connect(lineEdit(), &QLineEdit::textEdited, this, &EntryBox::edited);
}

void EntryBox::setEntries(const QStringList& texts, int entryHeight) {
    const QSignalBlocker blocker(this);
    clear();
    addItems(texts);
    for (int i = 0; i < count(); ++i) {
        setItemData(i, QSize(0, entryHeight), Qt::SizeHintRole);
    }
    setCurrentIndex(-1);
}

// The field shows the view's text. Where it is the selected entry's own, the list's current item
// is that entry, as a pick leaves it; while the user types, the list is left as it was.
void EntryBox::draw(const calc::ControlView& view) {
    const QSignalBlocker blocker(this);
    const QString text = qt(view.text.value_or(""));
    m_selected = view.value.value_or(-1);
    m_entryInForce = view.entryInForce.value_or(-1);
    if (m_selected >= 0 && itemText(m_selected) == text && currentIndex() != m_selected) {
        setCurrentIndex(m_selected);
    }
    if (lineEdit()->text() != text) {
        setEditText(text);
    }
    setAccessibleDescription(qt(view.description.value_or("")));
}

// The list's popup is a window of its own, a child of the box.
bool EntryBox::listIsOpen() const {
    for (const QWidget* widget = QApplication::activePopupWidget(); widget != nullptr;
         widget = widget->parentWidget()) {
        if (widget == this) {
            return true;
        }
    }
    return false;
}

// The list opens on the entry in force; what the user typed stays in the field until an entry
// is picked.
void EntryBox::showPopup() {
    popupBuilt = true;
    QComboBox::showPopup();
    if (m_entryInForce >= 0) {
        const QModelIndex entry = model()->index(m_entryInForce, modelColumn(), rootModelIndex());
        view()->setCurrentIndex(entry);
        view()->scrollTo(entry);
    }
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    // Alt+Down opens the list and Ctrl with an arrow belongs to the edit field, as in any box.
    const bool plain = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            if (plain) {
                emit stepped(-1);
                return;
            }
            break;
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            if (plain) {
                emit stepped(1);
                return;
            }
            break;
        default:
            break;
    }
    QComboBox::keyPressEvent(event);
}

// One entry a notch, up the list for a turn away from the user, as the Up key.
void EntryBox::wheelEvent(QWheelEvent* event) {
    if (!listIsOpen()) {
        const int notches = wheel.add(event->angleDelta());
        for (int i = std::abs(notches); i > 0; --i) {
            emit stepped(notches > 0 ? -1 : 1);
        }
    }
    event->accept();
}

// Qt builds the list's popup to hand it a new style, font or palette. Until the list first
// opens there is no popup to hand them to: it takes them as it is built.
void EntryBox::changeEvent(QEvent* event) {
    const bool forThePopup = event->type() == QEvent::StyleChange ||
                             event->type() == QEvent::FontChange ||
                             event->type() == QEvent::PaletteChange;
    if (forThePopup && !popupBuilt) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void EntryBox::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    if (hasFocus() && focusCameByKeyboard(*this)) {
        QPainter painter(this);
        drawFocusRing(painter, rect());
    }
}

void EntryBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Opening the list, which takes the focus while it is open, or another window becoming
    // active, does not leave the box.
    const bool toOwnList = event->reason() == Qt::PopupFocusReason || listIsOpen();
    if (!toOwnList && event->reason() != Qt::ActiveWindowFocusReason) {
        emit exited();
    }
}
