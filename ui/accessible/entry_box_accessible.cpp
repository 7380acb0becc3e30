#include "ui/accessible/entry_box_accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "ui/accessible/accessible_factory.h"
#include "ui/entry_box.h"

namespace {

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

}  // namespace

QAccessibleInterface* entryBoxAccessible(const QString& className, QObject* object) {
    return createAccessible<EntryBox, EntryBoxAccessible>(className, object);
}
