#include "ui/page_control.h"

#include <QAccessible>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

#include "ui/focus_ring.h"

namespace {

class ButtonTabBar : public QTabBar {
public:
    ButtonTabBar(int tabWidth, int tabGap, QWidget* parent)
        : QTabBar(parent), tabWidth(tabWidth), tabGap(tabGap) {
        setDrawBase(false);
        setExpanding(false);
        setUsesScrollButtons(false);
        // A click on a tab takes the focus, as a click on a push button does. Otherwise the
        // focus, had it been on the page that goes, would move into the page that comes, and
        // leave a box the user never entered.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    QSize tabSizeHint(int index) const override {
        // The gap keeps two neighbouring buttons apart.
        const int gap = index + 1 < count() ? tabGap : 0;
        return {tabWidth + gap, fontMetrics().height() + 2 * textMargin};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab tab;
            initStyleOption(&tab, i);
            QStyleOptionButton button;
            button.initFrom(this);
            button.rect = QRect(tab.rect.topLeft(), QSize(tabWidth, tab.rect.height()));
            button.text = tab.text;
            // The focus gets a ring of its own, below.
            button.state = tab.state & (QStyle::State_Enabled | QStyle::State_MouseOver);
            button.state |= tab.state & QStyle::State_Selected
                                ? QStyle::State_Sunken | QStyle::State_On
                                : QStyle::State_Raised;
            painter.drawControl(QStyle::CE_PushButton, button);
            // The arrow keys switch pages from the tabs: the focus is on the tab of the page in
            // front.
            if (i == currentIndex() && hasFocus() && focusCameByKeyboard(*this)) {
                drawFocusRing(painter, button.rect);
            }
        }
    }

private:
    static constexpr int textMargin = 5;
    int tabWidth;
    int tabGap;
};

}  // namespace

PageControl::PageControl(int tabWidth, int tabGap, QWidget* parent) : QTabWidget(parent) {
    setTabBar(new ButtonTabBar(tabWidth, tabGap, this));
    setDocumentMode(true);
    connect(this, &QTabWidget::currentChanged, this, &PageControl::forgetPagesBehind);
}

void PageControl::addPage(QWidget* page, const QString& caption, const QString& name) {
    tabBar()->setAccessibleTabName(addTab(page, caption), name);
}

// Qt tells screen readers that a page and what is on it shows or hides, but never that they are
// visible again, and AT-SPI clients keep the visibility they first read: a control first met
// while its page was behind would stay invisible to them, out of Orca's review of the window.
// The accessible interfaces of the pages that go behind are dropped, so that they come back as
// new objects, under new ids, read afresh. While behind, a page is out of screen readers' reach
// (the page stack's interface holds the page in front alone).
void PageControl::forgetPagesBehind() {
    for (int i = 0; i < count(); ++i) {
        if (i == currentIndex()) {
            continue;
        }
        QList<QWidget*> forgotten = widget(i)->findChildren<QWidget*>();
        forgotten.prepend(widget(i));
        for (QWidget* control : forgotten) {
            QAccessible::deleteAccessibleInterface(
                QAccessible::uniqueId(QAccessible::queryAccessibleInterface(control)));
        }
    }
}
