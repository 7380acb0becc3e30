#include "ui/accessible/structure_accessible.h"

#include <QAccessibleWidget>
#include <QFrame>

#include "ui/accessible/accessible_factory.h"
#include "ui/main_window.h"

namespace {

class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(MainWindow* window)
        : QAccessibleWidget(window, QAccessible::Window) {}
};

class BevelAccessible : public QAccessibleWidget {
public:
    explicit BevelAccessible(QFrame* bevel) : QAccessibleWidget(bevel, QAccessible::Client) {}
};

}  // namespace

QAccessibleInterface* windowAccessible(const QString& className, QObject* object) {
    return createAccessible<MainWindow, WindowAccessible>(className, object);
}

// Qt asks with each class name of a widget's, most derived first: only a bare QFrame is asked
// as a QFrame before Qt's own factory has answered.
QAccessibleInterface* bevelAccessible(const QString& className, QObject* object) {
    return createAccessible<QFrame, BevelAccessible>(className, object);
}
