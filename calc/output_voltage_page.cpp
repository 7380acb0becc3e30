#include "calc/output_voltage_page.h"

#include <algorithm>
#include <iterator>

#include "calc/text.h"

namespace calc {

namespace {

template <std::size_t N>
void lookUp(const std::array<TableEntry, N>& table, std::string_view text, std::int32_t& value) {
    const auto entry = std::ranges::find(table, text, &TableEntry::text);
    if (entry != table.end()) {
        value = entry->value;
    }
}

template <std::size_t N>
int entryOf(const std::array<TableEntry, N>& table, std::int32_t value) {
    const auto entry = std::ranges::find(table, value, &TableEntry::value);
    return static_cast<int>(std::distance(table.begin(), entry));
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

OutputVoltageTexts OutputVoltagePage::baseChanged(std::string_view selectedText,
                                                  std::string_view decimalSeparator) {
    baseText = selectedText;
    lookUp(baseTable, baseText, base);
    return recompute(decimalSeparator);
}

OutputVoltageTexts OutputVoltagePage::multiplierChanged(std::string_view selectedText,
                                                        std::string_view decimalSeparator) {
    multiplierText = selectedText;
    lookUp(multiplierTable, multiplierText, multiplier);
    return recompute(decimalSeparator);
}

int OutputVoltagePage::baseEntry() const {
    return entryOf(baseTable, base);
}

int OutputVoltagePage::multiplierEntry() const {
    return entryOf(multiplierTable, multiplier);
}

int OutputVoltagePage::baseEntryOnExit(int selectedIndex) const {
    return selectedIndex >= 0 ? selectedIndex : baseEntry();
}

int OutputVoltagePage::multiplierEntryOnExit(int selectedIndex) const {
    return selectedIndex >= 0 ? selectedIndex : multiplierEntry();
}

OutputVoltageTexts OutputVoltagePage::recompute(std::string_view decimalSeparator) {
    r1 = base * multiplier;
    voltage = outputVoltage(std::int64_t{r1} * 100);
    return {integerText(r1), outputVoltageText(voltage, decimalSeparator)};
}

}  // namespace calc
