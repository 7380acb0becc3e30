#include "ui/entry_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSize>
#include <QWheelEvent>
#include <cstdlib>

#include "ui/accessible_factory.h"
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
    if (!popupBuilt) {
        popupBuilt = true;
        // Builds the popup and hands it what the box has taken since it was made.
        for (const QEvent::Type change :
             {QEvent::StyleChange, QEvent::FontChange, QEvent::PaletteChange}) {
            QEvent event(change);
            QComboBox::changeEvent(&event);
        }
    }
    QComboBox::showPopup();
    if (entryInForce >= 0) {
        const QModelIndex entry = model()->index(entryInForce, modelColumn(), rootModelIndex());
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
                stepFromEntryInForce(-1);
                return;
            }
            break;
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            if (plain) {
                stepFromEntryInForce(1);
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
            stepFromEntryInForce(notches > 0 ? -1 : 1);
        }
    }
    event->accept();
}

// A step is a pick of the neighbouring entry; past either end of the list nothing happens.
void EntryBox::stepFromEntryInForce(int entries) {
    const int next = entryInForce + entries;
    if (entryInForce < 0 || next < 0 || next >= count()) {
        return;
    }
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(next);
    }
    userPicked(next);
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

// Screen readers name the box after its label, the label whose buddy it is, and read the text of
// its field as its value. (Qt's own interface names an editable box by its text on Linux, so
// that a user would hear " 10" rather than what the box is for.) The list and the field are its
// children, as in Qt's.
class EntryBoxAccessible : public QAccessibleWidget {
public:
    explicit EntryBoxAccessible(EntryBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    int childCount() const override { return 2; }

    QAccessibleInterface* child(int index) const override {
        switch (index) {
            case 0:
                return QAccessible::queryAccessibleInterface(box()->view());
            case 1:
                return QAccessible::queryAccessibleInterface(box()->lineEdit());
            default:
                return nullptr;
        }
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child->object() == box()->view()) {
            return 0;
        }
        return child->object() == box()->lineEdit() ? 1 : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QLineEdit* field = box()->lineEdit();
        const QRect onScreen(field->mapToGlobal(QPoint(0, 0)), field->size());
        return onScreen.contains(x, y) ? child(1) : nullptr;
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) {
            return box()->lineEdit()->text();
        }
        return QAccessibleWidget::text(type);
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& actionName) override {
        if (actionName != showMenuAction() && actionName != pressAction()) {
            return;
        }
        if (box()->listIsOpen()) {
            box()->hidePopup();
        } else {
            box()->showPopup();
        }
    }

private:
    EntryBox* box() const { return static_cast<EntryBox*>(widget()); }
};

namespace {

void installEntryBoxAccessible() {
    QAccessible::installFactory(createAccessible<EntryBox, EntryBoxAccessible>);
}

}  // namespace

// Registered as the application starts, so that no window has to remember it.
Q_COREAPP_STARTUP_FUNCTION(installEntryBoxAccessible)
