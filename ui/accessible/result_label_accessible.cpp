#include "ui/accessible/result_label_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

#include "ui/accessible/accessible_factory.h"
#include "ui/result_label.h"

namespace {

// Qt's own interface for a label names it by its text, or by its accessible name alone, which
// would hide the result: here the name says what the result is and the text interface holds it.
// A read-only text field rather than a label: screen readers read a label by its name alone,
// a field by its name and its text, as R1 must be read once the focus is on it.
class ResultLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ResultLabelAccessible(ResultLabel* label)
        : QAccessibleWidget(label, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) {
            return shown();
        }
        return QAccessibleWidget::text(type);
    }

    QString text(int startOffset, int endOffset) const override {
        if (startOffset < 0 || endOffset < startOffset) {
            return {};
        }
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }

    // Each character's box on the screen, from the font's advances along the one line.
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount()) {
            return {};
        }
        const QFontMetrics metrics = label()->fontMetrics();
        const QRect contents = label()->contentsRect();
        const int x = contents.left() + metrics.horizontalAdvance(shown().left(offset));
        const QRect box(x, contents.top(), metrics.horizontalAdvance(shown().at(offset)),
                        metrics.height());
        return box.translated(label()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point)) {
                return offset;
            }
        }
        return -1;
    }

    // Read-only text without a cursor or a selection.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    // One run of the default attributes over the whole text: Orca, which splits what it reads
    // by these runs, dropped the last character of an empty one.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    ResultLabel* label() const { return static_cast<ResultLabel*>(widget()); }
    QString shown() const { return label()->text(); }
};

}  // namespace

QAccessibleInterface* resultLabelAccessible(const QString& className, QObject* object) {
    return createAccessible<ResultLabel, ResultLabelAccessible>(className, object);
}
