#pragma once

#include <QSvgRenderer>
#include <QWidget>

// A picture drawn from a vector source at the widget's size, sharp at any screen density.
class SvgPicture : public QWidget {
    Q_OBJECT

public:
    explicit SvgPicture(const QString& source, QWidget* parent = nullptr);

    QSize sizeHint() const override { return renderer.defaultSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer renderer;
};
