#include "calc/window_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "calc/text.h"
#include "expected.h"

namespace {

using calc::Arrow;
using calc::Control;
using calc::DigitPositions;
using calc::WindowView;
namespace intent = calc::intent;

// The window's model driven as the user drives the window, one intent after the other, each
// answered by the view the window draws.
class Window {
public:
    explicit Window(std::string_view separator = ",") : model(calc::startModel(separator)) {}

    const WindowView& operator()(const calc::Intent& intent) {
        model = calc::update(model, intent);
        shown = calc::view(model);
        return shown;
    }

    const WindowView& view() const { return shown; }
    const calc::WindowModel& state() const { return model; }

    std::string text(Control control) const { return shown.of(control).text.value_or(""); }
    std::vector<std::string> said() const { return shown.announcements; }

    // R1 and the output voltage shown.
    std::pair<std::string, std::string> outputVoltageResults() const {
        return {text(Control::r1Result), text(Control::outputVoltageResult)};
    }

    DigitPositions positions() const {
        const auto at = [&](Control spinner) { return *shown.of(spinner).value; };
        return {at(Control::tensSpinner), at(Control::voltsSpinner), at(Control::tenthsSpinner),
                at(Control::hundredthsSpinner)};
    }

    // The digits shown, "0500" for 05,00 V.
    std::string digits() const {
        return text(Control::tensDigit) + text(Control::voltsDigit) + text(Control::tenthsDigit) +
               text(Control::hundredthsDigit);
    }

private:
    calc::WindowModel model;
    WindowView shown = calc::view(model);
};

// The index of the entry with this text: the tests name entries as the user sees them.
int base(std::string_view text) {
    const auto found = std::ranges::find(calc::baseTable, text, &calc::TableEntry::text);
    EXPECT_NE(found, calc::baseTable.end()) << '"' << text << "\" is no entry";
    return static_cast<int>(found - calc::baseTable.begin());
}

int multiplier(std::string_view text) {
    const auto found = std::ranges::find(calc::multiplierTable, text, &calc::TableEntry::text);
    EXPECT_NE(found, calc::multiplierTable.end()) << '"' << text << "\" is no entry";
    return static_cast<int>(found - calc::multiplierTable.begin());
}

intent::Pick pickBase(std::string_view text) {
    return {Control::baseBox, base(text)};
}

intent::Pick pickMultiplier(std::string_view text) {
    return {Control::multiplierBox, multiplier(text)};
}

using Results = std::pair<std::string, std::string>;

// ---------------------------------------------------------------------------------------------
// The output-voltage page

// Every R1 of the lists, picked in either order: the results always use the last value of each.
TEST(OutputVoltagePage, EveryR1PickedInEitherOrder) {
    for (const bool multiplierFirst : {true, false}) {
        for (int b = 0; b < static_cast<int>(calc::baseTable.size()); ++b) {
            for (int m = 0; m < static_cast<int>(calc::multiplierTable.size()); ++m) {
                Window window;
                const intent::Pick bases{Control::baseBox, b};
                const intent::Pick multipliers{Control::multiplierBox, m};
                window(multiplierFirst ? calc::Intent(multipliers) : calc::Intent(bases));
                window(multiplierFirst ? calc::Intent(bases) : calc::Intent(multipliers));
                const long long r1 = calc::baseTable[static_cast<std::size_t>(b)].value *
                                     calc::multiplierTable[static_cast<std::size_t>(m)].value;
                const std::string voltage = expected::outputVoltageText(r1, ",");
                EXPECT_EQ(window.outputVoltageResults(), Results(std::to_string(r1), voltage));
                EXPECT_EQ(window.said(), std::vector<std::string>{"R1 " + std::to_string(r1) +
                                                                  " ohms, " + voltage})
                    << "R1 = " << r1;
            }
        }
    }
}

// A sequence of intents, each with the results it must leave.
struct Step {
    calc::Intent intent;
    Results expected;
};

void play(const std::vector<Step>& steps) {
    Window window;
    for (const Step& step : steps) {
        EXPECT_EQ(window(step.intent).of(Control::r1Result).text, step.expected.first);
        EXPECT_EQ(window.outputVoltageResults(), step.expected);
    }
}

TEST(OutputVoltagePage, WorkedExamples) {
    play({{pickBase(" 33"), {"33", "1,44 V"}},
          {pickMultiplier(" x 10"), {"330", "3,13 V"}},
          {pickMultiplier(" x 100"), {"3300", "20,00 V"}}});
    play({{pickMultiplier(" x 100"), {"1000", "6,93 V"}},
          {pickBase(" 51"), {"5100", "Trop forte"}}});
    play({{pickBase(" 22"), {"22", "1,38 V"}}, {pickMultiplier(" x 10"), {"220", "2,50 V"}}});
    play({{pickBase(" 11"), {"11", "1,31 V"}}, {pickMultiplier(" x 10"), {"110", "1,88 V"}}});
}

// A text typed that is no entry, or a pick past either end of a list, keeps the value.
TEST(OutputVoltagePage, NoEntryKeepsTheValue) {
    play({{pickBase(" 47"), {"47", "1,52 V"}},
          {intent::Edit{Control::baseBox, " 475"}, {"47", "1,52 V"}},
          {intent::Pick{Control::baseBox, -1}, {"47", "1,52 V"}},
          {intent::Pick{Control::baseBox, 24}, {"47", "1,52 V"}},
          {intent::Pick{Control::multiplierBox, 3}, {"47", "1,52 V"}},
          {intent::Edit{Control::multiplierBox, "x"}, {"47", "1,52 V"}},
          {pickMultiplier(" x 10"), {"470", "3,92 V"}}});
}

// A typed text is the entry whose text it is, blanks at either end aside, and is chosen as a pick
// is, the field showing what was typed.
TEST(OutputVoltagePage, TypingAnEntryChoosesIt) {
    Window window;
    const WindowView& typed = window(intent::Edit{Control::baseBox, "47"});
    EXPECT_EQ(window.outputVoltageResults(), Results("47", "1,52 V"));
    EXPECT_EQ(typed.of(Control::baseBox).text, "47");
    EXPECT_EQ(typed.of(Control::baseBox).value, base(" 47"));
    EXPECT_EQ(window.said(), std::vector<std::string>{"R1 47 ohms, 1,52 V"});
    window(intent::Edit{Control::multiplierBox, "x 100 "});
    EXPECT_EQ(window.outputVoltageResults(), Results("4700", "27,95 V"));
    // Case and inner blanks count.
    window(intent::Edit{Control::multiplierBox, "X 10"});
    EXPECT_EQ(window.view().of(Control::multiplierBox).value, -1);
    EXPECT_EQ(window.outputVoltageResults(), Results("4700", "27,95 V"));
}

// Until its first change the page shows the results of its start entries written with a comma;
// the first change, even one that chooses nothing, writes them in the regional separator.
TEST(OutputVoltagePage, FirstChangeWritesTheStartValuesInTheSeparator) {
    for (const Control box : {Control::baseBox, Control::multiplierBox}) {
        Window window(".");
        EXPECT_EQ(window.outputVoltageResults(), Results("10", "1,31 V"));
        window(intent::Edit{box, "z"});
        EXPECT_EQ(window.outputVoltageResults(), Results("10", "1.31 V"));
        EXPECT_EQ(window.said(), std::vector<std::string>{});
    }
}

// The window opens on the results of 10 ohms times 1, with a comma, before any change, the boxes
// showing their first entries with none selected; the range a real circuit gives is written as
// every later one, in the given separator; the boxes are described by the results.
TEST(OutputVoltagePage, StartsAtTheFirstEntries) {
    for (const std::string separator : {",", "."}) {
        const Window window(separator);
        const WindowView& start = window.view();
        EXPECT_EQ(window.outputVoltageResults(), Results("10", "1,31 V"));
        const std::string hint = expected::realWorldRangeText(1000, separator);
        EXPECT_EQ(start.of(Control::outputVoltageResult),
                  (calc::ControlView{
                      .text = "1,31 V", .hint = hint, .description = calc::spokenText(hint)}));
        EXPECT_EQ(start.of(Control::baseBox),
                  (calc::ControlView{.text = " 10",
                                     .description = "R1 10 ohms, 1,31 V",
                                     .value = -1,
                                     .entryInForce = 0}));
        EXPECT_EQ(start.of(Control::multiplierBox).text, " x 1");
        EXPECT_EQ(start.announcements, std::vector<std::string>{});
    }
}

// A pick is said at once, the results alone, without the range; a change without an entry only
// describes the boxes, and the entries in force stay those of the values.
TEST(OutputVoltagePage, APickIsAnnouncedTypingIsNot) {
    Window window;
    EXPECT_EQ(window(pickBase(" 47")).announcements,
              std::vector<std::string>{"R1 47 ohms, 1,52 V"});
    const WindowView& typing = window(intent::Edit{Control::multiplierBox, "x 1000"});
    EXPECT_EQ(typing.announcements, std::vector<std::string>{});
    EXPECT_EQ(typing.of(Control::multiplierBox).description, "R1 47 ohms, 1,52 V");
    EXPECT_EQ(typing.of(Control::baseBox).entryInForce, base(" 47"));
    EXPECT_EQ(typing.of(Control::multiplierBox).entryInForce, 0);
    EXPECT_EQ(window(pickMultiplier(" x 100")).announcements,
              std::vector<std::string>{"R1 4700 ohms, 27,95 V"});
}

// Up, Down and the wheel step a box to the entry next to the one in force, whatever was typed
// since; past either end of the list nothing happens.
TEST(OutputVoltagePage, AStepGoesOnFromTheEntryInForce) {
    Window window;
    window(intent::StepBox{Control::baseBox, -1});
    EXPECT_EQ(window.outputVoltageResults(), Results("10", "1,31 V"));
    EXPECT_EQ(window.said(), std::vector<std::string>{});
    window(intent::StepBox{Control::baseBox, 1});
    EXPECT_EQ(window.outputVoltageResults(), Results("11", "1,31 V"));
    EXPECT_EQ(window.view().of(Control::baseBox).text, " 11");
    window(intent::Edit{Control::baseBox, "9"});
    window(intent::StepBox{Control::baseBox, 1});
    EXPECT_EQ(window.outputVoltageResults(), Results("12", "1,32 V"));
    EXPECT_EQ(window.said(), std::vector<std::string>{"R1 12 ohms, 1,32 V"});
    window(pickMultiplier(" x 100"));
    window(intent::StepBox{Control::multiplierBox, 1});
    EXPECT_EQ(window.outputVoltageResults(), Results("1200", "8,07 V"));
    EXPECT_EQ(window.said(), std::vector<std::string>{});
    window(intent::StepBox{Control::multiplierBox, -2});
    EXPECT_EQ(window.outputVoltageResults(), Results("12", "1,32 V"));
}

// A box left, after what was done to it on a page whose values in force are " 47" and " x 100":
// the text it shows then, its entry, and what screen readers are told, nothing where the text
// stays as it was. Nothing is recomputed.
struct Leaving {
    Control box;
    const char* typed;
    const char* shown;
    int entry;
    const char* said;
};

void PrintTo(const Leaving& leaving, std::ostream* out) {
    *out << (leaving.box == Control::baseBox ? "base" : "multiplier") << " after \""
         << (leaving.typed == nullptr ? "(nothing typed)" : leaving.typed) << '"';
}

class LeavingABox : public testing::TestWithParam<Leaving> {};

TEST_P(LeavingABox, ShowsAnEntryAndSaysSoWhereItsTextChanges) {
    const Leaving& leaving = GetParam();
    Window window;
    window(pickBase(" 47"));
    window(pickMultiplier(" x 100"));
    if (leaving.typed != nullptr) {
        window(intent::Edit{leaving.box, leaving.typed});
    }
    const Results before = window.outputVoltageResults();
    const WindowView& left = window(intent::LeaveBox{leaving.box});
    EXPECT_EQ(left.of(leaving.box).text, leaving.shown);
    EXPECT_EQ(left.of(leaving.box).value, leaving.entry);
    EXPECT_EQ(window.said(), leaving.said[0] == '\0' ? std::vector<std::string>{}
                                                     : std::vector<std::string>{leaving.said});
    EXPECT_EQ(window.outputVoltageResults(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LeavingABox,
    testing::Values(
        // The entry picked: nothing is said.
        Leaving{Control::baseBox, nullptr, " 47", 16, ""},
        Leaving{Control::multiplierBox, nullptr, " x 100", 2, ""},
        // An entry typed without its blanks is shown whole again.
        Leaving{Control::baseBox, "47", " 47", 16, "Base, retour à 47"},
        Leaving{Control::multiplierBox, "x 10 ", " x 10", 1, "Multiplicateur, retour à x 10"},
        // No entry typed: the entry in force is shown again.
        Leaving{Control::baseBox, " 475", " 47", 16, "Base, retour à 47"},
        Leaving{Control::multiplierBox, "x 1000", " x 100", 2, "Multiplicateur, retour à x 100"},
        Leaving{Control::baseBox, "", " 47", 16, "Base, retour à 47"},
        // Typed back to the entry's own text: nothing to say.
        Leaving{Control::baseBox, " 47", " 47", 16, ""}));

// At start no entry is selected and each box shows its first entry: leaving it says nothing.
TEST(OutputVoltagePage, LeavingABoxAtStartSaysNothing) {
    for (const Control box : {Control::baseBox, Control::multiplierBox}) {
        Window window;
        const WindowView& left = window(intent::LeaveBox{box});
        EXPECT_EQ(left.of(box).value, 0);
        EXPECT_EQ(left.announcements, std::vector<std::string>{});
    }
}

// After a box was left with a text that is no entry, the next pick recomputes.
TEST(OutputVoltagePage, APickAfterLeavingRecomputes) {
    Window window;
    window(pickBase(" 47"));
    window(intent::Edit{Control::baseBox, "4"});
    window(intent::LeaveBox{Control::baseBox});
    EXPECT_EQ(window.outputVoltageResults(), Results("47", "1,52 V"));
    window(pickMultiplier(" x 10"));
    EXPECT_EQ(window.outputVoltageResults(), Results("470", "3,92 V"));
}

// ---------------------------------------------------------------------------------------------
// The resistor page

const intent::StepDigit down(Control spinner) {
    return {spinner, -1};
}

const intent::StepDigit up(Control spinner) {
    return {spinner, 1};
}

// The window opens at 05,00 V with R1's one-decimal start text, and its hint; nothing is said.
TEST(ResistorPage, StartsAt5Volts) {
    for (const std::string separator : {",", "."}) {
        const Window window(separator);
        EXPECT_EQ(window.digits(), "0500");
        EXPECT_EQ(window.positions(), (DigitPositions{0, 5, 0, 0}));
        const calc::ControlView& r1 = window.view().of(Control::computedR1Result);
        EXPECT_EQ(r1.text, "660,0 ohms");
        EXPECT_TRUE(r1.hint->ends_with('\n' + expected::realWorldRangeText(66'000, separator)));
        EXPECT_EQ(r1.description, calc::spokenText(*r1.hint));
        EXPECT_EQ(window.view().of(Control::voltsSpinner).description, "5,00 V, R1 660,0 ohms");
        EXPECT_EQ(window.view().of(Control::digitsFrame).description, "5,00 V");
        EXPECT_EQ(window.said(), std::vector<std::string>{});
    }
}

// From the start, four steps down on the volts give 04,00, 03,00, 02,00, then 01,00, which is
// raised at once to 01,26; the next step of any spinner goes on from there.
TEST(ResistorPage, DownToTheFloorAndOn) {
    Window window;
    const char* const expectedR1[] = {"484,00 ohms", "308,00 ohms", "132,00 ohms", "1,76 ohms"};
    const char* const expectedDigits[] = {"0400", "0300", "0200", "0126"};
    for (int i = 0; i < 4; ++i) {
        window(down(Control::voltsSpinner));
        EXPECT_EQ(window.text(Control::computedR1Result), expectedR1[i]);
        EXPECT_EQ(window.digits(), expectedDigits[i]);
    }
    EXPECT_EQ(window.said(), std::vector<std::string>{"Minimum 1,26 V, R1 1,76 ohms"});
    EXPECT_EQ(window.positions(), calc::minimumPositions);
    window(up(Control::hundredthsSpinner));
    EXPECT_EQ(window.digits(), "0127");
    EXPECT_EQ(window.said(), std::vector<std::string>{"1,27 V, R1 3,52 ohms"});
}

// At 01,26 a step down of the hundredths, the tenths or the volts is raised back to 01,26, and
// said so; from 10,00 a step down of the tens gives 00,00, raised to 01,26.
TEST(ResistorPage, AStepBelowTheFloorIsRaised) {
    for (const Control spinner :
         {Control::hundredthsSpinner, Control::tenthsSpinner, Control::voltsSpinner}) {
        Window window;
        for (int i = 0; i < 4; ++i) {
            window(down(Control::voltsSpinner));
        }
        window(down(spinner));
        EXPECT_EQ(window.digits(), "0126");
        EXPECT_EQ(window.said(), std::vector<std::string>{"Minimum 1,26 V, R1 1,76 ohms"});
    }
    Window window;
    window(up(Control::tensSpinner));
    for (int i = 0; i < 5; ++i) {
        window(down(Control::voltsSpinner));
    }
    EXPECT_EQ(window.digits(), "1000");
    window(down(Control::tensSpinner));
    EXPECT_EQ(window.digits(), "0126");
}

// A step that a range end refuses changes nothing and is said to be at that end; the arrows that
// cannot step are the view's.
TEST(ResistorPage, ARangeEndRefusesAStep) {
    Window window;
    const WindowView& atZero = window(down(Control::tensSpinner));
    EXPECT_EQ(window.said(), std::vector<std::string>{"Déjà au minimum"});
    EXPECT_EQ(window.text(Control::computedR1Result), "660,0 ohms");
    EXPECT_EQ(atZero.of(Control::tensSpinner).atMinimum, true);
    EXPECT_EQ(atZero.of(Control::tensSpinner).atMaximum, false);
    window(up(Control::tensSpinner));
    window(up(Control::tensSpinner));
    const WindowView& atTwo = window(up(Control::tensSpinner));
    EXPECT_EQ(window.said(), std::vector<std::string>{"Déjà au maximum"});
    EXPECT_EQ(window.digits(), "2500");
    EXPECT_EQ(atTwo.of(Control::tensSpinner).atMaximum, true);
    // The highest voltage, 29,99 V.
    for (const Control spinner :
         {Control::voltsSpinner, Control::tenthsSpinner, Control::hundredthsSpinner}) {
        window(intent::StepDigit{spinner, 9});
    }
    EXPECT_EQ(window.digits(), "2999");
    EXPECT_EQ(window.text(Control::computedR1Result), "5058,24 ohms");
}

// Several steps at once, as Page Up or End give, stop at the range's end.
TEST(ResistorPage, SeveralStepsStopAtTheEnd) {
    Window window;
    window(intent::StepDigit{Control::voltsSpinner, 5});
    EXPECT_EQ(window.digits(), "0900");
    EXPECT_EQ(window.said(), std::vector<std::string>{"9,00 V, R1 1364,00 ohms"});
    window(intent::StepDigit{Control::voltsSpinner, 5});
    EXPECT_EQ(window.said(), std::vector<std::string>{"Déjà au maximum"});
}

// The first step that leaves the voltage at 05,00 turns "660,0 ohms" into 660,00 ohms.
TEST(ResistorPage, TheFirstStepComputesR1) {
    Window window;
    window(up(Control::hundredthsSpinner));
    window(down(Control::hundredthsSpinner));
    EXPECT_EQ(window.text(Control::computedR1Result), "660,00 ohms");
    EXPECT_EQ(window.view().of(Control::voltsSpinner).description, "5,00 V, R1 660,00 ohms");
}

// R1 follows the regional separator; the digits and the wanted voltage keep their comma.
TEST(ResistorPage, SeparatorIsTheGivenOne) {
    Window window(".");
    window(up(Control::voltsSpinner));
    EXPECT_EQ(window.text(Control::computedR1Result), "836.00 ohms");
    EXPECT_EQ(window.said(), std::vector<std::string>{"6,00 V, R1 836.00 ohms"});
}

// Every wanted voltage, dialled one step at a time from 01,26 to 29,99 and back, against the
// integer expectation.
TEST(ResistorPage, EveryWantedVoltageByTheSpinners) {
    Window window;
    for (int i = 0; i < 4; ++i) {
        window(down(Control::voltsSpinner));
    }
    const auto check = [&](int n) {
        EXPECT_EQ(window.text(Control::computedR1Result), expected::resistorText(n, ","))
            << "n = " << n;
        const DigitPositions at = window.positions();
        EXPECT_EQ(at.tens * 1000 + at.volts * 100 + at.tenths * 10 + at.hundredths, n);
    };
    // Counting up by the hundredths, carrying into the higher digits as a user does: the higher
    // digit up first, then the lower ones back to 0, so that the voltage never passes below
    // the floor.
    const Control spinners[] = {Control::hundredthsSpinner, Control::tenthsSpinner,
                                Control::voltsSpinner, Control::tensSpinner};
    for (int n = 127; n <= 2999; ++n) {
        int carried = 0;
        for (int from = n - 1; from % 10 == 9; from /= 10) {
            ++carried;
        }
        window(up(spinners[carried]));
        for (int digit = carried - 1; digit >= 0; --digit) {
            window(intent::StepDigit{spinners[digit], -9});
        }
        check(n);
    }
}

// ---------------------------------------------------------------------------------------------
// A held arrow

// A press steps at once and holds the arrow; each repeat steps again; the release ends it, and a
// repeat without a hold does nothing.
TEST(HeldArrow, StepsOnThePressAndOnEachRepeat) {
    Window window;
    const WindowView& pressed = window(intent::PressArrow{Control::tenthsSpinner, Arrow::up});
    EXPECT_EQ(window.digits(), "0510");
    EXPECT_EQ(pressed.of(Control::tenthsSpinner).heldArrow, 1);
    EXPECT_EQ(pressed.of(Control::voltsSpinner).heldArrow, 0);
    window(intent::RepeatArrow{});
    window(intent::RepeatArrow{});
    EXPECT_EQ(window.digits(), "0530");
    EXPECT_EQ(window.said(), std::vector<std::string>{"5,30 V, R1 712,80 ohms"});
    const WindowView& released = window(intent::ReleaseArrow{});
    EXPECT_EQ(released.of(Control::tenthsSpinner).heldArrow, 0);
    window(intent::RepeatArrow{});
    EXPECT_EQ(window.digits(), "0530");
    EXPECT_EQ(window.said(), std::vector<std::string>{});
}

// An end is said once per press: a press at an end says it, the repeats of the hold say nothing,
// and a hold that reaches an end says nothing more there.
TEST(HeldArrow, SaysAnEndOncePerPress) {
    Window window;
    window(intent::PressArrow{Control::tensSpinner, Arrow::down});
    EXPECT_EQ(window.said(), std::vector<std::string>{"Déjà au minimum"});
    for (int i = 0; i < 20; ++i) {
        window(intent::RepeatArrow{});
        EXPECT_EQ(window.said(), std::vector<std::string>{}) << "repeat " << i;
    }
    window(intent::ReleaseArrow{});
    window(intent::PressArrow{Control::tensSpinner, Arrow::down});
    EXPECT_EQ(window.said(), std::vector<std::string>{"Déjà au minimum"});
    window(intent::ReleaseArrow{});

    window(intent::PressArrow{Control::voltsSpinner, Arrow::up});
    for (int i = 0; i < 10; ++i) {
        window(intent::RepeatArrow{});
    }
    EXPECT_EQ(window.digits(), "0900");
    EXPECT_EQ(window.said(), std::vector<std::string>{});
}

// Held down through the floor, the voltage is raised once, and said so once; it then stays.
TEST(HeldArrow, SaysTheFloorOnce) {
    Window window;
    window(intent::PressArrow{Control::voltsSpinner, Arrow::down});
    std::vector<std::string> heard;
    for (int i = 0; i < 10; ++i) {
        const WindowView& step = window(intent::RepeatArrow{});
        heard.insert(heard.end(), step.announcements.begin(), step.announcements.end());
    }
    EXPECT_EQ(window.digits(), "0126");
    EXPECT_EQ(heard, (std::vector<std::string>{"3,00 V, R1 308,00 ohms", "2,00 V, R1 132,00 ohms",
                                               "Minimum 1,26 V, R1 1,76 ohms"}));
}

// A key held down repeats its steps as a held arrow does: at an end it is said once.
TEST(HeldArrow, AKeyHeldDownSaysAnEndOnce) {
    Window window;
    window(intent::StepDigit{Control::tensSpinner, -1});
    EXPECT_EQ(window.said(), std::vector<std::string>{"Déjà au minimum"});
    window(intent::StepDigit{Control::tensSpinner, -1, true});
    EXPECT_EQ(window.said(), std::vector<std::string>{});
    window(intent::StepDigit{Control::voltsSpinner, 1, true});
    EXPECT_EQ(window.digits(), "0600");
}

// A press on another spinner holds that one: the repeats step it.
TEST(HeldArrow, TheLastPressHolds) {
    Window window;
    window(intent::PressArrow{Control::voltsSpinner, Arrow::up});
    window(intent::PressArrow{Control::hundredthsSpinner, Arrow::up});
    window(intent::RepeatArrow{});
    EXPECT_EQ(window.digits(), "0602");
}

// ---------------------------------------------------------------------------------------------
// The window

// An intent that names a control of another kind than the one that makes it changes nothing:
// the web edition's binding is handed the control as a number.
TEST(WindowModel, AnIntentFromAControlOfAnotherKindChangesNothing) {
    const calc::WindowModel start = calc::startModel(",");
    for (const calc::Intent& intent : std::vector<calc::Intent>{
             intent::Pick{Control::voltsSpinner, 3},
             intent::Edit{Control::computedR1Result, " 47"},
             intent::StepBox{Control::heading, 1},
             intent::LeaveBox{Control::announcer},
             intent::StepDigit{Control::baseBox, 1},
             intent::PressArrow{Control::multiplierBox, Arrow::up},
         }) {
        EXPECT_EQ(calc::update(start, intent), start) << intent.index();
    }
}

// Steps as many as an int holds stop at the ends, as any step does.
TEST(WindowModel, TheLargestStepsStopAtTheEnds) {
    Window window;
    window(intent::StepDigit{Control::voltsSpinner, std::numeric_limits<int>::max()});
    EXPECT_EQ(window.digits(), "0900");
    window(intent::StepDigit{Control::voltsSpinner, std::numeric_limits<int>::min()});
    EXPECT_EQ(window.digits(), "0126");
    window(intent::Pick{Control::baseBox, 23});
    window(intent::StepBox{Control::baseBox, std::numeric_limits<int>::max()});
    EXPECT_EQ(window.state().base.entryInForce, 23);
    window(intent::StepBox{Control::baseBox, std::numeric_limits<int>::min()});
    EXPECT_EQ(window.state().base.entryInForce, 23);
}

// The model gives the controls it computes, and nothing to the others, whose form says it all.
TEST(WindowView, GivesTheComputedControlsAlone) {
    const WindowView start = calc::view(calc::startModel(","));
    for (std::size_t i = 0; i < calc::controlCount; ++i) {
        const calc::ControlForm& form = calc::windowForm().controls[i];
        const bool given = start.controls[i] != calc::ControlView{};
        const bool computed = form.kind == calc::ControlKind::result ||
                              form.kind == calc::ControlKind::entryBox ||
                              form.kind == calc::ControlKind::spinner ||
                              (form.kind == calc::ControlKind::label && form.text.empty()) ||
                              form.control == Control::digitsFrame;
        EXPECT_EQ(given, computed) << form.id;
    }
}

}  // namespace
