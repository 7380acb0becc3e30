// The page's core built for this machine, driven through its C interface by lines on standard
// input, so that a test can make the same calls of it as of the WebAssembly module:
//
//   input <hex>             writes the bytes into the input area; answers "0"
//   <function> [int...]     calls the function; answers its result, and for a function that
//                           writes texts, a blank and the hex of the bytes it wrote
//
// Each answer is one line on standard output; an unknown function answers "?".

#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "web/core/binding.h"

namespace {

std::string hex(const char* bytes, int length) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

int writeInput(const std::string& hexText) {
    char* area = zorvent_input();
    const int length = static_cast<int>(hexText.size() / 2);
    if (length > zorvent_inputCapacity()) {
        return -1;
    }
    for (int i = 0; i < length; ++i) {
        area[i] = static_cast<char>(
            std::stoi(hexText.substr(2 * static_cast<std::size_t>(i), 2), nullptr, 16));
    }
    return 0;
}

using Arguments = std::vector<int>;

int arg(const Arguments& arguments, std::size_t i) {
    return i < arguments.size() ? arguments[i] : 0;
}

// A function that writes texts: its result, then the bytes it wrote.
std::string texts(int length) {
    return std::to_string(length) + ' ' + hex(zorvent_output(), length);
}

// Every function of the interface but the areas', by its exported name.
const std::map<std::string, std::function<std::string(const Arguments&)>> functions{
    {"setDecimalSeparator",
     [](const Arguments& a) {
         zorvent_setDecimalSeparator(arg(a, 0));
         return std::string("0");
     }},
    {"baseEntryCount", [](const Arguments&) { return std::to_string(zorvent_baseEntryCount()); }},
    {"baseEntryText", [](const Arguments& a) { return texts(zorvent_baseEntryText(arg(a, 0))); }},
    {"multiplierEntryCount",
     [](const Arguments&) { return std::to_string(zorvent_multiplierEntryCount()); }},
    {"multiplierEntryText",
     [](const Arguments& a) { return texts(zorvent_multiplierEntryText(arg(a, 0))); }},
    {"baseChanged", [](const Arguments& a) { return texts(zorvent_baseChanged(arg(a, 0))); }},
    {"multiplierChanged",
     [](const Arguments& a) { return texts(zorvent_multiplierChanged(arg(a, 0))); }},
    {"baseEntry", [](const Arguments&) { return std::to_string(zorvent_baseEntry()); }},
    {"multiplierEntry", [](const Arguments&) { return std::to_string(zorvent_multiplierEntry()); }},
    {"baseEntryOnExit",
     [](const Arguments& a) { return std::to_string(zorvent_baseEntryOnExit(arg(a, 0))); }},
    {"multiplierEntryOnExit",
     [](const Arguments& a) { return std::to_string(zorvent_multiplierEntryOnExit(arg(a, 0))); }},
    {"recomputeResistorPage",
     [](const Arguments& a) {
         return texts(zorvent_recomputeResistorPage(arg(a, 0), arg(a, 1), arg(a, 2), arg(a, 3)));
     }},
    {"raisedToMinimum", [](const Arguments&) { return std::to_string(zorvent_raisedToMinimum()); }},
    {"minimumPosition",
     [](const Arguments& a) { return std::to_string(zorvent_minimumPosition(arg(a, 0))); }},
    {"integerText", [](const Arguments& a) { return texts(zorvent_integerText(arg(a, 0))); }},
};

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string function;
        words >> function;
        if (function == "input") {
            std::string bytes;
            words >> bytes;
            std::cout << writeInput(bytes) << '\n';
            continue;
        }
        Arguments arguments;
        for (int value = 0; words >> value;) {
            arguments.push_back(value);
        }
        const auto called = functions.find(function);
        std::cout << (called == functions.end() ? "?" : called->second(arguments)) << '\n';
    }
    return 0;
}
