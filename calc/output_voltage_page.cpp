#include "calc/output_voltage_page.h"

#include <cstddef>

#include "calc/announcements.h"
#include "calc/real_world_range.h"
#include "calc/text.h"

namespace calc {

namespace {

bool hasEntry(std::size_t entries, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < entries;
}

// Makes the entry at the index the one in force, if the table has one there; whether it had.
bool select(std::size_t entries, int index, int& entryInForce) {
    if (!hasEntry(entries, index)) {
        return false;
    }
    entryInForce = index;
    return true;
}

// A box of the table that the focus leaves, given the entry of its value in force.
template <std::size_t N>
EntryOnExit entryOnExit(const std::array<TableEntry, N>& table, int selectedEntry, int entryInForce,
                        std::string_view boxName, std::string_view shownText) {
    const int entry = hasEntry(N, selectedEntry) ? selectedEntry : entryInForce;
    const std::string_view entryText = table[static_cast<std::size_t>(entry)].text;
    return {entry, entryText == shownText ? "" : restoredEntryAnnouncement(boxName, entryText)};
}

// The page shows no voltage from 30 V up.
bool tooHigh(float voltage) {
    return voltage >= 30;
}

}  // namespace

float outputVoltage(std::int64_t r1Hundredths) {
    // The quotient of two exact integers is rounded once: the same as R1 in ohms over 220.
    return static_cast<float>((static_cast<long double>(r1Hundredths) / 22000 + 1) * 1.25L);
}

std::string outputVoltageText(float voltage, std::string_view decimalSeparator) {
    if (tooHigh(voltage)) {
        return "Trop forte";
    }
    return twoDecimalText(voltage, decimalSeparator) + " V";
}

// The window opens with the results of the start values as they read with a comma; the hint,
// which the window's fixed texts do not include, reads as every later one.
OutputVoltageUpdate OutputVoltagePage::start(std::string_view decimalSeparator) const {
    return update(",", decimalSeparator, false);
}

OutputVoltageUpdate OutputVoltagePage::baseChanged(int selectedEntry,
                                                   std::string_view decimalSeparator) {
    const bool picked = select(baseTable.size(), selectedEntry, baseEntry);
    return update(decimalSeparator, decimalSeparator, picked);
}

OutputVoltageUpdate OutputVoltagePage::multiplierChanged(int selectedEntry,
                                                         std::string_view decimalSeparator) {
    const bool picked = select(multiplierTable.size(), selectedEntry, multiplierEntry);
    return update(decimalSeparator, decimalSeparator, picked);
}

EntryOnExit OutputVoltagePage::baseEntryOnExit(int selectedEntry, std::string_view boxName,
                                               std::string_view shownText) const {
    return entryOnExit(baseTable, selectedEntry, baseEntry, boxName, shownText);
}

EntryOnExit OutputVoltagePage::multiplierEntryOnExit(int selectedEntry, std::string_view boxName,
                                                     std::string_view shownText) const {
    return entryOnExit(multiplierTable, selectedEntry, multiplierEntry, boxName, shownText);
}

OutputVoltageUpdate OutputVoltagePage::update(std::string_view resultsSeparator,
                                              std::string_view hintSeparator, bool picked) const {
    const std::int32_t r1 = baseTable[static_cast<std::size_t>(baseEntry)].value *
                            multiplierTable[static_cast<std::size_t>(multiplierEntry)].value;
    const std::int64_t r1Hundredths = std::int64_t{r1} * 100;
    const float voltage = outputVoltage(r1Hundredths);
    const std::string r1Text = integerText(r1);
    const std::string voltageText = outputVoltageText(voltage, resultsSeparator);
    const std::string hint =
        tooHigh(voltage) ? "" : realWorldRangeText(r1Hundredths, hintSeparator);
    const std::string spoken = spokenOutputVoltageResults(r1Text, voltageText);
    return {.baseEntry = baseEntry,
            .multiplierEntry = multiplierEntry,
            .r1 = r1Text,
            .outputVoltage = voltageText,
            .outputVoltageHint = hint,
            .spokenOutputVoltageHint = spokenText(hint),
            .spokenResults = spoken,
            .announcement = picked ? spoken : ""};
}

}  // namespace calc
