// The window on a high-density screen, run with QT_SCALE_FACTOR=2: the whole layout doubles in
// device pixels, texts and the schematic are drawn at that density rather than enlarged, and
// the labels still keep clear of each other.

#include <QtTest>
#include <cmath>

#include "layout_checks.h"
#include "window_driver.h"
#include "window_test.h"

using driver::find;

namespace {

// Device pixels per logical pixel.
constexpr int density = 2;

// Enlarged by repeating each pixel, a picture is made of uniform 2×2 blocks only; drawn at the
// density, its edges cut through many blocks.
int blocksNotUniform(const QImage& image) {
    int count = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            count += image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                     image.pixel(x + 1, y + 1) != corner;
        }
    }
    return count;
}

// The sum of the squared steps in grey between neighbouring pixels. Enlarged smoothly, an edge
// spreads over twice as many device pixels, in steps half as high: the sum halves or less.
double stepEnergy(const QImage& image) {
    double energy = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            if (x + 1 < image.width()) {
                energy += std::pow(qGray(image.pixel(x + 1, y)) - grey, 2);
            }
            if (y + 1 < image.height()) {
                energy += std::pow(qGray(image.pixel(x, y + 1)) - grey, 2);
            }
        }
    }
    return energy;
}

// Why the control's picture is not drawn at the density, or nothing when it is. It is compared
// with the control drawn at one device pixel per logical pixel and enlarged smoothly. Drawn at
// the density, the controls here have 2.1 to 5.6 times its step energy, and a sixth to a half
// as many blocks that are not uniform; the limits, 1.5 times and a tenth, leave room for other
// fonts and styles.
QString blurred(QWidget* control) {
    const QPixmap grabbed = control->grab();
    if (grabbed.devicePixelRatio() != density || grabbed.size() != control->size() * density) {
        return QString("grabbed at %1 x %2 with a ratio of %3")
            .arg(grabbed.width())
            .arg(grabbed.height())
            .arg(grabbed.devicePixelRatio());
    }
    const QImage sharp = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    QImage single(control->size(), QImage::Format_RGB32);
    single.fill(control->palette().color(QPalette::Window));
    control->render(&single);
    const QImage enlarged =
        single.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (blocksNotUniform(sharp) * 10 < blocksNotUniform(enlarged) || blocksNotUniform(sharp) == 0) {
        return QString("only %1 of its 2 x 2 blocks are not uniform").arg(blocksNotUniform(sharp));
    }
    const double energyRatio = stepEnergy(sharp) / stepEnergy(enlarged);
    if (energyRatio < 1.5) {
        return QString("its edges are as soft as enlarged ones (step energy ratio %1)")
            .arg(energyRatio);
    }
    return {};
}

}  // namespace

class HighDensityTest : public WindowTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(qgetenv("QT_SCALE_FACTOR") == QByteArray::number(density),
                 "run this test with QT_SCALE_FACTOR=2");
    }

    void windowDoublesInDevicePixels() {
        QCOMPARE(window->size(), QSize(792, 566));
        QCOMPARE(window->devicePixelRatio(), density);
        const QPixmap picture = window->grab();
        QCOMPARE(picture.size(), QSize(1584, 1132));
        QCOMPARE(picture.devicePixelRatio(), density);
        // Each control stands at twice its place, drawn as it draws itself.
        for (const char* name : {"Image1", "PageControl1", "Label5"}) {
            QWidget* control = find(*window, name);
            const QRect place(control->pos() * density, control->size() * density);
            QVERIFY2(picture.toImage().copy(place) ==
                         control->grab().toImage().convertToFormat(picture.toImage().format()),
                     name);
        }
    }

    // The schematic, every label, the boxes, the tabs and the spinners of both pages.
    void everythingIsDrawnAtTheDensity() {
        for (const int page : {0, 1}) {
            driver::showPage(*window, page);
            QWidgetList controls{find(*window, "Image1"),
                                 find<PageControl>(*window, "PageControl1")->tabBar()};
            for (QLabel* label : window->findChildren<QLabel*>()) {
                controls << label;
            }
            for (EntryBox* box : window->findChildren<EntryBox*>()) {
                controls << box;
            }
            for (Spinner* spinner : window->findChildren<Spinner*>()) {
                controls << spinner;
            }
            for (QWidget* control : controls) {
                if (control->isVisible()) {
                    const QString why = blurred(control);
                    QVERIFY2(why.isEmpty(), qPrintable(control->objectName() + ": " + why));
                }
            }
        }
    }

    void noLabelRunsIntoAnother() { layout::checkNoLabelRunsIntoAnotherAnywhere(*window); }
};

QTEST_MAIN(HighDensityTest)
#include "high_density_test.moc"
