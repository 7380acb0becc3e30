#include "ui/accessible/spinner_accessible.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <algorithm>
#include <cstdlib>

#include "ui/accessible/accessible_factory.h"
#include "ui/spinner.h"

namespace {

// Screen readers see a spin box whose value is the position.
class SpinnerAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinnerAccessible(Spinner* spinner)
        : QAccessibleWidget(spinner, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value) {
            return QString::number(spinner()->position());
        }
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return spinner()->position(); }
    QVariant minimumValue() const override { return spinner()->minimum(); }
    QVariant maximumValue() const override { return spinner()->maximum(); }
    QVariant minimumStepSize() const override { return 1; }

    // A value set through assistive technology is the user's own change, so it is walked one
    // step at a time, each a step the window's model answers. The walk is bounded by the
    // distance, since the model may move the position itself in answer to a step.
    void setCurrentValue(const QVariant& value) override {
        Spinner* const control = spinner();
        const int target = std::clamp(value.toInt(), control->minimum(), control->maximum());
        const bool up = target > control->position();
        for (int steps = std::abs(target - control->position()); steps > 0; --steps) {
            up ? control->stepUp() : control->stepDown();
        }
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }

    void doAction(const QString& actionName) override {
        if (actionName == increaseAction()) {
            spinner()->stepUp();
        } else if (actionName == decreaseAction()) {
            spinner()->stepDown();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }

private:
    Spinner* spinner() const { return static_cast<Spinner*>(widget()); }
};

}  // namespace

QAccessibleInterface* spinnerAccessible(const QString& className, QObject* object) {
    return createAccessible<Spinner, SpinnerAccessible>(className, object);
}
