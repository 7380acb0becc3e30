// The page's core built for this machine, driven through its C interface by lines on standard
// input, so that a test can make the same calls of it as of the WebAssembly module:
//
//   input <hex>             writes the bytes into the input area; answers "0"
//   <call> [int...]         makes one of the interface's calls; answers its result, a blank and
//                           the hex of the bytes it left in the output area
//
// Each answer is one line on standard output; an unknown call answers "?".

#include <cstddef>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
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
using Call = std::function<std::string(const Arguments&)>;

// A call with as many of the arguments as it takes, missing ones 0: its result, then the bytes it
// left in the output area.
template <typename... Parameters>
Call call(int (*function)(Parameters...)) {
    return [function](const Arguments& arguments) {
        const auto at = [&arguments](std::size_t i) {
            return i < arguments.size() ? arguments[i] : 0;
        };
        const int length = [&]<std::size_t... I>(std::index_sequence<I...>) {
            return function(at(I)...);
        }
        (std::index_sequence_for<Parameters...>{});
        return std::to_string(length) + ' ' + hex(zorvent_output(), length);
    };
}

// Every call of the interface, by its exported name.
#define ZORVENT_NAMED_CALL(name, parameters) {#name, call(zorvent_##name)},
const std::map<std::string, Call> calls{ZORVENT_CALLS(ZORVENT_NAMED_CALL)};
#undef ZORVENT_NAMED_CALL

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string name;
        words >> name;
        if (name == "input") {
            std::string bytes;
            words >> bytes;
            std::cout << writeInput(bytes) << '\n';
            continue;
        }
        Arguments arguments;
        for (int value = 0; words >> value;) {
            arguments.push_back(value);
        }
        const auto called = calls.find(name);
        std::cout << (called == calls.end() ? "?" : called->second(arguments)) << '\n';
    }
    return 0;
}
