#pragma once

#include <string>
#include <string_view>

// What screen readers are told after a change: the pages' results, and what the program changed
// by itself. French, as the window is.
namespace calc {

// The output-voltage page's results: "R1 100 ohms, 1,82 V".
std::string spokenOutputVoltageResults(std::string_view r1, std::string_view outputVoltage);

// The resistor page's results, the wanted voltage read out whole: "6,00 V, R1 836,00 ohms".
std::string spokenResistorResults(std::string_view wantedVoltage, std::string_view r1);

// The resistor page's results once the digits were raised to the lowest wanted voltage.
std::string raisedToMinimumAnnouncement(std::string_view spokenResults);

// A step refused at an end of a spinner's range.
std::string rangeEndAnnouncement(bool atMaximum);

// A box that shows another entry once the focus has left it, by its name: "Base, retour à 11".
std::string restoredEntryAnnouncement(std::string_view boxName, std::string_view entryText);

}  // namespace calc
