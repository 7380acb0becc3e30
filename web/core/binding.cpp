#include "web/core/binding.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "calc/window_model.h"
#include "web/core/window_json.h"

namespace {

// Longer than any text a box's field takes: the longest entry's characters, three bytes each at
// most.
std::array<char, 64> inputArea{};
std::string outputArea;
// The page is French, its fixed texts written with a comma: its computed numbers are too, whatever
// the reader's language, so that no page shows two separators and a French voice reads them.
constexpr std::string_view decimalSeparator = ",";

calc::WindowModel model = calc::startModel(decimalSeparator);

int yield(std::string json) {
    outputArea = std::move(json);
    return static_cast<int>(outputArea.size());
}

int yieldView() {
    return yield(web::viewJson(calc::view(model)));
}

// What a call of dispatch gives an intent.
struct Arguments {
    calc::Control control;
    int amount;
    bool repeated;
    std::string_view text;
};

// Each intent from the arguments it takes.
calc::Intent intentOf(std::type_identity<calc::intent::Pick>, const Arguments& given) {
    return calc::intent::Pick{given.control, given.amount};
}

calc::Intent intentOf(std::type_identity<calc::intent::Edit>, const Arguments& given) {
    return calc::intent::Edit{given.control, std::string(given.text)};
}

calc::Intent intentOf(std::type_identity<calc::intent::StepBox>, const Arguments& given) {
    return calc::intent::StepBox{given.control, given.amount};
}

calc::Intent intentOf(std::type_identity<calc::intent::LeaveBox>, const Arguments& given) {
    return calc::intent::LeaveBox{given.control};
}

calc::Intent intentOf(std::type_identity<calc::intent::StepDigit>, const Arguments& given) {
    return calc::intent::StepDigit{given.control, given.amount, given.repeated};
}

calc::Intent intentOf(std::type_identity<calc::intent::PressArrow>, const Arguments& given) {
    return calc::intent::PressArrow{given.control,
                                    given.amount > 0 ? calc::Arrow::up : calc::Arrow::down};
}

calc::Intent intentOf(std::type_identity<calc::intent::RepeatArrow>, const Arguments&) {
    return calc::intent::RepeatArrow{};
}

calc::Intent intentOf(std::type_identity<calc::intent::ReleaseArrow>, const Arguments&) {
    return calc::intent::ReleaseArrow{};
}

// The intents by their numbers, those of calc::Intent's alternatives.
using MakeIntent = calc::Intent (*)(const Arguments&);

template <std::size_t... I>
constexpr std::array<MakeIntent, sizeof...(I)> intentMakers(std::index_sequence<I...>) {
    return {[](const Arguments& given) {
        return intentOf(std::type_identity<std::variant_alternative_t<I, calc::Intent>>{}, given);
    }...};
}

constexpr auto makeIntent =
    intentMakers(std::make_index_sequence<std::variant_size_v<calc::Intent>>{});

bool inRange(int number, std::size_t count) {
    return number >= 0 && static_cast<std::size_t>(number) < count;
}

}  // namespace

extern "C" {

char* zorvent_input(void) {
    return inputArea.data();
}

int zorvent_inputCapacity(void) {
    return static_cast<int>(inputArea.size());
}

const char* zorvent_output(void) {
    return outputArea.data();
}

int zorvent_form(void) {
    return yield(web::formJson());
}

int zorvent_start(void) {
    model = calc::startModel(decimalSeparator);
    return yieldView();
}

int zorvent_dispatch(int intent, int control, int amount, int repeated, int textLength) {
    if (!inRange(intent, makeIntent.size()) || !inRange(control, calc::controlCount) ||
        textLength < 0 || textLength > zorvent_inputCapacity()) {
        return yield({});
    }
    const Arguments given{static_cast<calc::Control>(control), amount, repeated != 0,
                          std::string_view(inputArea.data(), static_cast<std::size_t>(textLength))};
    model = calc::update(std::move(model), makeIntent[static_cast<std::size_t>(intent)](given));
    return yieldView();
}

}  // extern "C"
