#pragma once

#include <QTabWidget>

// Pages whose tabs are push buttons of one fixed width, side by side on one row a fixed gap apart,
// with no frame around the pages.
class PageControl : public QTabWidget {
    Q_OBJECT

public:
    PageControl(int tabWidth, int tabGap, QWidget* parent = nullptr);

    // Adds a page whose tab shows the caption; screen readers call the tab by its name.
    void addPage(QWidget* page, const QString& caption, const QString& name);

private:
    void forgetPagesBehind();
};
