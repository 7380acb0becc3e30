/*
 * Describes the whole window as one constant table worked out at compile time: its size, fonts and
 * timings, and a row for every control. Small builder functions each start from placed() and then
 * set just the fields their kind of control adds, which keeps a row to a single call. The rows
 * hold no computed values: results and digits have no text here. A compile-time check ties each
 * row's index to its control's number, and formOf() depends on that to find a row by indexing
 * instead of searching.
 */
#include "calc/window_form.h"

namespace calc {

namespace {

using enum Control;

// The form's fonts: the window's own, and the others by size and weight.
constexpr Font regular11{11};
constexpr Font regular13{13};
// The flags after the size are weight, then slant: {24, true} is bold and {24, true, true} is bold
// italic.
constexpr Font bold13{13, true};
constexpr Font bold16{16, true};
constexpr Font bold19{19, true};
constexpr Font bold24{24, true};
constexpr Font boldItalic24{24, true, true};

// Rows give either two numbers or four. With two, as for labels, results and pictures, width and
// height stay 0; with four, as in {207, 12, 385, 41}, the control is 385 wide and 41 high.
// Controls on a tab count from their parent, not from the window's corner: their tops start near
// 16, while the pages themselves begin at 328.
struct Place {
    int left;
    int top;
    int width = 0;
    int height = 0;
};

// The fields every kind shares. Those not named here keep the defaults ControlForm gives them, so
// a builder need not clear what its kind does not use.
constexpr ControlForm placed(Control control, std::string_view id, ControlKind kind,
                             std::optional<Control> parent, Place place) {
    // Designated initialisers must follow the order in which ControlForm declares its members;
    // reordering that struct stops this from compiling.
    return {.control = control,
            .id = id,
            .kind = kind,
            .parent = parent,
            .left = place.left,
            .top = place.top,
            .width = place.width,
            .height = place.height};
}

// A frame is not the parent of what it surrounds: the heading at {224, 20} lies inside the frame
// {207, 12, 385, 41}, yet both have the window as parent. Moving a frame therefore means moving
// its contents' rows as well.
constexpr ControlForm bevel(Control control, std::string_view id, std::optional<Control> parent,
                            Place place, Edge edge) {
    ControlForm form = placed(control, id, ControlKind::bevel, parent, place);
    form.edge = edge;
    return form;
}

// A label sizes itself to its text; a digit's text is the one the window's model gives.
constexpr ControlForm label(Control control, std::string_view id, std::optional<Control> parent,
                            Place place, Font font, std::string_view text, bool decorative = false,
                            ControlKind kind = ControlKind::label) {
    ControlForm form = placed(control, id, kind, parent, place);
    form.font = font;
    form.text = text;
    form.decorative = decorative;
    return form;
}

// Shares label()'s work and changes only the kind; the false is there because the decorative
// parameter comes before it.
constexpr ControlForm titleLine(Control control, std::string_view id, std::optional<Control> parent,
                                Place place, Font font, std::string_view text) {
    return label(control, id, parent, place, font, text, false, ControlKind::heading);
}

// Sets no text, since the value depends on what the user selects and this table is constant.
constexpr ControlForm result(Control control, std::string_view id, Control parent, Place place,
                             Font font, Rgb colour, std::string_view name, Control caption,
                             bool tabStop) {
    ControlForm form = placed(control, id, ControlKind::result, parent, place);
    form.font = font;
    form.colour = colour;
    form.name = name;
    // The heading is given as a control, not as a text, so rewording the label needs no change
    // here. For r1Result it is the "=" sign, and the name says what the value is.
    form.caption = caption;
    form.tabStop = tabStop;
    return form;
}

// A picture sizes itself to its file.
constexpr ControlForm picture(Control control, std::string_view id, std::optional<Control> parent,
                              Place place, std::string_view source, std::string_view name) {
    ControlForm form = placed(control, id, ControlKind::picture, parent, place);
    form.source = source;
    form.name = name;
    return form;
}

constexpr ControlForm pageControl(Control control, std::string_view id,
                                  std::optional<Control> parent, Place place, Font tabFont) {
    ControlForm form = placed(control, id, ControlKind::pageControl, parent, place);
    form.font = tabFont;
    return form;
}

// A tab's caption has dashes around its words, which screen readers would read out: they call
// the tab by its words alone.
constexpr ControlForm page(Control control, std::string_view id, Control pageControl,
                           std::string_view caption, std::string_view name) {
    // A page has no place of its own; the room for it is given by the page control's row, 767 by
    // 185.
    ControlForm form = placed(control, id, ControlKind::page, pageControl, {0, 0});
    form.text = caption;
    form.name = name;
    return form;
}

// The entries are a view of a table, not a copy, so the table must last as long as the form.
// baseTable also supplies the E24 values in calc/standard_values.cpp: changing it changes both
// this box and R1's hint.
constexpr ControlForm entryBox(Control control, std::string_view id, Control parent, Place place,
                               Font font, std::span<const TableEntry> entries, Control caption) {
    ControlForm form = placed(control, id, ControlKind::entryBox, parent, place);
    form.font = font;
    form.entries = entries;
    form.caption = caption;
    return form;
}

// Both ends of the range can be reached: with 2, 9, 9 and 9 as maxima the digits stop at 29,99 V.
// They can also read less than 1,26 V, which resistorPageResults() raises to the minimum.
constexpr ControlForm spinner(Control control, std::string_view id, Control parent, Place place,
                              int minimum, int maximum, std::string_view name) {
    ControlForm form = placed(control, id, ControlKind::spinner, parent, place);
    form.minimum = minimum;
    form.maximum = maximum;
    form.name = name;
    return form;
}

constexpr ControlForm liveRegion(Control control, std::string_view id) {
    return placed(control, id, ControlKind::announcer, std::nullopt, {0, 0});
}

// Names for bare values, so that a row reads "window" or "!tabStop" instead of std::nullopt or
// false. Inside the builders, parameters called decorative and tabStop hide the constants of the
// same name.
constexpr std::nullopt_t window = std::nullopt;
constexpr bool decorative = true;
constexpr bool tabStop = true;

// Serves as the picture's name, so it must follow what the schematic shows. Its upper input limit,
// 35 V, is also schematicInput in calc/real_world_range.h, as 3'500 hundredths. The literals join
// into one text, hence the space that ends each but the last.
constexpr std::string_view schematicDescription =
    "Schéma de l'alimentation. Le régulateur LM317 entre l'entrée, de 3 à 35 V, et la sortie. "
    "220 ohms de la sortie à la broche d'ajustement, R1 de la broche d'ajustement à la masse, "
    "deux diodes 1N4007 de protection, 10 microfarads sur la broche d'ajustement et 100 "
    "nanofarads en sortie.";

// Being constexpr, the table can be read by the check below. Sizes must fit together by hand: the
// pages start at 328 and are 185 high, so they end at 513, above the credits at 540 in a window
// 566 high. ZORVENT_VERSION must be a string literal, since it is joined to the text before it.
constexpr WindowForm form{
    .id = "Form1",
    .title = "Pelisande",
    .applicationName = "ZORVENT",
    .width = 792,
    .height = 566,
    .fontFamilies = {"MS Sans Serif", "Liberation Sans", "Arimo", "Arial", "Helvetica"},
    .font = regular11,
    .tabWidth = 380,
    .tabGap = 4,
    .entryHeight = 16,
    .repeatDelayMs = 400,
    .repeatIntervalMs = 80,
    .pageInFront = resistorTab,
    // clang-format off
    // Each row: what the control is, its name, its parent, its place (and size), then what its
    // kind takes: a font, a text, the name screen readers call it by, the label that heads it, a
    // range.
    .controls = {{
        // The window
        bevel(      headingFrame,         "Bevel7",        window,           {207, 12, 385, 41}, Edge::lowered),
        titleLine(  heading,              "Label5",        window,           {224, 20},          bold19,    "ALIMENTATION VARIABLE A LM317"),
        picture(    schematic,            "Image1",        window,           {33, 68},           "schematic.svg", schematicDescription),
        pageControl(pages,                "PageControl1",  window,           {15, 328, 767, 185}, boldItalic24),
        page(       outputVoltageTab,     "OngletF",       pages,            "--  Tension de sortie  --", "Tension de sortie"),
        page(       resistorTab,          "OngletC",       pages,            "--  Résistance R1  --",     "Résistance R1"),

        // The output-voltage page: the boxes in the order Tab reaches them, each after its heading
        bevel(      outputVoltageFrame,   "Bevel1",        outputVoltageTab, {487, 92, 142, 37}, Edge::raised),
        label(      r1Prompt,             "Label1",        outputVoltageTab, {43, 44},           bold16,    "- Sélectionnez la valeur de la résistance R1 en ohms :"),
        label(      multiplierHeading,    "Label7",        outputVoltageTab, {549, 24},          regular13, "Multiplicateur"),
        entryBox(   multiplierBox,        "RMULT1",        outputVoltageTab, {549, 40, 81, 24},  bold13,    multiplierTable, multiplierHeading),
        label(      baseHeading,          "Label8",        outputVoltageTab, {497, 24},          regular13, "Base"),
        entryBox(   baseBox,              "RBASE1",        outputVoltageTab, {489, 40, 53, 24},  bold13,    baseTable,       baseHeading),
        label(      equalsSign,           "Label2",        outputVoltageTab, {637, 40},          bold19,    "=", decorative),
        //                                                                                       font       colour  name                      heading
        result(     r1Result,             "RES",           outputVoltageTab, {657, 40},          bold16,    windowText, "Résistance R1 en ohms",  equalsSign,           !tabStop),
        label(      outputVoltageCaption, "Label4",        outputVoltageTab, {59, 100},          bold16,    "- TENSION DE SORTIE OBTENUE PAR CALCULS :"),
        result(     outputVoltageResult,  "USORTIE",       outputVoltageTab, {495, 96},          bold24,    navy,       "Tension de sortie",      outputVoltageCaption, tabStop),

        // The resistor page: the digits, each over the spinner that sets it; the spinners in the
        // order Tab reaches them
        label(      wantedVoltagePrompt,  "Label26",       resistorTab,      {3, 40},            bold16,    "- Sélectionnez la tension de sortie voulue (de 1,26 à 29,99 V):"),
        bevel(      digitsFrame,          "Bevel8",        resistorTab,      {512, 16, 177, 57}, Edge::lowered),
        label(      tensDigit,            "FR22",          resistorTab,      {523, 20},          bold16,    {}, decorative),
        label(      voltsDigit,           "FR21",          resistorTab,      {543, 20},          bold16,    {}, decorative),
        label(      decimalMark,          "Label33",       resistorTab,      {559, 20},          bold19,    ",", decorative),
        label(      tenthsDigit,          "FR2A",          resistorTab,      {571, 20},          bold16,    {}, decorative),
        label(      hundredthsDigit,      "FR2B",          resistorTab,      {591, 20},          bold16,    {}, decorative),
        label(      voltsUnit,            "Label36",       resistorTab,      {619, 20},          bold16,    "Volts", decorative),
        //                                                                                       range  name
        spinner(    voltsSpinner,         "FF21",          resistorTab,      {540, 40, 16, 28},  0, 9,  "Chiffre des unités"),
        spinner(    tensSpinner,          "FF22",          resistorTab,      {520, 40, 16, 29},  0, 2,  "Chiffre des dizaines"),
        spinner(    tenthsSpinner,        "FF2A",          resistorTab,      {568, 40, 16, 28},  0, 9,  "Chiffre des dixièmes"),
        spinner(    hundredthsSpinner,    "FF2B",          resistorTab,      {588, 40, 16, 28},  0, 9,  "Chiffre des centièmes"),
        bevel(      computedR1Frame,      "Bevel3",        resistorTab,      {512, 92, 176, 37}, Edge::raised),
        label(      computedR1Caption,    "Label10",       resistorTab,      {123, 104},         bold16,    "- RESISTANCE R1 OBTENUE PAR CALCULS :"),
        result(     computedR1Result,     "RES2",          resistorTab,      {519, 96},          bold24,    navy,       "Résistance R1 calculée", computedR1Caption,    tabStop),

        // Under the pages
        label(      programCredit,        "Label3",        window,           {12, 540},          regular11, "ZORVENT " ZORVENT_VERSION),
        label(      calculationCredit,    "Label11",       window,           {676, 540},         regular11, "Calcul de LM317"),
        liveRegion( announcer,            "announcements"),
    }},
    // clang-format on
};

// Row i of the form is the control numbered i.
constexpr bool inOrder = [] {
    // Adding, removing or moving a control means the same change in Control and in the rows. If
    // heading came before headingFrame here alone, row 0 would hold control 1 and the result would
    // be false.
    for (std::size_t i = 0; i < controlCount; ++i) {
        if (static_cast<std::size_t>(form.controls[i].control) != i) {
            return false;
        }
    }
    return true;
}();
// Without this, a misplaced row would still compile, and formOf() would return another control's
// form.
static_assert(inOrder, "the form's rows must follow the order of Control");

}  // namespace

// The reference is to a constant with static storage, so callers may keep it for the whole run.
const WindowForm& windowForm() {
    return form;
}

// The control's number is used as the index as it stands, with no check at run time, so it must be
// one that has a row: headingFrame gives row 0, heading row 1.
const ControlForm& formOf(Control control) {
    return form.controls[static_cast<std::size_t>(control)];
}

}  // namespace calc
