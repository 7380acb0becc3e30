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

OutputVoltageTexts OutputVoltagePage::baseChanged(std::string_view selectedText,
                                                  std::string_view decimalSeparator) {
    TXTBASE = selectedText;
    lookUp(baseTable, TXTBASE, VBASE);
    return recompute(decimalSeparator);
}

OutputVoltageTexts OutputVoltagePage::multiplierChanged(std::string_view selectedText,
                                                        std::string_view decimalSeparator) {
    TXTMULT = selectedText;
    lookUp(multiplierTable, TXTMULT, VMULT);
    return recompute(decimalSeparator);
}

int OutputVoltagePage::baseEntry() const {
    return entryOf(baseTable, VBASE);
}

int OutputVoltagePage::multiplierEntry() const {
    return entryOf(multiplierTable, VMULT);
}

int OutputVoltagePage::baseEntryOnExit(int selectedIndex) const {
    return selectedIndex >= 0 ? selectedIndex : baseEntry();
}

int OutputVoltagePage::multiplierEntryOnExit(int selectedIndex) const {
    return selectedIndex >= 0 ? selectedIndex : multiplierEntry();
}

OutputVoltageTexts OutputVoltagePage::recompute(std::string_view decimalSeparator) {
    VR1 = VBASE * VMULT;
    // Worked at extended precision, kept as a 32-bit float: the stored value is the one shown.
    VSORTIE = static_cast<float>((static_cast<long double>(VR1) / 220 + 1) * 1.25L);
    if (VSORTIE >= 30) {
        return {integerText(VR1), "Trop forte"};
    }
    return {integerText(VR1), twoDecimalText(VSORTIE, decimalSeparator) + " V"};
}

}  // namespace calc
