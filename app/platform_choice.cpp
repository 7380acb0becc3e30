#include "app/platform_choice.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Qt's options that take the next word as their value, whatever that word looks like: after
// "-qwindowtitle", "-platform" is a title.
constexpr std::array<std::string_view, 5> optionsWithValue{
    "-platformpluginpath", "-platformtheme", "-qwindowgeometry", "-qwindowtitle", "-qwindowicon"};

// Qt takes an empty variable for an unset one.
bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

// Read as Qt reads it: "-platform NAME" or "--platform NAME". A "-platform" with nothing after it
// chooses nothing, and "-platform=NAME" is no option Qt knows.
bool namesPlatform(const std::vector<std::string_view>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view option = arguments[i];
        if (option.starts_with("--")) {
            option.remove_prefix(1);
        }
        if (option == "-platform") {
            return i + 1 < arguments.size();
        }
        if (std::ranges::find(optionsWithValue, option) != optionsWithValue.end()) {
            ++i;
        }
    }
    return false;
}

}  // namespace

bool choosesX11(const EnvironmentLookup& environment,
                const std::vector<std::string_view>& arguments) {
    return isSet(environment("DISPLAY")) && !isSet(environment("QT_QPA_PLATFORM")) &&
           !namesPlatform(arguments);
}

void preferX11(int argc, char** argv) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != nullptr) {
            arguments.emplace_back(argv[i]);
        }
    }
    if (choosesX11([](const char* name) { return std::getenv(name); }, arguments)) {
        qputenv("QT_QPA_PLATFORM", QByteArray(x11ThenWayland.data(), x11ThenWayland.size()));
    }
}
