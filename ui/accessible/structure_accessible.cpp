/*
 * Tells screen readers what role the window, its bevels, decorative labels, pictures and page
 * stack play. The interface classes pass a fixed role to QAccessibleWidget, and two of them also
 * override what it reports. The factories pair a widget type with its interface class through
 * createAccessible. The interfaces hold no state: answers are read from the widget at the time of
 * the call.
 */
#include "ui/accessible/structure_accessible.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QStackedWidget>

#include "ui/accessible/accessible_factory.h"
#include "ui/decorative_label.h"
#include "ui/main_window.h"
#include "ui/page_control.h"
#include "ui/svg_picture.h"

namespace {

class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(MainWindow* window)
        : QAccessibleWidget(window, QAccessible::Window) {}
};

// Client is the role that reaches Orca as a filler.
class BevelAccessible : public QAccessibleWidget {
public:
    explicit BevelAccessible(QFrame* bevel) : QAccessibleWidget(bevel, QAccessible::Client) {}
};

class DecorativeLabelAccessible : public QAccessibleWidget {
public:
    explicit DecorativeLabelAccessible(DecorativeLabel* label)
        : QAccessibleWidget(label, QAccessible::Client) {}

    // The kind of text asked for is ignored, so name, value and description all come back empty
    // and the sign on the label is never offered.
    QString text(QAccessible::Text) const override { return {}; }
};

class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(SvgPicture* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic) {}
};

class PageStackAccessible : public QAccessibleWidget {
public:
    explicit PageStackAccessible(QStackedWidget* stack)
        : QAccessibleWidget(stack, QAccessible::Client) {}

    // This must agree with child and indexOfChild: with three pages and the second in front, the
    // count is 1, child(0) is the second page and child(1) is null.
    int childCount() const override { return stack()->currentWidget() != nullptr ? 1 : 0; }

    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(stack()->currentWidget())
                          : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const QObject* page = child->object();
        // An empty stack has a null current widget, so without the null test an interface that has
        // lost its object would match it and get index 0.
        return page != nullptr && page == stack()->currentWidget() ? 0 : -1;
    }

private:
    QStackedWidget* stack() const { return static_cast<QStackedWidget*>(widget()); }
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

QAccessibleInterface* pageStackAccessible(const QString& className, QObject* object) {
    // Other widgets may hold a QStackedWidget too; for a stack whose parent is no PageControl,
    // null leaves the answer to the next factory.
    if (qobject_cast<const PageControl*>(object->parent()) == nullptr) {
        return nullptr;
    }
    return createAccessible<QStackedWidget, PageStackAccessible>(className, object);
}

QAccessibleInterface* pictureAccessible(const QString& className, QObject* object) {
    return createAccessible<SvgPicture, PictureAccessible>(className, object);
}

QAccessibleInterface* decorativeLabelAccessible(const QString& className, QObject* object) {
    return createAccessible<DecorativeLabel, DecorativeLabelAccessible>(className, object);
}
