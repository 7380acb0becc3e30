#include "web/core/binding.h"

#include <array>
#include <string>
#include <string_view>

#include "calc/output_voltage_page.h"
#include "calc/resistor_page.h"
#include "calc/text.h"

namespace {

// Longer than any entry's text or separator.
std::array<char, 64> inputArea{};
std::string outputArea;
std::string decimalSeparator = ",";

calc::OutputVoltagePage outputVoltagePage;
bool lastRaisedToMinimum = false;

std::string_view inputText(int length) {
    if (length <= 0) {
        return {};
    }
    return {inputArea.data(), static_cast<std::size_t>(std::min<int>(length, inputArea.size()))};
}

// Starts the output area with the given texts; returns their total length.
template <typename... Texts>
int writeOutput(const Texts&... texts) {
    outputArea.clear();
    ((outputArea += texts, outputArea += '\0'), ...);
    return static_cast<int>(outputArea.size());
}

template <std::size_t N>
int writeEntryText(const std::array<calc::TableEntry, N>& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) {
        return writeOutput();
    }
    return writeOutput(table[static_cast<std::size_t>(index)].text);
}

int writeTexts(const calc::OutputVoltageTexts& texts) {
    return writeOutput(texts.r1, texts.outputVoltage);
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

void zorvent_setDecimalSeparator(int length) {
    decimalSeparator = inputText(length);
}

int zorvent_baseEntryCount(void) {
    return static_cast<int>(calc::baseTable.size());
}

int zorvent_baseEntryText(int index) {
    return writeEntryText(calc::baseTable, index);
}

int zorvent_multiplierEntryCount(void) {
    return static_cast<int>(calc::multiplierTable.size());
}

int zorvent_multiplierEntryText(int index) {
    return writeEntryText(calc::multiplierTable, index);
}

int zorvent_baseChanged(int selectedTextLength) {
    return writeTexts(
        outputVoltagePage.baseChanged(inputText(selectedTextLength), decimalSeparator));
}

int zorvent_multiplierChanged(int selectedTextLength) {
    return writeTexts(
        outputVoltagePage.multiplierChanged(inputText(selectedTextLength), decimalSeparator));
}

int zorvent_baseEntry(void) {
    return outputVoltagePage.baseEntry();
}

int zorvent_multiplierEntry(void) {
    return outputVoltagePage.multiplierEntry();
}

int zorvent_baseEntryOnExit(int selectedIndex) {
    return outputVoltagePage.baseEntryOnExit(selectedIndex);
}

int zorvent_multiplierEntryOnExit(int selectedIndex) {
    return outputVoltagePage.multiplierEntryOnExit(selectedIndex);
}

int zorvent_recomputeResistorPage(int tens, int volts, int tenths, int hundredths) {
    const calc::ResistorPageUpdate update =
        calc::recomputeResistorPage({tens, volts, tenths, hundredths}, decimalSeparator);
    lastRaisedToMinimum = update.raisedToMinimum;
    return writeOutput(update.r1, update.r1Hint);
}

int zorvent_raisedToMinimum(void) {
    return lastRaisedToMinimum ? 1 : 0;
}

int zorvent_minimumPosition(int digit) {
    switch (digit) {
        case 0:
            return calc::minimumPositions.tens;
        case 1:
            return calc::minimumPositions.volts;
        case 2:
            return calc::minimumPositions.tenths;
        case 3:
            return calc::minimumPositions.hundredths;
        default:
            return 0;
    }
}

int zorvent_integerText(int value) {
    return writeOutput(calc::integerText(value));
}

}  // extern "C"
