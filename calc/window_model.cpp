#include "calc/window_model.h"

#include <algorithm>
#include <cstddef>

#include "calc/announcements.h"
#include "calc/output_voltage_page.h"

namespace calc {

namespace {

using enum Control;

// The digits of the wanted voltage, from the tens to the hundredths: the spinner that sets each,
// the label that shows it, and its position and text among the page's.
struct Digit {
    Control spinner;
    Control label;
    int DigitPositions::*position;
    std::string Digits<std::string>::*text;
};

constexpr std::array<Digit, 4> digits{{
    {tensSpinner, tensDigit, &DigitPositions::tens, &Digits<std::string>::tens},
    {voltsSpinner, voltsDigit, &DigitPositions::volts, &Digits<std::string>::volts},
    {tenthsSpinner, tenthsDigit, &DigitPositions::tenths, &Digits<std::string>::tenths},
    {hundredthsSpinner, hundredthsDigit, &DigitPositions::hundredths,
     &Digits<std::string>::hundredths},
}};

const Digit& digitOf(Control spinner) {
    return *std::ranges::find(digits, spinner, &Digit::spinner);
}

BoxState& boxState(WindowModel& model, Control box) {
    return box == baseBox ? model.base : model.multiplier;
}

std::span<const TableEntry> entriesOf(Control box) {
    return formOf(box).entries;
}

// The box's name, which screen readers call it by: the text of the label that heads it.
std::string_view nameOf(Control box) {
    return formOf(*formOf(box).caption).text;
}

// The entry whose text the typed text is, blanks at either end aside: "47" is " 47".
int entryTyped(Control box, std::string_view typed) {
    const auto trimmed = [](std::string_view text) {
        const std::size_t first = text.find_first_not_of(' ');
        if (first == std::string_view::npos) {
            return std::string_view{};
        }
        return text.substr(first, text.find_last_not_of(' ') - first + 1);
    };
    const std::span<const TableEntry> entries = entriesOf(box);
    const auto found = std::ranges::find(
        entries, trimmed(typed), [&](const TableEntry& entry) { return trimmed(entry.text); });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

OutputVoltageResults outputVoltageOf(const WindowModel& model) {
    return outputVoltageResults(model.base.entryInForce, model.multiplier.entryInForce,
                                model.outputVoltageChanged ? model.decimalSeparator : ",",
                                model.decimalSeparator);
}

// A change of the output-voltage page: the results are said where a value was chosen, and not
// while the user types a text that is no entry, which screen readers echo themselves.
void outputVoltageChanged(WindowModel& model, bool chosen) {
    model.outputVoltageChanged = true;
    if (chosen) {
        model.announcements.push_back(outputVoltageOf(model).spokenResults);
    }
}

void pick(WindowModel& model, Control box, int entry) {
    const std::span<const TableEntry> entries = entriesOf(box);
    if (entry < 0 || static_cast<std::size_t>(entry) >= entries.size()) {
        return;
    }
    BoxState& state = boxState(model, box);
    state = {entry, entry, std::string(entries[static_cast<std::size_t>(entry)].text)};
    outputVoltageChanged(model, true);
}

void edit(WindowModel& model, Control box, std::string text) {
    BoxState& state = boxState(model, box);
    state.selectedEntry = entryTyped(box, text);
    state.shownText = std::move(text);
    if (state.selectedEntry >= 0) {
        state.entryInForce = state.selectedEntry;
    }
    outputVoltageChanged(model, state.selectedEntry >= 0);
}

// A step is a pick of the entry next to the one in force; past either end nothing happens.
void stepBox(WindowModel& model, Control box, int entries) {
    const long long next = static_cast<long long>(boxState(model, box).entryInForce) + entries;
    if (next >= 0 && next < static_cast<long long>(entriesOf(box).size())) {
        pick(model, box, static_cast<int>(next));
    }
}

// A box left shows the entry selected or, with none, the one in force, so that it agrees with the
// results; where that is another text than it showed, screen readers are told. Nothing is
// recomputed.
void leaveBox(WindowModel& model, Control box) {
    BoxState& state = boxState(model, box);
    const int entry = state.selectedEntry >= 0 ? state.selectedEntry : state.entryInForce;
    const std::string_view text = entriesOf(box)[static_cast<std::size_t>(entry)].text;
    if (text != state.shownText) {
        model.announcements.push_back(restoredEntryAnnouncement(nameOf(box), text));
    }
    state = {state.entryInForce, entry, std::string(text)};
}

// A step toward a position within the spinner's range. One that cannot move it is refused, and
// said to be at an end, once: not again for the repeats of a held arrow or key. A step below the
// lowest voltage raises it, and said so; held, once.
void stepDigit(WindowModel& model, Control spinner, int steps, bool repeated) {
    const ControlForm& form = formOf(spinner);
    DigitPositions dialled = model.positions;
    int& position = dialled.*digitOf(spinner).position;
    const int target = static_cast<int>(std::clamp(static_cast<long long>(position) + steps,
                                                   static_cast<long long>(form.minimum),
                                                   static_cast<long long>(form.maximum)));
    if (target == position) {
        if (!repeated) {
            model.announcements.push_back(rangeEndAnnouncement(steps > 0));
        }
        return;
    }
    position = target;
    const ResistorPageResults results = resistorPageResults(dialled, model.decimalSeparator);
    if (repeated && results.positions == model.positions) {
        return;
    }
    model.positions = results.positions;
    model.resistorPageStepped = true;
    model.announcements.push_back(results.raisedToMinimum
                                      ? raisedToMinimumAnnouncement(results.spokenResults)
                                      : results.spokenResults);
}

// Whether an intent comes from a control of the kind that makes it. The window sends no other,
// but the web edition's binding is handed the control as a number.
bool fromItsKind(const Intent& intent) {
    return std::visit(
        [](const auto& given) {
            if constexpr (requires { given.box; }) {
                return formOf(given.box).kind == ControlKind::entryBox;
            } else if constexpr (requires { given.spinner; }) {
                return formOf(given.spinner).kind == ControlKind::spinner;
            } else {
                return true;
            }
        },
        intent);
}

struct Updater {
    WindowModel& model;

    void operator()(const intent::Pick& pick) { calc::pick(model, pick.box, pick.entry); }
    void operator()(const intent::Edit& edit) { calc::edit(model, edit.box, edit.text); }
    void operator()(const intent::StepBox& step) { stepBox(model, step.box, step.entries); }
    void operator()(const intent::LeaveBox& leave) { leaveBox(model, leave.box); }
    void operator()(const intent::StepDigit& step) {
        stepDigit(model, step.spinner, step.steps, step.repeated);
    }
    void operator()(const intent::PressArrow& press) {
        model.heldSpinner = press.spinner;
        model.heldArrow = press.arrow;
        stepDigit(model, press.spinner, static_cast<int>(press.arrow), false);
    }
    void operator()(const intent::RepeatArrow&) {
        if (model.heldArrow != Arrow::none) {
            stepDigit(model, model.heldSpinner, static_cast<int>(model.heldArrow), true);
        }
    }
    void operator()(const intent::ReleaseArrow&) { model.heldArrow = Arrow::none; }
};

ControlView& viewOf(WindowView& view, Control control) {
    return view.controls[static_cast<std::size_t>(control)];
}

ControlView boxView(const BoxState& state, const std::string& description) {
    return {.text = state.shownText,
            .description = description,
            .value = state.selectedEntry,
            .entryInForce = state.entryInForce};
}

}  // namespace

WindowModel startModel(std::string_view decimalSeparator) {
    const auto startBox = [](Control box) {
        return BoxState{0, -1, std::string(entriesOf(box).front().text)};
    };
    return {.decimalSeparator = std::string(decimalSeparator),
            .base = startBox(baseBox),
            .multiplier = startBox(multiplierBox),
            .positions = startPositions};
}

WindowModel update(WindowModel model, const Intent& intent) {
    model.announcements.clear();
    if (fromItsKind(intent)) {
        std::visit(Updater{model}, intent);
    }
    return model;
}

WindowView view(const WindowModel& model) {
    WindowView view;
    view.announcements = model.announcements;

    const OutputVoltageResults outputVoltage = outputVoltageOf(model);
    viewOf(view, baseBox) = boxView(model.base, outputVoltage.spokenResults);
    viewOf(view, multiplierBox) = boxView(model.multiplier, outputVoltage.spokenResults);
    viewOf(view, r1Result).text = outputVoltage.r1;
    viewOf(view, outputVoltageResult) = {.text = outputVoltage.outputVoltage,
                                         .hint = outputVoltage.hint,
                                         .description = outputVoltage.spokenHint};

    ResistorPageResults resistor = resistorPageResults(model.positions, model.decimalSeparator);
    if (!model.resistorPageStepped) {
        resistor.r1 = startR1Text();
        resistor.spokenResults = spokenResistorResults(resistor.wantedVoltage, resistor.r1);
    }
    for (const Digit& digit : digits) {
        const ControlForm& form = formOf(digit.spinner);
        const int position = model.positions.*digit.position;
        const bool held = model.heldArrow != Arrow::none && model.heldSpinner == digit.spinner;
        viewOf(view, digit.spinner) = {.description = resistor.spokenResults,
                                       .value = position,
                                       .atMinimum = position <= form.minimum,
                                       .atMaximum = position >= form.maximum,
                                       .heldArrow = held ? static_cast<int>(model.heldArrow) : 0};
        viewOf(view, digit.label).text = resistor.digits.*digit.text;
    }
    // The digits are read as one voltage.
    viewOf(view, digitsFrame).description = resistor.wantedVoltage;
    viewOf(view, computedR1Result) = {
        .text = resistor.r1, .hint = resistor.hint, .description = resistor.spokenHint};
    return view;
}

}  // namespace calc
