// The window's layout: every control with its name, place, size, text, font and colour, in
// creation order (a later control paints over an earlier one).

#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <array>
#include <string_view>

#include "calc/output_voltage_page.h"
#include "ui/announcer.h"
#include "ui/entry_box.h"
#include "ui/main_window.h"
#include "ui/page_control.h"
#include "ui/result_label.h"
#include "ui/spinner.h"
#include "ui/svg_icon.h"
#include "ui/svg_picture.h"
#include "ui/window_font.h"

namespace {

// The window's colours, fixed whatever the desktop's, each text keeping a contrast of 4.5:1 or
// more on its ground: the window's ground, the buttons' faces, the boxes' ground, the text every
// control inherits, black set on a text of its own, and the results' navy.
const QColor windowGround(0x7A, 0x96, 0xDF);
const QColor buttonFace(0xF0, 0xF0, 0xF0);
const QColor boxGround(0x00, 0x8B, 0x8B);
const QColor windowText(Qt::black);
const QColor black(Qt::black);
const QColor navy(0x00, 0x00, 0x80);

// The window's font is requested by its name; where it is missing, a free font with the same
// widths as the one it was laid out with takes its place. Asked once: every font that names a
// missing family costs a search for fallbacks.
const QString& fontFamily() {
    static const QString family = QFontDatabase::hasFamily("MS Sans Serif")
                                      ? QStringLiteral("MS Sans Serif")
                                      : QStringLiteral("Liberation Sans");
    return family;
}

enum Style { Regular = 0, Bold = 1, Italic = 2 };

QFont sansSerif(int pixelSize, int style = Regular) {
    QFont font(fontFamily());
    font.setPixelSize(pixelSize);
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    return font;
}

void recolour(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles,
              const QColor& colour) {
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : roles) {
        palette.setColor(role, colour);
    }
    widget->setPalette(palette);
}

template <typename Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A label sizes itself to its text and is opaque in its parent's colour.
template <typename Label = QLabel>
Label* label(QWidget* parent, const char* name, QPoint position, const QFont& font,
             const QColor& colour, std::string_view text) {
    auto* label = named(new Label(qt(text), parent), name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    if (colour != windowText) {
        recolour(label, {QPalette::WindowText}, colour);
    }
    label->setAutoFillBackground(true);
    label->move(position);
    label->adjustSize();
    return label;
}

// A computed result: a label that screen readers also read as a result, named after what it is.
ResultLabel* result(QWidget* parent, const char* name, QPoint position, const QFont& font,
                    const QColor& colour, std::string_view text, const char* accessibleName) {
    auto* result = label<ResultLabel>(parent, name, position, font, colour, text);
    result->setAccessibleName(QString::fromUtf8(accessibleName));
    return result;
}

QFrame* bevel(QWidget* parent, const char* name, QRect geometry, QFrame::Shadow shadow) {
    auto* bevel = named(new QFrame(parent), name);
    bevel->setFrameStyle(QFrame::Box | shadow);
    bevel->setGeometry(geometry);
    return bevel;
}

// A box of the entries of a table, that shows the text of one of them, none selected, until the
// user changes it.
template <std::size_t N>
EntryBox* entryBox(QWidget* parent, const char* name, QRect geometry, const QFont& font,
                   const QColor& colour, const std::array<calc::TableEntry, N>& table,
                   int shownEntry) {
    QStringList texts;
    for (const calc::TableEntry& entry : table) {
        texts << qt(entry.text);
    }
    auto* box = named(new EntryBox(parent), name);
    box->setFont(font);
    recolour(box, {QPalette::Base, QPalette::Button}, boxGround);
    recolour(box, {QPalette::Text, QPalette::ButtonText}, colour);
    box->setCursor(Qt::PointingHandCursor);
    box->setEntries(texts, 16, texts.at(shownEntry));
    box->setGeometry(geometry);
    return box;
}

Spinner* spinner(QWidget* parent, const char* name, QRect geometry, int minimum, int maximum,
                 int position, const char* accessibleName) {
    auto* spinner = named(new Spinner(parent), name);
    spinner->setRange(minimum, maximum);
    spinner->setPosition(position);
    spinner->setCursor(Qt::PointingHandCursor);
    spinner->setAccessibleName(QString::fromUtf8(accessibleName));
    spinner->setGeometry(geometry);
    return spinner;
}

SvgPicture* picture(QWidget* parent, const char* name, QPoint position, const char* source) {
    auto* picture = named(new SvgPicture(QString::fromLatin1(source), parent), name);
    picture->setGeometry({position, picture->sizeHint()});
    return picture;
}

// The mouse pointer is the hand over the tabs; the pages keep the arrow.
PageControl* pageControl(QWidget* parent, const char* name, QRect geometry, int tabWidth,
                         int tabGap, const QFont& tabFont, const QColor& tabColour) {
    auto* pageControl = named(new PageControl(tabWidth, tabGap, parent), name);
    pageControl->setGeometry(geometry);
    pageControl->setFont(tabFont);
    recolour(pageControl, {QPalette::ButtonText}, tabColour);
    pageControl->setCursor(Qt::PointingHandCursor);
    return pageControl;
}

// A tab's caption has dashes around its words, which screen readers would read out: they call
// the tab by its words alone.
QWidget* page(PageControl* pageControl, const char* name, const char* caption,
              const char* accessibleName) {
    auto* page = named(new QWidget, name);
    page->setCursor(Qt::ArrowCursor);
    pageControl->addPage(page, QString::fromUtf8(caption), QString::fromUtf8(accessibleName));
    return page;
}

}  // namespace

QFont windowFont() {
    return sansSerif(11);
}

void MainWindow::createControls(const calc::OutputVoltageUpdate& outputVoltageStart,
                                const calc::ResistorPageUpdate& resistorStart) {
    const QFont regular11 = windowFont();
    const QFont regular13 = sansSerif(13);
    const QFont bold13 = sansSerif(13, Bold);
    const QFont bold16 = sansSerif(16, Bold);
    const QFont bold19 = sansSerif(19, Bold);
    const QFont bold24 = sansSerif(24, Bold);
    const QFont boldItalic24 = sansSerif(24, Bold | Italic);

    setObjectName("Form1");
    setWindowTitle("Pelisande");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(svgIcon(":/icon.svg"));
    setFixedSize(792, 566);
    // A whole palette of its own, so that a dark desktop theme leaves every text legible.
    QPalette palette(buttonFace, windowGround);
    palette.setColor(QPalette::WindowText, windowText);
    palette.setColor(QPalette::ButtonText, windowText);
    palette.setColor(QPalette::Text, windowText);
    palette.setColor(QPalette::Base, Qt::white);
    setPalette(palette);
    setFont(regular11);

    // clang-format off
    // Each row: the member that holds the control, its kind and parent, its name (the one the
    // tests find it by, and its id in the web page), then its place, size, font, colour and text,
    // and the name screen readers call a result by. The web edition's build reads these rows, and
    // the window's name, title and size above: the places and sizes for the web page's style, the
    // texts written here, the names for screen readers and the spinners' ranges for the page
    // (web/tools/layout_table.ts).

    // The window
    headingFrame         = bevel(this,                   "Bevel7",       {207, 12, 385, 41}, QFrame::Sunken);
    heading              = label(this,                   "Label5",       {224, 20},  bold19,    black,        "ALIMENTATION VARIABLE A LM317");
    calculationCredit    = label(this,                   "Label11",      {676, 540}, regular11, windowText,   "Calcul de LM317");
    schematic            = picture(this,                 "Image1",       {33, 68}, ":/schematic.svg");
    programCredit        = label(this,                   "Label3",       {12, 540},  regular11, windowText,   "ZORVENT " ZORVENT_VERSION);
    pages                = pageControl(this,             "PageControl1", {15, 328, 767, 185}, 380, 4, boldItalic24, black);
    outputVoltageTab     = page(pages,                   "OngletF",      "--  Tension de sortie  --", "Tension de sortie");
    resistorTab          = page(pages,                   "OngletC",      "--  Résistance R1  --",     "Résistance R1");

    // The output-voltage page; the results and the boxes start as the core says
    outputVoltageFrame   = bevel(outputVoltageTab,       "Bevel1",       {487, 92, 142, 37}, QFrame::Raised);
    outputVoltageResult  = result(outputVoltageTab,      "USORTIE",      {495, 96},  bold24,    navy,         outputVoltageStart.outputVoltage, "Tension de sortie");
    outputVoltageCaption = label(outputVoltageTab,       "Label4",       {59, 100},  bold16,    windowText,   "- TENSION DE SORTIE OBTENUE PAR CALCULS :");
    r1Prompt             = label(outputVoltageTab,       "Label1",       {43, 44},   bold16,    windowText,   "- Sélectionnez la valeur de la résistance R1 en ohms :");
    equalsSign           = label(outputVoltageTab,       "Label2",       {637, 40},  bold19,    windowText,   "=");
    r1Result             = result(outputVoltageTab,      "RES",          {657, 40},  bold16,    windowText,   outputVoltageStart.r1,            "Résistance R1 en ohms");
    multiplierHeading    = label(outputVoltageTab,       "Label7",       {549, 24},  regular13, black,        "Multiplicateur");
    baseHeading          = label(outputVoltageTab,       "Label8",       {497, 24},  regular13, black,        "Base");
    baseBox              = entryBox(outputVoltageTab,    "RBASE1",       {489, 40, 53, 24}, bold13, black,      calc::baseTable,       outputVoltageStart.baseEntry);
    multiplierBox        = entryBox(outputVoltageTab,    "RMULT1",       {549, 40, 81, 24}, bold13, windowText, calc::multiplierTable, outputVoltageStart.multiplierEntry);

    // The resistor page; the digits, the spinners and R1 start as the core says
    computedR1Frame      = bevel(resistorTab,            "Bevel3",       {512, 92, 176, 37}, QFrame::Raised);
    digitsFrame          = bevel(resistorTab,            "Bevel8",       {512, 16, 177, 57}, QFrame::Sunken);
    wantedVoltagePrompt  = label(resistorTab,            "Label26",      {3, 40},    bold16,    windowText,   "- Sélectionnez la tension de sortie voulue (de 1,26 à 29,99 V):");
    tens.label           = label(resistorTab,            "FR22",         {523, 20},  bold16,    black,        resistorStart.digits.tens);
    volts.label          = label(resistorTab,            "FR21",         {543, 20},  bold16,    black,        resistorStart.digits.volts);
    decimalMark          = label(resistorTab,            "Label33",      {559, 20},  bold19,    black,        ",");
    tenths.label         = label(resistorTab,            "FR2A",         {571, 20},  bold16,    black,        resistorStart.digits.tenths);
    hundredths.label     = label(resistorTab,            "FR2B",         {591, 20},  bold16,    black,        resistorStart.digits.hundredths);
    voltsUnit            = label(resistorTab,            "Label36",      {619, 20},  bold16,    black,        "Volts");
    computedR1Caption    = label(resistorTab,            "Label10",      {123, 104}, bold16,    windowText,   "- RESISTANCE R1 OBTENUE PAR CALCULS :");
    computedR1Result     = result(resistorTab,           "RES2",         {519, 96},  bold24,    navy,         resistorStart.r1,                 "Résistance R1 calculée");
    //                                                                   position, size     range  start                             name for screen readers
    volts.spinner        = spinner(resistorTab,          "FF21",         {540, 40, 16, 28}, 0, 9,  resistorStart.positions.volts,      "Chiffre des unités");
    tens.spinner         = spinner(resistorTab,          "FF22",         {520, 40, 16, 29}, 0, 2,  resistorStart.positions.tens,       "Chiffre des dizaines");
    tenths.spinner       = spinner(resistorTab,          "FF2A",         {568, 40, 16, 28}, 0, 9,  resistorStart.positions.tenths,     "Chiffre des dixièmes");
    hundredths.spinner   = spinner(resistorTab,          "FF2B",         {588, 40, 16, 28}, 0, 9,  resistorStart.positions.hundredths, "Chiffre des centièmes");
    // clang-format on

    // Screen readers call the boxes by the labels above them.
    baseHeading->setBuddy(baseBox);
    multiplierHeading->setBuddy(multiplierBox);

    pages->setCurrentWidget(resistorTab);
    // Each page's computed result takes the focus by the keyboard after the page's controls, so
    // that its hint is in reach.
    outputVoltageResult->setFocusPolicy(Qt::TabFocus);
    computedR1Result->setFocusPolicy(Qt::TabFocus);
    setTabOrder(pages, multiplierBox);
    setTabOrder(multiplierBox, baseBox);
    setTabOrder(baseBox, outputVoltageResult);
    setTabOrder(outputVoltageResult, volts.spinner);
    setTabOrder(volts.spinner, tens.spinner);
    setTabOrder(tens.spinner, tenths.spinner);
    setTabOrder(tenths.spinner, hundredths.spinner);
    setTabOrder(hundredths.spinner, computedR1Result);

    // No control and nothing on screen: what screen readers say after a change.
    announcer = new Announcer(this);
}
