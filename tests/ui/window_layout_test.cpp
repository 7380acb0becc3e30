// The window as it opens: its settings, every control's place, text, font and colour, and
// what is actually rendered. The places and sizes written here restate the window's form
// (calc/window_form.cpp) on purpose: the window is laid out to the pixel, and those exact pixels
// are what this test guards.

#include <QFontInfo>
#include <QFrame>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

#include "contrast.h"
#include "layout_checks.h"
#include "ui/svg_picture.h"
#include "window_driver.h"
#include "window_test.h"

using driver::find;

namespace {

// The default text colour of a row in controls_data(). The two result labels, USORTIE and RES2,
// pass navy instead.
const QColor black(Qt::black);
const QColor navy(0x00, 0x00, 0x80);

}  // namespace

// Each slot, and each row of a data-driven slot, runs on a window of its own, because Qt Test
// calls the fixture's init() and cleanup() around every one of them. A test may therefore change
// the page or the focus without restoring it. The slots ending in _data fill the table for the
// slot of the same name, and their row names are the object names by which the controls are looked
// up.
class WindowLayoutTest : public WindowTest {
    Q_OBJECT

private slots:
    void windowSettings() {
        QCOMPARE(window->objectName(), "Form1");
        QCOMPARE(window->windowTitle(), "Pelisande");
        QCOMPARE(window->size(), QSize(792, 566));
        // Minimum and maximum equal to the size keep the window from being resized, so the fixed
        // places in controls_data() hold for as long as it is open.
        QCOMPARE(window->minimumSize(), QSize(792, 566));
        QCOMPARE(window->maximumSize(), QSize(792, 566));
        // A title bar with the system menu and the close box only.
        QCOMPARE(window->windowFlags(), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        QVERIFY(!window->isMaximized());
        QVERIFY(!window->isMinimized());
        // The frame counts with its title bar, and it is centred on the whole screen, not on the
        // area that panels leave free.
        QCOMPARE(window->frameGeometry().center(), window->screen()->geometry().center());
        // QFontInfo tells which font was really matched, where QFont would only repeat what was
        // asked for. On a machine without this family the test fails here instead of at some
        // label's size.
        QCOMPARE(QFontInfo(window->font()).family(), "Liberation Sans");
        QCOMPARE(QFontInfo(window->font()).pixelSize(), 11);
    }

    void icon() {
        const QIcon icon = window->windowIcon();
        QVERIFY(!icon.isNull());
        // Both sizes are checked because an icon may hold a separate picture for each. QIcon can
        // return a smaller pixmap than requested, which the size comparison catches before pixels
        // are read. Two opposite corners must be fully transparent, so the picture has no filled
        // square behind it.
        for (const int size : {32, 256}) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(size - 1, size - 1)), 0);
            int yellow = 0;
            int dark = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Each condition adds 1 or 0. Only opaque pixels count, which leaves out the
                    // half-transparent ones of smoothed edges.
                    yellow += c.alpha() == 255 && c.red() > 200 && c.green() > 160 && c.blue() < 80;
                    dark += c.alpha() == 255 && c.lightness() < 40;
                }
            }
            // The limits grow with the area, in whole numbers: at 32 px more than 1024 / 50 = 20
            // yellow and 1024 / 6 = 170 dark pixels, at 256 px more than 1310 and 10922.
            QVERIFY2(yellow > size * size / 50, "yellow pins");
            QVERIFY2(dark > size * size / 6, "black body");
        }
    }

    // One row for each control, named by its object name. Places are relative to the parent, so
    // those on OngletF and OngletC count from the corner of the page, not of the window.
    void controls_data() {
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");  // width and height 0: a label sizes to its text
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");  // 0: the control shows no text
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");

        // The defaults describe a control without text, such as a bevel or a spinner. The text
        // goes through fromUtf8 because the captions contain accented letters.
        const auto row = [](const char* name, const char* parent, const char* kind, QRect geometry,
                            const char* text = "", int pixelSize = 0, bool bold = false,
                            bool italic = false, QColor colour = black) {
            QTest::newRow(name) << QString(parent) << QString(kind) << geometry
                                << QString::fromUtf8(text) << pixelSize << bold << italic << colour;
        };
        // The part before the colon is the class to check, the part after it the look of the
        // frame; controls() splits them again.
        const char* lowered = "QFrame:lowered";
        const char* raised = "QFrame:raised";
        row("Bevel7", "Form1", lowered, {207, 12, 385, 41});
        row("Label5", "Form1", "QLabel", {224, 20, 0, 0}, "ALIMENTATION VARIABLE A LM317", 19,
            true);
        row("Label11", "Form1", "QLabel", {676, 540, 0, 0}, "Calcul de LM317", 11);
        row("Image1", "Form1", "SvgPicture", {33, 68, 717, 237});
        row("Label3", "Form1", "QLabel", {12, 540, 0, 0}, "ZORVENT " ZORVENT_VERSION, 11);
        // The empty text is not compared, since controls() reads text only from labels and boxes.
        // The font columns do apply, and are checked on the control itself.
        row("PageControl1", "Form1", "PageControl", {15, 328, 767, 185}, "", 24, true, true);

        row("Bevel1", "OngletF", raised, {487, 92, 142, 37});
        row("USORTIE", "OngletF", "QLabel", {495, 96, 0, 0}, "1,31 V", 24, true, false, navy);
        row("Label4", "OngletF", "QLabel", {59, 100, 0, 0},
            "- TENSION DE SORTIE OBTENUE PAR CALCULS :", 16, true);
        row("Label1", "OngletF", "QLabel", {43, 44, 0, 0},
            "- Sélectionnez la valeur de la résistance R1 en ohms :", 16, true);
        row("Label2", "OngletF", "QLabel", {637, 40, 0, 0}, "=", 19, true);
        row("RES", "OngletF", "QLabel", {657, 40, 0, 0}, "10", 16, true);
        row("Label7", "OngletF", "QLabel", {549, 24, 0, 0}, "Multiplicateur", 13);
        row("Label8", "OngletF", "QLabel", {497, 24, 0, 0}, "Base", 13);
        // The leading blank belongs to the text, as it does in the entries that
        // listsHoldTheTables() expects.
        row("RBASE1", "OngletF", "EntryBox", {489, 40, 53, 24}, " 10", 13, true);
        row("RMULT1", "OngletF", "EntryBox", {549, 40, 81, 24}, " x 1", 13, true);

        row("Bevel3", "OngletC", raised, {512, 92, 176, 37});
        row("Bevel8", "OngletC", lowered, {512, 16, 177, 57});
        row("Label26", "OngletC", "QLabel", {3, 40, 0, 0},
            "- Sélectionnez la tension de sortie voulue (de 1,26 à 29,99 V):", 16, true);
        row("FR22", "OngletC", "QLabel", {523, 20, 0, 0}, "0", 16, true);
        row("FR21", "OngletC", "QLabel", {543, 20, 0, 0}, "5", 16, true);
        row("Label33", "OngletC", "QLabel", {559, 20, 0, 0}, ",", 19, true);
        row("FR2A", "OngletC", "QLabel", {571, 20, 0, 0}, "0", 16, true);
        row("FR2B", "OngletC", "QLabel", {591, 20, 0, 0}, "0", 16, true);
        row("Label36", "OngletC", "QLabel", {619, 20, 0, 0}, "Volts", 16, true);
        row("Label10", "OngletC", "QLabel", {123, 104, 0, 0},
            "- RESISTANCE R1 OBTENUE PAR CALCULS :", 16, true);
        row("RES2", "OngletC", "QLabel", {519, 96, 0, 0}, "660,0 ohms", 24, true, false, navy);
        row("FF21", "OngletC", "Spinner", {540, 40, 16, 28});
        row("FF22", "OngletC", "Spinner", {520, 40, 16, 29});
        row("FF2A", "OngletC", "Spinner", {568, 40, 16, 28});
        row("FF2B", "OngletC", "Spinner", {588, 40, 16, 28});
    }

    void controls() {
        QFETCH(QString, parentName);
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);

        QWidget* control = find(*window, QTest::currentDataTag());
        QCOMPARE(control->parentWidget()->objectName(), parentName);
        const QStringList kindAndLook = kind.split(':');
        // inherits() also accepts a class derived from the one named. On failure the message gives
        // the control's actual class.
        QVERIFY2(control->inherits(qPrintable(kindAndLook[0])), control->metaObject()->className());
        QCOMPARE(control->pos(), geometry.topLeft());

        // A label's size depends on the rendered font, so its row leaves width and height at 0 and
        // the label is held to its own size hint. Every other control must have exactly the size
        // of its row.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(label->palette().color(QPalette::WindowText), colour);
            QVERIFY(label->autoFillBackground());
            QVERIFY(!label->wordWrap());
            QVERIFY(label->alignment() & Qt::AlignLeft);
            // Sized to the text as it is rendered.
            QCOMPARE(label->size(), label->sizeHint());
        } else {
            QCOMPARE(control->size(), geometry.size());
        }
        // QLabel derives from QFrame, so the cast succeeds for labels too. The test for a second
        // part keeps them out, and also guards the reading of kindAndLook[1] below.
        if (auto* bevel = qobject_cast<QFrame*>(control); bevel && kindAndLook.size() > 1) {
            QCOMPARE(bevel->frameShape(), QFrame::Box);
            QCOMPARE(bevel->frameShadow(),
                     kindAndLook[1] == "raised" ? QFrame::Raised : QFrame::Sunken);
        }
        if (auto* box = qobject_cast<EntryBox*>(control)) {
            QCOMPARE(box->currentText(), text);
            // The box opens with a text in its field but no entry chosen: RBASE1 shows " 10",
            // which is also its first entry, and yet both indexes are -1.
            QCOMPARE(box->selectedIndex(), -1);
            QCOMPARE(box->currentIndex(), -1);
            QCOMPARE(box->palette().color(QPalette::Text), colour);
            QCOMPARE(box->cursor().shape(), Qt::PointingHandCursor);
        }
        if (qobject_cast<Spinner*>(control) != nullptr) {
            QCOMPARE(control->cursor().shape(), Qt::PointingHandCursor);
        }

        // Bevels, the picture and the spinners end here, having no font to check.
        if (pixelSize == 0) {
            return;
        }
        // The font as rendered, in the edit field for a box.
        auto* box = qobject_cast<EntryBox*>(control);
        const QFontInfo font(box != nullptr ? box->lineEdit()->font() : control->font());
        QCOMPARE(font.family(), "Liberation Sans");
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.italic(), italic);
    }

    void listsHoldTheTables() {
        // Collects the entries in order. One of the wrong height, or without a size hint, adds an
        // extra text after itself, so the list no longer matches and the failure shows where: "
        // 10", " 11", "(not 16 px high)", " 12" would point at the second entry.
        const auto entries = [](const EntryBox* box) {
            QStringList texts;
            for (int i = 0; i < box->count(); ++i) {
                texts << box->itemText(i);
                if (box->itemData(i, Qt::SizeHintRole).toSize().height() != 16) {
                    texts << "(not 16 px high)";
                }
            }
            return texts;
        };
        // Written out rather than read from the program's tables: the independent check that the
        // base list is the E24 series.
        QCOMPARE(entries(find<EntryBox>(*window, "RBASE1")),
                 QStringList({" 10", " 11", " 12", " 13", " 15", " 16", " 18", " 20",
                              " 22", " 24", " 27", " 30", " 33", " 36", " 39", " 43",
                              " 47", " 51", " 56", " 62", " 68", " 75", " 82", " 91"}));
        QCOMPARE(entries(find<EntryBox>(*window, "RMULT1")),
                 QStringList({" x 1", " x 10", " x 100"}));
    }

    // The positions are the digits of the voltage dialled at the start: 0, 5, 0 and 0 give 05,00
    // V, as the labels FR22, FR21, FR2A and FR2B show in controls_data(). The tens stop at 2 and
    // the others at 9, so the highest setting is 29,99 V.
    void spinners_data() {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("FF22") << 2 << 0 << "Chiffre des dizaines";
        QTest::newRow("FF21") << 9 << 5 << "Chiffre des unités";
        QTest::newRow("FF2A") << 9 << 0 << "Chiffre des dixièmes";
        QTest::newRow("FF2B") << 9 << 0 << "Chiffre des centièmes";
    }

    void spinners() {
        QFETCH(int, maximum);
        QFETCH(int, position);
        QFETCH(QString, accessibleName);
        const Spinner* spinner = find<Spinner>(*window, QTest::currentDataTag());
        QCOMPARE(spinner->minimum(), 0);
        QCOMPARE(spinner->maximum(), maximum);
        QCOMPARE(spinner->position(), position);
        QCOMPARE(spinner->accessibleName(), accessibleName);
    }

    void pageControl() {
        const auto* pages = find<PageControl>(*window, "PageControl1");
        const QTabBar* tabs = pages->tabBar();
        QCOMPARE(pages->count(), 2);
        QCOMPARE(pages->widget(0)->objectName(), "OngletF");
        QCOMPARE(pages->widget(1)->objectName(), "OngletC");
        QCOMPARE(pages->tabText(0), "--  Tension de sortie  --");
        QCOMPARE(pages->tabText(1), "--  Résistance R1  --");
        // The window opens on the second page. Tests that need the first one in front call
        // driver::showPage() with 0.
        QCOMPARE(pages->currentWidget()->objectName(), "OngletC");
        // Equal tops mean that the tabs stand side by side in one row.
        QCOMPARE(tabs->tabRect(0).top(), tabs->tabRect(1).top());
        QVERIFY(tabs->tabRect(0).width() >= 380);
        QVERIFY(tabs->tabRect(1).width() >= 380);
        // With the first tab at 0, a second one 384 px further on and 380 px wide ends at pixel
        // 763, inside the control's width of 767.
        QVERIFY(tabs->tabRect(1).right() < pages->width());
        // The second tab's button starts 4 px after the first one's 380.
        QCOMPARE(tabs->tabRect(1).left() - tabs->tabRect(0).left(), 384);
        QCOMPARE(pages->cursor().shape(), Qt::PointingHandCursor);
        // A widget without a cursor of its own takes its parent's, so each page must set the arrow
        // or the hand would show all over it.
        QCOMPARE(pages->widget(0)->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(pages->widget(1)->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(QFontInfo(tabs->font()).pixelSize(), 24);
        QVERIFY(QFontInfo(tabs->font()).bold());
        QVERIFY(QFontInfo(tabs->font()).italic());
        // The page in front is large enough for what stands on it.
        QVERIFY(pages->currentWidget()->rect().contains(pages->currentWidget()->childrenRect()));
    }

    void captionsFitTheirButtons() {
        const QTabBar* tabs = find<PageControl>(*window, "PageControl1")->tabBar();
        for (int i = 0; i < tabs->count(); ++i) {
            // Measured in the tab bar's own font, a caption must stay under 360 px, which leaves
            // more than 20 px of the 380 px button free.
            QVERIFY(tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)) < 380 - 20);
            QVERIFY(tabs->fontMetrics().height() < tabs->tabRect(i).height());
        }
    }

    void tabOrder() {
        // Notes the name of the focused widget before each Tab, so the first entry is where the
        // walk begins: the tab bar, which has no name. The key goes to whichever widget holds the
        // focus at that moment.
        const auto walk = [this] {
            QStringList order;
            for (int i = 0; i < 7; ++i) {
                order << QApplication::focusWidget()->objectName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            return order;
        };
        find<PageControl>(*window, "PageControl1")->tabBar()->setFocus();
        // Each page's result takes the focus after the page's controls, for its hint.
        QCOMPARE(walk(), QStringList({"", "FF21", "FF22", "FF2A", "FF2B", "RES2", ""}));
        driver::showPage(*window, 0);
        find<PageControl>(*window, "PageControl1")->tabBar()->setFocus();
        QCOMPARE(walk(), QStringList({"", "RMULT1", "RBASE1", "USORTIE", "", "RMULT1", "RBASE1"}));
    }

    void textsAreLegible() {
        const QColor ground = window->palette().color(QPalette::Window);
        // findChildren() searches the whole tree, so labels on the page that is not in front are
        // covered as well.
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            const double ratio = contrastRatio(label->palette().color(QPalette::WindowText),
                                               label->palette().color(QPalette::Window));
            QVERIFY2(ratio >= 4.5, qPrintable(label->objectName()));
            // Labels fill their own background, as controls() checks. A ground other than the
            // window's would show as a rectangle around the text, and the ratio above is only
            // meaningful because this colour is the one painted.
            QCOMPARE(label->palette().color(QPalette::Window), ground);
        }
        // A box has two pairs of colours to check: the text on its field, and the text on its
        // button.
        for (const EntryBox* box : window->findChildren<EntryBox*>()) {
            QVERIFY2(contrastRatio(box->palette().color(QPalette::Text),
                                   box->palette().color(QPalette::Base)) >= 4.5,
                     qPrintable(box->objectName()));
            QVERIFY2(contrastRatio(box->palette().color(QPalette::ButtonText),
                                   box->palette().color(QPalette::Button)) >= 4.5,
                     qPrintable(box->objectName()));
        }
        const QTabBar* tabs = find<PageControl>(*window, "PageControl1")->tabBar();
        QVERIFY(contrastRatio(tabs->palette().color(QPalette::ButtonText),
                              tabs->palette().color(QPalette::Button)) >= 4.5);
    }

    // The combo boxes' text is drawn bold and black on their own ground, as the grab shows.
    void boxesRenderTheirColours() {
        driver::showPage(*window, 0);
        for (const char* name : {"RBASE1", "RMULT1"}) {
            EntryBox* box = find<EntryBox>(*window, name);
            const QImage image = box->grab().toImage();
            const QColor ground = box->palette().color(QPalette::Base);
            int groundPixels = 0;
            int textPixels = 0;
            for (int y = 0; y < image.height(); ++y) {
                // Only the left half is scanned, so dark pixels in the right half cannot pass for
                // text.
                for (int x = 0; x < image.width() / 2; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    groundPixels += c == ground;
                    textPixels += c.lightness() < 30;
                }
            }
            // The limit is taken from the whole area although half is scanned. For RBASE1, 53 by
            // 24 px, it is 1272 / 5 = 254 of the 624 pixels looked at, about two fifths. The
            // ground must match exactly, while the text only has to be nearly black.
            QVERIFY2(groundPixels > image.width() * image.height() / 5, name);
            QVERIFY2(textPixels > 8, name);
        }
    }

    void schematicIsDrawn() {
        auto* picture = find<SvgPicture>(*window, "Image1");
        const QImage image = picture->grab().toImage();
        QCOMPARE(image.size(), QSize(717, 237));
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(image.pixelColor(716, 236), QColor(Qt::black));
        // Counts the pixels for which the given test is true, over the whole picture.
        const auto count = [&image](auto&& matches) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    n += matches(image.pixelColor(x, y));
                }
            }
            return n;
        };
        const int all = image.width() * image.height();
        // The ground is one flat colour and is compared exactly: more than 84964 of the 169929
        // pixels must be cyan. The parts drawn on it are matched by ranges of red, green and blue,
        // which leave room for shading and smoothed edges.
        QVERIFY2(count([](QColor c) { return c == QColor(Qt::cyan); }) > all / 2, "cyan ground");
        QVERIFY2(
            count([](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }) > 50,
            "red terminals");
        QVERIFY2(
            count([](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }) > 50,
            "blue ground terminals");
        // Green between 101 and 199 keeps orange apart from the red of the terminals, whose green
        // stays below 60.
        QVERIFY2(count([](QColor c) {
                     return c.red() > 200 && c.green() > 100 && c.green() < 200 && c.blue() < 60;
                 }) > 1000,
                 "orange regulator");
        QVERIFY2(
            count([](QColor c) { return c.green() > 120 && c.red() < 60 && c.blue() < 60; }) > 300,
            "green resistors");
    }

    void noLabelRunsIntoAnother() { layout::checkNoLabelRunsIntoAnotherAnywhere(*window); }
};

// Creates the application object before the test object, whose base constructor installs the
// accessible interfaces and needs it to exist. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
