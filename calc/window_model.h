#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/resistor_page.h"
#include "calc/window_form.h"

// The window's state, what the user does to it, and what it shows: a plain value, the user's
// intents, a function that answers an intent with the next state, and one that gives what every
// control shows in a state. Both editions keep nothing else: their widgets tell the model what
// the user did and draw the view it answers with.
namespace calc {

// The arrow of a spinner: up raises the digit.
enum class Arrow : int { down = -1, none = 0, up = 1 };

// What the user does, each from one control. Each intent has a name, by which the web edition's
// binding knows it.
namespace intent {

// An entry picked from a box's list.
struct Pick {
    static constexpr std::string_view name = "pick";
    Control box;
    int entry;
};

// The text of a box's field after the user edited it.
struct Edit {
    static constexpr std::string_view name = "edit";
    Control box;
    std::string text;
};

// A box stepped by the keyboard or the wheel: a number of entries down its list, up when
// negative.
struct StepBox {
    static constexpr std::string_view name = "stepBox";
    Control box;
    int entries;
};

// The keyboard focus left a box for another control.
struct LeaveBox {
    static constexpr std::string_view name = "leaveBox";
    Control box;
};

// A spinner stepped by the keyboard, the wheel or assistive technology: a number of steps up,
// down when negative; repeated where a key held down repeats it.
struct StepDigit {
    static constexpr std::string_view name = "stepDigit";
    Control spinner;
    int steps;
    bool repeated = false;
};

// The pointer pressed on an arrow of a spinner: it steps once, then repeats while held.
struct PressArrow {
    static constexpr std::string_view name = "pressArrow";
    Control spinner;
    Arrow arrow;
};

// The held arrow's repeat, each time the first pause or an interval has passed.
struct RepeatArrow {
    static constexpr std::string_view name = "repeatArrow";
};

// The held arrow let go of, or the hold given up (the pointer taken by something else).
struct ReleaseArrow {
    static constexpr std::string_view name = "releaseArrow";
};

}  // namespace intent

using Intent =
    std::variant<intent::Pick, intent::Edit, intent::StepBox, intent::LeaveBox, intent::StepDigit,
                 intent::PressArrow, intent::RepeatArrow, intent::ReleaseArrow>;

// A box's state: the entry of the value in force, which the results stand for, the list opens
// on and the keys step from; the entry selected, -1 for none while the user types a text that is
// no entry; and the text its field shows.
struct BoxState {
    int entryInForce;
    int selectedEntry;
    std::string shownText;

    bool operator==(const BoxState&) const = default;
};

struct WindowModel {
    // Every computed number follows the user's decimal separator.
    std::string decimalSeparator;

    // The output-voltage page; until its first change it shows the results of its start entries
    // written with a comma.
    BoxState base;
    BoxState multiplier;
    bool outputVoltageChanged = false;

    // The resistor page; until its first step it shows R1's start text.
    DigitPositions positions;
    bool resistorPageStepped = false;
    // The arrow the pointer holds down, and its spinner.
    Control heldSpinner = Control::voltsSpinner;
    Arrow heldArrow = Arrow::none;

    // What the last intent tells screen readers at once.
    std::vector<std::string> announcements = {};

    bool operator==(const WindowModel&) const = default;
};

// What one control shows, as far as the model gives it: each field is there for the controls
// that have it. Declared once, for both editions.
#define CALC_CONTROL_VIEW_FIELDS(FIELD)                                                        \
    /* The text shown: a label's, a result's, a box's field. */                                \
    FIELD(std::optional<std::string>, text)                                                    \
    /* A result's hint: its tooltip, or its lines under it. */                                 \
    FIELD(std::optional<std::string>, hint)                                                    \
    /* What screen readers are told of it beside its name and value. */                        \
    FIELD(std::optional<std::string>, description)                                             \
    /* A spinner's position; a box's selected entry, -1 for none. */                           \
    FIELD(std::optional<int>, value)                                                           \
    /* The entry a box's list opens on. */                                                     \
    FIELD(std::optional<int>, entryInForce)                                                    \
    /* A spinner's arrows that cannot move it, and the arrow held down: -1 the lower, 1 the */ \
    /* upper, 0 none. */                                                                       \
    FIELD(std::optional<bool>, atMinimum)                                                      \
    FIELD(std::optional<bool>, atMaximum)                                                      \
    FIELD(std::optional<int>, heldArrow)

struct ControlView {
#define CALC_DECLARE_FIELD(type, name) type name = {};
    CALC_CONTROL_VIEW_FIELDS(CALC_DECLARE_FIELD)
#undef CALC_DECLARE_FIELD

    bool operator==(const ControlView&) const = default;
};

struct WindowView {
    // By control, in the form's order; the controls the model gives nothing have no field.
    std::array<ControlView, controlCount> controls;
    // What screen readers are told at once, in order.
    std::vector<std::string> announcements;

    const ControlView& of(Control control) const {
        return controls[static_cast<std::size_t>(control)];
    }

    bool operator==(const WindowView&) const = default;
};

// The window as it opens, its numbers written with the decimal separator given.
WindowModel startModel(std::string_view decimalSeparator);

WindowModel update(WindowModel model, const Intent& intent);

WindowView view(const WindowModel& model);

}  // namespace calc
