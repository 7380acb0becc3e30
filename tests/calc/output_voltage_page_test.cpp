#include "calc/output_voltage_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc/text.h"
#include "expected.h"

namespace calc {

// Readable failure messages.
void PrintTo(const OutputVoltageUpdate& update, std::ostream* out) {
    *out << "{entries " << update.baseEntry << ", " << update.multiplierEntry << ", r1 \""
         << update.r1 << "\", outputVoltage \"" << update.outputVoltage << "\", hint \""
         << update.outputVoltageHint << "\", spoken hint \"" << update.spokenOutputVoltageHint
         << "\", spoken \"" << update.spokenResults << "\", announcement \"" << update.announcement
         << "\"}";
}

}  // namespace calc

namespace {

// The two results a change shows, for the tests of the arithmetic.
struct Results {
    std::string r1;
    std::string outputVoltage;

    bool operator==(const Results&) const = default;
};

void PrintTo(const Results& results, std::ostream* out) {
    *out << "{r1 \"" << results.r1 << "\", outputVoltage \"" << results.outputVoltage << "\"}";
}

Results resultsOf(const calc::OutputVoltageUpdate& update) {
    return {update.r1, update.outputVoltage};
}

// The output voltage's hint for R1 in ohms: the range a real circuit gives, none where the
// voltage is too high.
std::string expectedHint(long long r1, const std::string& separator) {
    if (expected::outputVoltageText(r1, separator) == "Trop forte") {
        return "";
    }
    return expected::realWorldRangeText(100 * r1, separator);
}

// The update the page must give for R1 in ohms at the given entries: the results, the hint and
// what screen readers are told of them.
calc::OutputVoltageUpdate expectedUpdate(int baseEntry, int multiplierEntry,
                                         const std::string& separator, bool announced) {
    const long long r1 = calc::baseTable[static_cast<std::size_t>(baseEntry)].value *
                         calc::multiplierTable[static_cast<std::size_t>(multiplierEntry)].value;
    const std::string voltage = expected::outputVoltageText(r1, separator);
    const std::string spoken = "R1 " + std::to_string(r1) + " ohms, " + voltage;
    const std::string hint = expectedHint(r1, separator);
    return {baseEntry,
            multiplierEntry,
            std::to_string(r1),
            voltage,
            hint,
            calc::spokenText(hint),
            spoken,
            announced ? spoken : ""};
}

// The index of the entry with this text: the tests name entries as the user sees them.
template <std::size_t N>
int entry(const std::array<calc::TableEntry, N>& table, std::string_view text) {
    const auto found = std::ranges::find(table, text, &calc::TableEntry::text);
    EXPECT_NE(found, table.end()) << '"' << text << "\" is no entry";
    return static_cast<int>(found - table.begin());
}

int base(std::string_view text) {
    return entry(calc::baseTable, text);
}

int multiplier(std::string_view text) {
    return entry(calc::multiplierTable, text);
}

// Every R1 of the lists, picked in either order: the last pick yields the texts, checked against
// the integer expectation.
TEST(OutputVoltagePage, EveryR1OfTheTable) {
    for (const bool multiplierFirst : {true, false}) {
        const std::string separator = multiplierFirst ? "," : ".";
        for (int b = 0; b < static_cast<int>(calc::baseTable.size()); ++b) {
            for (int m = 0; m < static_cast<int>(calc::multiplierTable.size()); ++m) {
                calc::OutputVoltagePage page;
                if (multiplierFirst) {
                    page.multiplierChanged(m, separator);
                } else {
                    page.baseChanged(b, separator);
                }
                const calc::OutputVoltageUpdate update = multiplierFirst
                                                             ? page.baseChanged(b, separator)
                                                             : page.multiplierChanged(m, separator);
                const long long r1 = calc::baseTable[static_cast<std::size_t>(b)].value *
                                     calc::multiplierTable[static_cast<std::size_t>(m)].value;
                EXPECT_EQ(update, expectedUpdate(b, m, separator, true))
                    << "R1 = " << r1 << (multiplierFirst ? ", multiplier first" : ", base first");
            }
        }
    }
}

// "Trop forte" from 5100 ohms exactly, with no range beside it; the highest voltage shown has one.
TEST(OutputVoltagePage, TooHighExactlyFrom5100Ohms) {
    calc::OutputVoltagePage page;
    page.multiplierChanged(multiplier(" x 100"), ",");
    const calc::OutputVoltageUpdate highest = page.baseChanged(base(" 47"), ",");
    EXPECT_EQ(resultsOf(highest), (Results{"4700", "27,95 V"}));
    EXPECT_EQ(highest.outputVoltageHint,
              "Montage réel (Vréf 1,20 à 1,30 V, Iadj ≤ 100 µA) :\n"
              "Résistances à 1 % : 26,32 à 30,11 V\n"
              "À prévoir : charge ≥ 4,60 mA, entrée 33,11 à 40 V\n"
              "Résistances à 5 % : 24,39 à 32,49 V\n"
              "À prévoir : charge ≥ 4,81 mA, entrée 35,49 à 40 V (au-delà des 35 V du schéma)");
    for (const auto& [tooHigh, r1] : {std::pair{" 51", "5100"}, {" 91", "9100"}}) {
        const calc::OutputVoltageUpdate update = page.baseChanged(base(tooHigh), ",");
        EXPECT_EQ(resultsOf(update), (Results{r1, "Trop forte"}));
        EXPECT_EQ(update.outputVoltageHint, "");
        EXPECT_EQ(update.spokenOutputVoltageHint, "");
    }
}

// A sequence of changes, each with the results it must leave: a change of the base box or of the
// multiplier box to an entry, -1 for none.
struct Change {
    bool base;
    int entry;
    Results expected;
};

void play(const std::vector<Change>& changes) {
    calc::OutputVoltagePage page;
    for (const Change& change : changes) {
        const calc::OutputVoltageUpdate update = change.base
                                                     ? page.baseChanged(change.entry, ",")
                                                     : page.multiplierChanged(change.entry, ",");
        EXPECT_EQ(resultsOf(update), change.expected)
            << (change.base ? "base " : "multiplier ") << change.entry;
    }
}

TEST(OutputVoltagePage, WorkedExamples) {
    play({{true, base(" 33"), {"33", "1,44 V"}},
          {false, multiplier(" x 10"), {"330", "3,13 V"}},
          {false, multiplier(" x 100"), {"3300", "20,00 V"}}});
    play({{false, multiplier(" x 100"), {"1000", "6,93 V"}},
          {true, base(" 51"), {"5100", "Trop forte"}}});
    play({{true, base(" 22"), {"22", "1,38 V"}}, {false, multiplier(" x 10"), {"220", "2,50 V"}}});
    play({{true, base(" 11"), {"11", "1,31 V"}}, {false, multiplier(" x 10"), {"110", "1,88 V"}}});
}

// No entry selected, or an index past either end of a table, keeps the value; the results are
// written again as they were.
TEST(OutputVoltagePage, NoEntryKeepsTheValue) {
    play({{true, base(" 47"), {"47", "1,52 V"}},
          {true, -1, {"47", "1,52 V"}},
          {true, -2, {"47", "1,52 V"}},
          {true, 24, {"47", "1,52 V"}},
          {false, 3, {"47", "1,52 V"}},
          {false, -1, {"47", "1,52 V"}},
          {false, multiplier(" x 10"), {"470", "3,92 V"}}});
}

TEST(OutputVoltagePage, FirstChangeWithoutEntryComputesTheStartValues) {
    play({{true, -1, {"10", "1,31 V"}}});
    play({{false, -1, {"10", "1,31 V"}}});
}

TEST(OutputVoltagePage, SeparatorIsTheGivenOne) {
    calc::OutputVoltagePage page;
    EXPECT_EQ(page.baseChanged(base(" 33"), "\u066B").outputVoltage, "1\u066B44 V");
    EXPECT_EQ(page.multiplierChanged(multiplier(" x 10"), ".").outputVoltage, "3.13 V");
}

// The window opens on the results of 10 ohms times 1, with a comma, before any change; the range
// a real circuit gives is written as every later one, in the given separator.
TEST(OutputVoltagePage, StartsAtTheFirstEntries) {
    for (const std::string separator : {",", "."}) {
        calc::OutputVoltageUpdate start = expectedUpdate(0, 0, ",", false);
        start.outputVoltageHint = expected::realWorldRangeText(1000, separator);
        start.spokenOutputVoltageHint = calc::spokenText(start.outputVoltageHint);
        EXPECT_EQ(calc::OutputVoltagePage().start(separator), start);
    }
    EXPECT_EQ(calc::OutputVoltagePage().start(".").outputVoltageHint,
              "Montage réel (Vréf 1.20 à 1.30 V, Iadj ≤ 100 µA) :\n"
              "Résistances à 1 % : 1.25 à 1.37 V\n"
              "À prévoir : charge ≥ 4.60 mA, entrée 4.37 à 40 V\n"
              "Résistances à 5 % : 1.24 à 1.37 V\n"
              "À prévoir : charge ≥ 4.81 mA, entrée 4.37 à 40 V");
}

// A pick is said at once, the results alone, without the range; a change without an entry only
// describes the boxes, and the entries in force stay those of the values.
TEST(OutputVoltagePage, APickIsAnnouncedTypingIsNot) {
    calc::OutputVoltagePage page;
    const calc::OutputVoltageUpdate picked = page.baseChanged(base(" 47"), ",");
    EXPECT_EQ(picked, expectedUpdate(16, 0, ",", true));
    EXPECT_EQ(picked.announcement, "R1 47 ohms, 1,52 V");
    EXPECT_EQ(page.multiplierChanged(-1, "."), expectedUpdate(16, 0, ".", false));
    EXPECT_EQ(page.multiplierChanged(multiplier(" x 100"), ",").announcement,
              "R1 4700 ohms, 27,95 V");
}

// The entries the boxes show once left with a text that is no entry, "z".
std::pair<int, int> entriesOnExit(const calc::OutputVoltagePage& page) {
    return {page.baseEntryOnExit(-1, "Base", "z").entry,
            page.multiplierEntryOnExit(-1, "Multiplicateur", "z").entry};
}

TEST(OutputVoltagePage, LeavingABoxWithoutEntryShowsTheEntryInForce) {
    calc::OutputVoltagePage page;
    EXPECT_EQ(entriesOnExit(page), std::pair(0, 0));

    page.baseChanged(base(" 47"), ",");
    EXPECT_EQ(entriesOnExit(page), std::pair(16, 0));

    page.multiplierChanged(multiplier(" x 100"), ",");
    EXPECT_EQ(entriesOnExit(page), std::pair(16, 2));

    // A change without an entry leaves the entry in force where it was.
    page.baseChanged(-1, ",");
    EXPECT_EQ(entriesOnExit(page), std::pair(16, 2));
}

TEST(OutputVoltagePage, LeavingABoxWithAnEntryKeepsIt) {
    calc::OutputVoltagePage page;
    page.baseChanged(base(" 47"), ",");
    EXPECT_EQ(page.baseEntryOnExit(16, "Base", " 47").entry, 16);
    EXPECT_EQ(page.multiplierEntryOnExit(1, "Multiplicateur", " x 10").entry, 1);
}

// A box left: its selected entry, the text it showed, and the entry it shows then with what
// screen readers are told, nothing where the text stays as it was.
struct Leaving {
    bool base;
    int selectedEntry;
    const char* shownText;
    calc::EntryOnExit expected;
};

void PrintTo(const Leaving& leaving, std::ostream* out) {
    *out << (leaving.base ? "base " : "multiplier ") << leaving.selectedEntry << " showing \""
         << leaving.shownText << '"';
}

class LeavingABox : public testing::TestWithParam<Leaving> {};

// On a page whose entries in force are " 47" and " x 100".
TEST_P(LeavingABox, ShowsAnEntryAndSaysSoWhereItsTextChanges) {
    const Leaving& leaving = GetParam();
    calc::OutputVoltagePage page;
    page.baseChanged(base(" 47"), ",");
    page.multiplierChanged(multiplier(" x 100"), ",");
    const calc::EntryOnExit onExit =
        leaving.base ? page.baseEntryOnExit(leaving.selectedEntry, "Base", leaving.shownText)
                     : page.multiplierEntryOnExit(leaving.selectedEntry, "Multiplicateur",
                                                  leaving.shownText);
    EXPECT_EQ(onExit.entry, leaving.expected.entry);
    EXPECT_EQ(onExit.announcement, leaving.expected.announcement);
}

INSTANTIATE_TEST_SUITE_P(Table, LeavingABox,
                         testing::Values(
                             // The selected entry as it reads, in force or not: nothing is said.
                             Leaving{true, 16, " 47", {16, ""}},
                             Leaving{false, 1, " x 10", {1, ""}},
                             // The selected entry typed without its blanks is shown whole again.
                             Leaving{true, 16, "47", {16, "Base, retour à 47"}},
                             Leaving{false, 2, "x 100 ", {2, "Multiplicateur, retour à x 100"}},
                             // No entry selected: the entry in force is shown again.
                             Leaving{true, -1, " 475", {16, "Base, retour à 47"}},
                             Leaving{false, -1, "x 1000", {2, "Multiplicateur, retour à x 100"}},
                             Leaving{true, -1, "", {16, "Base, retour à 47"}},
                             // An index past either end of a table is none.
                             Leaving{true, 24, " 91", {16, "Base, retour à 47"}},
                             Leaving{false, 3, "x", {2, "Multiplicateur, retour à x 100"}}));

// At start no entry is selected and the box shows its first entry: leaving it says nothing.
TEST(OutputVoltagePage, LeavingABoxAtStartSaysNothing) {
    const calc::OutputVoltagePage page;
    EXPECT_EQ(page.baseEntryOnExit(-1, "Base", " 10"), (calc::EntryOnExit{0, ""}));
    EXPECT_EQ(page.multiplierEntryOnExit(-1, "Multiplicateur", " x 1"), (calc::EntryOnExit{0, ""}));
}

}  // namespace
