#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "calc/output_voltage_page.h"

// The window as both editions build it: the window's own settings and every control with its
// name, place, size, font, colour, fixed text and what screen readers are told of it. The program
// builds its widgets from it, and the web edition's build its page.
namespace calc {

// Every control of the window, by what it is, in the order of the form: the order they are
// created in (a later control paints over an earlier one), read in and, among those that take
// the focus by the keyboard, reached by Tab in.
enum class Control : std::uint8_t {
    // The window
    headingFrame,
    heading,
    schematic,
    pages,
    outputVoltageTab,
    resistorTab,
    // The output-voltage page
    outputVoltageFrame,
    r1Prompt,
    multiplierHeading,
    multiplierBox,
    baseHeading,
    baseBox,
    equalsSign,
    r1Result,
    outputVoltageCaption,
    outputVoltageResult,
    // The resistor page
    wantedVoltagePrompt,
    digitsFrame,
    tensDigit,
    voltsDigit,
    decimalMark,
    tenthsDigit,
    hundredthsDigit,
    voltsUnit,
    voltsSpinner,
    tensSpinner,
    tenthsSpinner,
    hundredthsSpinner,
    computedR1Frame,
    computedR1Caption,
    computedR1Result,
    // Under the pages
    programCredit,
    calculationCredit,
    announcer,
};

inline constexpr std::size_t controlCount = static_cast<std::size_t>(Control::announcer) + 1;

enum class ControlKind : std::uint8_t {
    // A frame drawn around other controls.
    bevel,
    // A fixed or computed text; the heading is the window's title line.
    label,
    heading,
    // A label that shows a computed result, named after what it is for screen readers.
    result,
    picture,
    // The pages behind a row of tabs, and one page.
    pageControl,
    page,
    // A drop-down list with an edit field.
    entryBox,
    // A pair of arrows that sets one digit.
    spinner,
    // What screen readers are told after a change; nothing on screen.
    announcer,
};

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    bool operator==(const Rgb&) const = default;
};

// The window's colours, fixed whatever the desktop's, each text keeping a contrast of 4.5:1 or
// more on its ground: the window's ground, the buttons' faces, the boxes' ground, the text every
// control has, and the results'.
inline constexpr Rgb windowGround{0x7A, 0x96, 0xDF};
inline constexpr Rgb buttonFace{0xF0, 0xF0, 0xF0};
inline constexpr Rgb boxGround{0x00, 0x8B, 0x8B};
inline constexpr Rgb windowText{0x00, 0x00, 0x00};
inline constexpr Rgb navy{0x00, 0x00, 0x80};

struct Font {
    // In pixels at 96 dots per inch.
    int size;
    bool bold = false;
    bool italic = false;

    bool operator==(const Font&) const = default;
};

// A bevel's edge: raised or lowered.
enum class Edge : std::uint8_t { none, raised, lowered };

// One row of the form.
struct ControlForm {
    Control control;
    // The name the tests find it by and its id in the web page.
    std::string_view id;
    ControlKind kind;
    // The page it stands on (the page control for a page); none for the window.
    std::optional<Control> parent;
    // Left and top within the window or the page; a width and height of 0 for a control sized
    // to its text or its picture.
    int left;
    int top;
    int width = 0;
    int height = 0;
    Font font = {};
    Rgb colour = windowText;
    // A label's text, a page's tab's caption.
    std::string_view text = {};
    // The name screen readers call it by, where its text or caption does not say it, and what
    // they read of a picture.
    std::string_view name = {};
    // The label that heads it, a box's or a result's: screen readers call a box by it.
    std::optional<Control> caption = {};
    // A spinner's range.
    int minimum = 0;
    int maximum = 0;
    Edge edge = Edge::none;
    // A box's entries.
    std::span<const TableEntry> entries = {};
    // A picture's file, in assets/.
    std::string_view source = {};
    // Whether Tab stops at it, among the controls that take keys only by the focus: a result
    // does so that its hint is in reach.
    bool tabStop = false;
    // A sign, a digit or a unit that screen readers pass over, since the texts around it say it
    // in words.
    bool decorative = false;
};

struct WindowForm {
    std::string_view id;
    std::string_view title;
    // The name the program runs under, the web page's title.
    std::string_view applicationName;
    int width;
    int height;
    // The font every text is in, by its name, and the free ones with the same widths that take
    // its place where it is missing; the size of the window's own texts.
    std::array<std::string_view, 5> fontFamilies;
    Font font;
    // The width of each tab of the page control, and the gap between two.
    int tabWidth;
    int tabGap;
    // The height of an entry in a box's list.
    int entryHeight;
    // A held arrow steps once, then again after the first pause and every interval: long enough
    // for a click to give a single step, then about twelve steps a second, slow enough to stop
    // on the wanted digit.
    int repeatDelayMs;
    int repeatIntervalMs;
    Control pageInFront;
    std::array<ControlForm, controlCount> controls;
};

// The window's form; the program's version is that of its credit.
const WindowForm& windowForm();

const ControlForm& formOf(Control control);

}  // namespace calc
