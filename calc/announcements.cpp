/*
 * Joins texts that reach it already formatted into the phrases to be spoken: numbers are neither
 * rounded nor written here, so what is said matches what the caller passes in.
 */
#include "calc/announcements.h"

#include <algorithm>

namespace calc {

std::string spokenOutputVoltageResults(std::string_view r1, std::string_view outputVoltage) {
    return "R1 " + std::string(r1) + " ohms, " + std::string(outputVoltage);
}

std::string spokenResistorResults(std::string_view wantedVoltage, std::string_view r1) {
    return std::string(wantedVoltage) + ", R1 " + std::string(r1);
}

std::string raisedToMinimumAnnouncement(std::string_view spokenResults) {
    return "Minimum " + std::string(spokenResults);
}

std::string rangeEndAnnouncement(bool atMaximum) {
    return atMaximum ? "Déjà au maximum" : "Déjà au minimum";
}

// The lists' entries start with a blank, which is not said.
std::string restoredEntryAnnouncement(std::string_view boxName, std::string_view entryText) {
    // For " 11" the first non-blank is at 1, leaving "11". In an empty or all-blank text the
    // search gives npos, which min cuts to the text's length, as remove_prefix must not go past
    // the end.
    entryText.remove_prefix(std::min(entryText.find_first_not_of(' '), entryText.size()));
    return std::string(boxName) + ", retour à " + std::string(entryText);
}

}  // namespace calc
