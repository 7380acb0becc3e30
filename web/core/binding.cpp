#include "web/core/binding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "calc/announcements.h"
#include "calc/output_voltage_page.h"
#include "calc/resistor_page.h"

namespace {

// Longer than any box's name and text together.
std::array<char, 64> inputArea{};
std::string outputArea;
// The page is French, its fixed texts written with a comma: its computed numbers are too, whatever
// the reader's language, so that no page shows two separators and a French voice reads them.
constexpr std::string_view decimalSeparator = ",";

calc::OutputVoltagePage outputVoltageCalculation;

// The text of the input area from byte start, length bytes long, within the area.
std::string_view inputText(int start, int length) {
    const std::string_view area(inputArea.data(), inputArea.size());
    if (start < 0 || length <= 0 || static_cast<std::size_t>(start) >= area.size()) {
        return {};
    }
    return area.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

void appendNumber(std::int32_t number) {
    outputArea.append(reinterpret_cast<const char*>(&number), sizeof number);
}

// Leaves a call's numbers and texts in the output area; returns their length in bytes.
template <typename Texts = std::initializer_list<std::string_view>>
int yield(std::initializer_list<int> numbers, const Texts& texts = {}) {
    outputArea.clear();
    appendNumber(static_cast<std::int32_t>(numbers.size()));
    for (const int number : numbers) {
        appendNumber(number);
    }
    for (const std::string_view text : texts) {
        outputArea += text;
        outputArea += '\0';
    }
    return static_cast<int>(outputArea.size());
}

template <std::size_t N>
int yieldEntries(const std::array<calc::TableEntry, N>& table) {
    std::array<std::string_view, N> texts;
    std::ranges::transform(table, texts.begin(), &calc::TableEntry::text);
    return yield({}, texts);
}

int yieldOutputVoltagePage(const calc::OutputVoltageUpdate& update) {
    return yield({update.baseEntry, update.multiplierEntry},
                 {update.r1, update.outputVoltage, update.outputVoltageHint,
                  update.spokenOutputVoltageHint, update.announcement});
}

int yieldEntryOnExit(const calc::EntryOnExit& onExit) {
    return yield({onExit.entry}, {onExit.announcement});
}

int yieldResistorPage(const calc::ResistorPageUpdate& update) {
    const calc::DigitPositions& at = update.positions;
    const calc::Digits<std::string>& digits = update.digits;
    return yield({at.tens, at.volts, at.tenths, at.hundredths},
                 {digits.tens, digits.volts, digits.tenths, digits.hundredths, update.wantedVoltage,
                  update.r1, update.r1Hint, update.spokenR1Hint, update.announcement});
}

}  // namespace

extern "C" {

char* zorvent_input(void) {
    return inputArea.data();
}

int zorvent_inputCapacity(void) {
    return static_cast<int>(inputArea.size());
}

const char* zorvent_output(void) {
    return outputArea.data();
}

int zorvent_baseEntries(void) {
    return yieldEntries(calc::baseTable);
}

int zorvent_multiplierEntries(void) {
    return yieldEntries(calc::multiplierTable);
}

int zorvent_outputVoltagePageAtStart(void) {
    return yieldOutputVoltagePage(outputVoltageCalculation.start(decimalSeparator));
}

int zorvent_baseChanged(int selectedEntry) {
    return yieldOutputVoltagePage(
        outputVoltageCalculation.baseChanged(selectedEntry, decimalSeparator));
}

int zorvent_multiplierChanged(int selectedEntry) {
    return yieldOutputVoltagePage(
        outputVoltageCalculation.multiplierChanged(selectedEntry, decimalSeparator));
}

int zorvent_baseEntryOnExit(int selectedEntry, int boxNameLength, int shownTextLength) {
    return yieldEntryOnExit(outputVoltageCalculation.baseEntryOnExit(
        selectedEntry, inputText(0, boxNameLength), inputText(boxNameLength, shownTextLength)));
}

int zorvent_multiplierEntryOnExit(int selectedEntry, int boxNameLength, int shownTextLength) {
    return yieldEntryOnExit(outputVoltageCalculation.multiplierEntryOnExit(
        selectedEntry, inputText(0, boxNameLength), inputText(boxNameLength, shownTextLength)));
}

int zorvent_resistorPageAtStart(void) {
    return yieldResistorPage(calc::resistorPageAtStart(decimalSeparator));
}

int zorvent_recomputeResistorPage(int tens, int volts, int tenths, int hundredths) {
    return yieldResistorPage(
        calc::recomputeResistorPage({tens, volts, tenths, hundredths}, decimalSeparator));
}

int zorvent_rangeEndAnnouncement(int atMaximum) {
    return yield({}, {calc::rangeEndAnnouncement(atMaximum != 0)});
}

}  // extern "C"
