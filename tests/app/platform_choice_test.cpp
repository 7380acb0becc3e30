/*
 * Checks when a Qt program asks for X11, in two layers. A table of cases runs choosesX11() on a
 * made-up environment and argument list, so those cases read nothing from the machine that runs
 * them. The PreferX11 tests then call preferX11() on the real process environment and look at what
 * it leaves in QT_QPA_PLATFORM. Because that state is shared by the whole process, their fixture
 * saves the variables first, puts them in a known state and restores them after each test.
 */
#include "app/platform_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace {

using Environment = std::map<std::string, std::string>;

// What a desktop session sets, before the user adds anything.
const Environment gnomeOnWayland{{"XDG_SESSION_TYPE", "wayland"},
                                 {"XDG_CURRENT_DESKTOP", "GNOME"},
                                 {"WAYLAND_DISPLAY", "wayland-0"},
                                 {"DISPLAY", ":0"}};
const Environment kdeOnWayland{{"XDG_SESSION_TYPE", "wayland"},
                               {"XDG_CURRENT_DESKTOP", "KDE"},
                               {"WAYLAND_DISPLAY", "wayland-0"},
                               {"DISPLAY", ":1"}};
// Has no DISPLAY at all, which stands for a session without XWayland: there is no X server to
// connect to, so X11 must not be chosen.
const Environment waylandOnly{{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}};
const Environment x11Session{{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}};

// Takes the environment by value, so the shared constants above stay unchanged. An existing name
// is overwritten and a new one is added: with(gnomeOnWayland, "DISPLAY", "") empties DISPLAY but
// keeps it present, which is not the same case as leaving it out.
Environment with(Environment environment, const std::string& name, const std::string& value) {
    environment[name] = value;
    return environment;
}

struct PlatformCase {
    const char* what;
    Environment environment;
    // The command line without the program's name. The views do not own their text, so build them
    // from string literals or other storage that outlives the test run.
    std::vector<std::string_view> arguments;
    bool x11;
};

// Names each case by what it is rather than by its bytes, which hold pointers and so change from
// one run to the next.
void PrintTo(const PlatformCase& c, std::ostream* os) {
    *os << c.what;
}

class PlatformChoice : public testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformChoice, ChoosesX11WhereOfferedUnlessTheUserNamedAPlatform) {
    const PlatformCase& c = GetParam();
    // Behaves like getenv(): null for a name that is absent, an empty string for one set to
    // nothing. The cases with an empty variable rely on that difference. The pointer returned
    // refers to the case's own map, so it stays valid while the parameter does.
    const EnvironmentLookup lookup = [&c](const char* name) -> const char* {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(choosesX11(lookup, c.arguments), c.x11) << c.what;
}

// The outcome is true when DISPLAY has a non-empty value and the user named no platform. Position
// matters in the arguments: in "-qwindowtitle -platform wayland" the second word is the window's
// title, so "wayland" is a stray word and X11 is still chosen. One or two dashes count as the
// option, three do not.
INSTANTIATE_TEST_SUITE_P(
    Table, PlatformChoice,
    testing::Values(
        PlatformCase{"GNOME under Wayland with XWayland", gnomeOnWayland, {}, true},
        PlatformCase{"KDE under Wayland with XWayland", kdeOnWayland, {}, true},
        PlatformCase{"an X11 session", x11Session, {}, true},
        PlatformCase{"Wayland without XWayland", waylandOnly, {}, false},
        PlatformCase{"DISPLAY set but empty", with(gnomeOnWayland, "DISPLAY", ""), {}, false},
        PlatformCase{"no display server at all", {}, {}, false},
        PlatformCase{"QT_QPA_PLATFORM=wayland set by the user",
                     with(gnomeOnWayland, "QT_QPA_PLATFORM", "wayland"),
                     {},
                     false},
        PlatformCase{"QT_QPA_PLATFORM=offscreen set by the user",
                     with(x11Session, "QT_QPA_PLATFORM", "offscreen"),
                     {},
                     false},
        PlatformCase{"QT_QPA_PLATFORM set but empty, which Qt ignores",
                     with(gnomeOnWayland, "QT_QPA_PLATFORM", ""),
                     {},
                     true},
        PlatformCase{"-platform wayland", gnomeOnWayland, {"-platform", "wayland"}, false},
        PlatformCase{"--platform wayland", gnomeOnWayland, {"--platform", "wayland"}, false},
        PlatformCase{
            "-platform xcb on a Wayland-only session", waylandOnly, {"-platform", "xcb"}, false},
        PlatformCase{"-platform after other options",
                     gnomeOnWayland,
                     {"-style", "Fusion", "-qwindowgeometry", "800x600", "-platform", "wayland"},
                     false},
        PlatformCase{"-platform=wayland, a form Qt does not read",
                     gnomeOnWayland,
                     {"-platform=wayland"},
                     true},
        PlatformCase{"-platform with nothing after it, which Qt ignores",
                     gnomeOnWayland,
                     {"-reverse", "-platform"},
                     true},
        PlatformCase{"-platform as the value of -qwindowtitle",
                     gnomeOnWayland,
                     {"-qwindowtitle", "-platform", "wayland"},
                     true},
        PlatformCase{
            "-platformtheme, another option", gnomeOnWayland, {"-platformtheme", "gtk3"}, true},
        PlatformCase{"---platform, which Qt does not read",
                     gnomeOnWayland,
                     {"---platform", "wayland"},
                     true},
        PlatformCase{"words that are no options", gnomeOnWayland, {"platform", "wayland"}, true}));

// preferX11() on the process's own environment, which each test sets and the fixture restores.
class PreferX11 : public testing::Test {
protected:
    void SetUp() override {
        // Saving must come before the changes below, or TearDown() would restore the test's values
        // instead of the user's.
        for (const char* name : names) {
            const char* value = std::getenv(name);
            // Unset is kept apart from set but empty, so that the variable can be removed again
            // rather than left behind as an empty one.
            saved[name] = value == nullptr ? std::nullopt : std::optional<std::string>(value);
        }
        // The final 1 overwrites an inherited value. With both variables fixed here, the results
        // are the same on a machine with no display and on one where the user has set a platform.
        setenv("DISPLAY", ":0", 1);
        unsetenv("QT_QPA_PLATFORM");
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    // Copies the value at once, since a later setenv() or unsetenv() may invalidate the pointer
    // getenv() returned. An unset variable gives nullopt, so tests can tell it from an empty one.
    static std::optional<std::string> platform() {
        const char* value = std::getenv("QT_QPA_PLATFORM");
        return value == nullptr ? std::nullopt : std::optional<std::string>(value);
    }

    // A test that changes another environment variable must add it here, or the change leaks into
    // the tests that run after it.
    static constexpr const char* names[] = {"DISPLAY", "QT_QPA_PLATFORM"};
    std::map<std::string, std::optional<std::string>> saved;
};

TEST_F(PreferX11, SetsXcbThenWaylandForQtToRead) {
    // A writable array, because argv holds char* and a string literal does not convert to that.
    char name[] = "zorvent";
    char* argv[] = {name, nullptr};
    preferX11(1, argv);
    EXPECT_EQ(platform(), "xcb;wayland");
}

TEST_F(PreferX11, LeavesTheUsersVariableAsItIs) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char name[] = "zorvent";
    char* argv[] = {name, nullptr};
    preferX11(1, argv);
    EXPECT_EQ(platform(), "offscreen");
}

TEST_F(PreferX11, ReadsTheArgumentsAfterTheProgramsName) {
    char name[] = "zorvent";
    char option[] = "-platform";
    char value[] = "offscreen";
    char* argv[] = {name, option, value, nullptr};
    preferX11(3, argv);
    // Still unset, so the user's option wins. The second call below also depends on this: a
    // variable already set would hide what that call does.
    EXPECT_EQ(platform(), std::nullopt);

    // A program started as "-platform" is still not given one.
    preferX11(2, argv + 1);
    EXPECT_EQ(platform(), "xcb;wayland");
}

}  // namespace
