#include "calc/output_voltage_page.h"

#include <cstddef>

#include "calc/announcements.h"
#include "calc/text.h"

namespace calc {

namespace {

// Makes the entry at the index the one in force, if the table has one there; whether it had.
bool select(std::size_t entries, int index, int& entryInForce) {
    if (index < 0 || static_cast<std::size_t>(index) >= entries) {
        return false;
    }
    entryInForce = index;
    return true;
}

}  // namespace

float outputVoltage(std::int64_t r1Hundredths) {
    // The quotient of two exact integers is rounded once: the same as R1 in ohms over 220.
    return static_cast<float>((static_cast<long double>(r1Hundredths) / 22000 + 1) * 1.25L);
}

std::string outputVoltageText(float voltage, std::string_view decimalSeparator) {
    if (voltage >= 30) {
        return "Trop forte";
    }
    return twoDecimalText(voltage, decimalSeparator) + " V";
}

// The window opens with the texts of the start values as they read with a comma.
OutputVoltageUpdate OutputVoltagePage::start() const {
    return update(",", false);
}

OutputVoltageUpdate OutputVoltagePage::baseChanged(int selectedEntry,
                                                   std::string_view decimalSeparator) {
    const bool picked = select(baseTable.size(), selectedEntry, baseEntry);
    return update(decimalSeparator, picked);
}

OutputVoltageUpdate OutputVoltagePage::multiplierChanged(int selectedEntry,
                                                         std::string_view decimalSeparator) {
    const bool picked = select(multiplierTable.size(), selectedEntry, multiplierEntry);
    return update(decimalSeparator, picked);
}

int OutputVoltagePage::baseEntryOnExit(int selectedEntry) const {
    return selectedEntry >= 0 ? selectedEntry : baseEntry;
}

int OutputVoltagePage::multiplierEntryOnExit(int selectedEntry) const {
    return selectedEntry >= 0 ? selectedEntry : multiplierEntry;
}

OutputVoltageUpdate OutputVoltagePage::update(std::string_view decimalSeparator,
                                              bool picked) const {
    const std::int32_t r1 = baseTable[static_cast<std::size_t>(baseEntry)].value *
                            multiplierTable[static_cast<std::size_t>(multiplierEntry)].value;
    const std::string r1Text = integerText(r1);
    const std::string voltageText =
        outputVoltageText(outputVoltage(std::int64_t{r1} * 100), decimalSeparator);
    const std::string spoken = spokenOutputVoltageResults(r1Text, voltageText);
    return {.baseEntry = baseEntry,
            .multiplierEntry = multiplierEntry,
            .r1 = r1Text,
            .outputVoltage = voltageText,
            .spokenResults = spoken,
            .announcement = picked ? spoken : ""};
}

}  // namespace calc
