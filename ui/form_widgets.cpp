/*
 * Builds the window's widgets from the rows of calc's form and dresses the window itself.
 * buildControl picks a builder by the row's kind; the builder creates the widget, names it after
 * the row's id and applies the row's settings. Widgets take the parent they are given, so a
 * parent's row has to be built before its children's; a page instead goes through its page
 * control. Fonts share one family, looked up at the first request and kept from then on.
 */
#include "ui/form_widgets.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPalette>

#include "ui/announcer.h"
#include "ui/core_text.h"
#include "ui/decorative_label.h"
#include "ui/entry_box.h"
#include "ui/page_control.h"
#include "ui/result_label.h"
#include "ui/spinner.h"
#include "ui/svg_icon.h"
#include "ui/svg_picture.h"
#include "ui/window_font.h"

namespace {

using calc::ControlForm;

QColor colour(calc::Rgb rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

// The window's font is requested by its name; where it is missing, the first of the free fonts
// with the same widths that is there takes its place. Asked once: every font that names a
// missing family costs a search for fallbacks.
const QString& fontFamily() {
    // The lookup runs at the first call, so the QGuiApplication must exist by then, and a font
    // registered later is not noticed.
    static const QString family = [] {
        const auto& families = calc::windowForm().fontFamilies;
        for (const std::string_view name : families) {
            if (QFontDatabase::hasFamily(qt(name))) {
                return qt(name);
            }
        }
        // With none of the families installed, the first name is returned all the same and Qt
        // substitutes a font for it. The list must not be empty.
        return qt(families.front());
    }();
    return family;
}

void recolour(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles,
              const QColor& colour) {
    // Starting from the widget's current palette keeps the roles set earlier, so a second call
    // adds to the first, as entryBox needs. setColor without a group covers the active, inactive
    // and disabled looks alike.
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : roles) {
        palette.setColor(role, colour);
    }
    widget->setPalette(palette);
}

// Returns the pointer in its own type, so that a builder can name a widget as it creates it and
// still call the methods of its class.
template <typename Widget>
Widget* named(Widget* widget, const ControlForm& control) {
    widget->setObjectName(qt(control.id));
    return widget;
}

QRect geometryOf(const ControlForm& control) {
    return {control.left, control.top, control.width, control.height};
}

// A label sizes itself to its text and is opaque in its parent's colour.
template <typename Label = QLabel>
Label* label(const ControlForm& control, QWidget* parent) {
    auto* label = named(new Label(qt(control.text), parent), control);
    // Left to guess, QLabel could take a text with tags in it for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(formFont(control.font));
    // A label in the standard colour gets no palette entry of its own and inherits the window's,
    // set in dressWindow.
    if (control.colour != calc::windowText) {
        recolour(label, {QPalette::WindowText}, colour(control.colour));
    }
    label->setAutoFillBackground(true);
    label->move(control.left, control.top);
    // The size is measured from the text and the font, so this comes after both are set. The row's
    // width and height are not used for labels.
    label->adjustSize();
    return label;
}

// A computed result, which screen readers read as a result, named after what it is; one that
// has a hint takes the focus by the keyboard, so that its hint is in reach.
ResultLabel* result(const ControlForm& control, QWidget* parent) {
    auto* result = label<ResultLabel>(control, parent);
    result->setAccessibleName(qt(control.name));
    if (control.tabStop) {
        // TabFocus leaves out the mouse: a click does not bring the focus here. MainWindow reads
        // the same flag when it chains the Tab stops.
        result->setFocusPolicy(Qt::TabFocus);
    }
    return result;
}

QFrame* bevel(const ControlForm& control, QWidget* parent) {
    auto* bevel = named(new QFrame(parent), control);
    bevel->setFrameStyle(QFrame::Box |
                         (control.edge == calc::Edge::raised ? QFrame::Raised : QFrame::Sunken));
    bevel->setGeometry(geometryOf(control));
    return bevel;
}

EntryBox* entryBox(const ControlForm& control, QWidget* parent) {
    QStringList texts;
    for (const calc::TableEntry& entry : control.entries) {
        // The order of the rows is kept, since a picked entry is reported by its index in this
        // list.
        texts << qt(entry.text);
    }
    auto* box = named(new EntryBox(parent), control);
    box->setFont(formFont(control.font));
    recolour(box, {QPalette::Base, QPalette::Button}, colour(calc::boxGround));
    recolour(box, {QPalette::Text, QPalette::ButtonText}, colour(control.colour));
    box->setCursor(Qt::PointingHandCursor);
    // This leaves no entry selected; the field's text comes later, when the window draws its view.
    box->setEntries(texts, calc::windowForm().entryHeight);
    box->setGeometry(geometryOf(control));
    return box;
}

Spinner* spinner(const ControlForm& control, QWidget* parent) {
    auto* spinner = named(new Spinner(parent), control);
    spinner->setRange(control.minimum, control.maximum);
    // The timings belong to the window's form, not to the row, so the spinners share them.
    spinner->setRepeatTimings(calc::windowForm().repeatDelayMs,
                              calc::windowForm().repeatIntervalMs);
    spinner->setCursor(Qt::PointingHandCursor);
    spinner->setAccessibleName(qt(control.name));
    spinner->setGeometry(geometryOf(control));
    return spinner;
}

SvgPicture* picture(const ControlForm& control, QWidget* parent) {
    auto* picture = named(new SvgPicture(":/" + qt(control.source), parent), control);
    picture->setAccessibleName(qt(control.name));
    // The row gives the position alone; the size is the picture's own hint.
    picture->setGeometry({{control.left, control.top}, picture->sizeHint()});
    return picture;
}

// The mouse pointer is the hand over the tabs; the pages keep the arrow.
PageControl* pageControl(const ControlForm& control, QWidget* parent) {
    const calc::WindowForm& window = calc::windowForm();
    auto* pageControl = named(new PageControl(window.tabWidth, window.tabGap, parent), control);
    pageControl->setGeometry(geometryOf(control));
    pageControl->setFont(formFont(control.font));
    recolour(pageControl, {QPalette::ButtonText}, colour(control.colour));
    pageControl->setCursor(Qt::PointingHandCursor);
    return pageControl;
}

QWidget* page(const ControlForm& control, QWidget* pageControl) {
    // Created without a parent, as addPage is what puts it into the page control.
    auto* page = named(new QWidget, control);
    // A widget without a cursor of its own shows its parent's, so without this line the hand would
    // appear over the page too.
    page->setCursor(Qt::ArrowCursor);
    // The cast is unchecked: a page's row must name a page control as its parent.
    static_cast<PageControl*>(pageControl)->addPage(page, qt(control.text), qt(control.name));
    return page;
}

}  // namespace

QFont formFont(calc::Font font) {
    QFont qtFont(fontFamily());
    // Pixels rather than points, to match the form's geometry, which is in pixels as well.
    qtFont.setPixelSize(font.size);
    qtFont.setBold(font.bold);
    qtFont.setItalic(font.italic);
    return qtFont;
}

QFont windowFont() {
    return formFont(calc::windowForm().font);
}

QWidget* buildControl(const ControlForm& control, QWidget* parent) {
    // There is no default case, so a compiler that checks switches over enums can report a kind
    // without a builder. MainWindow uses the returned widget without a null test, so a new kind
    // needs its case here.
    switch (control.kind) {
        case calc::ControlKind::bevel:
            return bevel(control, parent);
        case calc::ControlKind::label:
        case calc::ControlKind::heading:
            return control.decorative ? label<DecorativeLabel>(control, parent)
                                      : label(control, parent);
        case calc::ControlKind::result:
            return result(control, parent);
        case calc::ControlKind::picture:
            return picture(control, parent);
        case calc::ControlKind::pageControl:
            return pageControl(control, parent);
        case calc::ControlKind::page:
            return page(control, parent);
        case calc::ControlKind::entryBox:
            return entryBox(control, parent);
        case calc::ControlKind::spinner:
            return spinner(control, parent);
        case calc::ControlKind::announcer:
            return named(new Announcer(parent), control);
    }
    return nullptr;
}

void dressWindow(QWidget& window) {
    const calc::WindowForm& form = calc::windowForm();
    window.setObjectName(qt(form.id));
    window.setWindowTitle(qt(form.title));
    // CustomizeWindowHint turns off the default title bar hints, so just the title and the close
    // button are asked for. Changing the flags hides a window already on the screen, so this
    // belongs before it is shown.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    window.setWindowIcon(svgIcon(":/icon.svg"));
    window.setFixedSize(form.width, form.height);
    // A whole palette of its own, so that a dark desktop theme leaves every text legible.
    QPalette palette(colour(calc::buttonFace), colour(calc::windowGround));
    // The constructor derives the remaining roles from the two colours given; these calls come
    // after it to replace what it derived.
    palette.setColor(QPalette::WindowText, colour(calc::windowText));
    palette.setColor(QPalette::ButtonText, colour(calc::windowText));
    palette.setColor(QPalette::Text, colour(calc::windowText));
    palette.setColor(QPalette::Base, Qt::white);
    window.setPalette(palette);
    // Child widgets that set no font of their own inherit this one.
    window.setFont(windowFont());
}
