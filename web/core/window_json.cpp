/*
 * Turns the window's fixed form and its changing view into two JSON texts. The form carries the
 * settings, colours and controls, the intents' names and the type of each view field; the view
 * carries what is set for each control, keyed by the ids that the form gives. Both expand the same
 * list of fields, so a field added there reaches the two texts together. The helpers append to the
 * writer they are handed, which makes the order of calls the order of the text.
 */
#include "web/core/window_json.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "web/core/json_writer.h"

namespace web {

namespace {

using calc::ControlKind;

std::string_view kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::bevel:
            return "bevel";
        case ControlKind::label:
            return "label";
        case ControlKind::heading:
            return "heading";
        case ControlKind::result:
            return "result";
        case ControlKind::picture:
            return "picture";
        case ControlKind::pageControl:
            return "pageControl";
        case ControlKind::page:
            return "page";
        case ControlKind::entryBox:
            return "entryBox";
        case ControlKind::spinner:
            return "spinner";
        case ControlKind::announcer:
            return "announcer";
    }
    // Reached only by a value that no case names, which is then written as an empty string. With
    // no default case, a compiler can warn of an enumerator left out.
    return {};
}

std::string_view edgeName(calc::Edge edge) {
    switch (edge) {
        case calc::Edge::none:
            return "none";
        case calc::Edge::raised:
            return "raised";
        case calc::Edge::lowered:
            return "lowered";
    }
    return {};
}

// The window's colours, by the names the page's style knows them by.
constexpr std::array<std::pair<std::string_view, calc::Rgb>, 5> colours{{
    {"windowGround", calc::windowGround},
    {"buttonFace", calc::buttonFace},
    {"boxGround", calc::boxGround},
    {"windowText", calc::windowText},
    {"navy", calc::navy},
}};

// "#rrggbb"
std::string hexColour(calc::Rgb colour) {
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string text = "#";
    // Each component gives two digits, the high half first, so 10 is written as 0a and the text is
    // always seven characters long.
    for (const std::uint8_t component : {colour.red, colour.green, colour.blue}) {
        text += hexDigits[component >> 4];
        text += hexDigits[component & 15];
    }
    return text;
}

// Writes a whole object as one value, so the caller must have just written the member's name.
void writeFont(JsonWriter& json, calc::Font font) {
    json.beginObject()
        .name("size")
        .number(font.size)
        .name("bold")
        .boolean(font.bold)
        .name("italic")
        .boolean(font.italic)
        .endObject();
}

// A control referred to by its id, or null for none.
void writeControl(JsonWriter& json, std::optional<calc::Control> control) {
    if (control) {
        json.string(calc::formOf(*control).id);
    } else {
        json.null();
    }
}

// The chain of calls breaks after the names parent, font and caption: each is left waiting for its
// value, which the helper called next must write before anything else is added.
void writeControlForm(JsonWriter& json, const calc::ControlForm& form) {
    json.beginObject()
        .name("id")
        .string(form.id)
        .name("kind")
        .string(kindName(form.kind))
        .name("parent");
    writeControl(json, form.parent);
    json.name("left")
        .number(form.left)
        .name("top")
        .number(form.top)
        .name("width")
        .number(form.width)
        .name("height")
        .number(form.height)
        .name("font");
    writeFont(json, form.font);
    json.name("colour")
        .string(hexColour(form.colour))
        .name("text")
        .string(form.text)
        .name("name")
        .string(form.name)
        .name("caption");
    // The caption is another control, referred to by id like the parent, and null when there is
    // none.
    writeControl(json, form.caption);
    json.name("minimum")
        .number(form.minimum)
        .name("maximum")
        .number(form.maximum)
        .name("edge")
        .string(edgeName(form.edge))
        .name("entries")
        .beginArray();
    // Only the texts are written, in table order, so an entry is known to the reader by its place
    // in the array.
    for (const calc::TableEntry& entry : form.entries) {
        json.string(entry.text);
    }
    json.endArray()
        .name("source")
        .string(form.source)
        .name("tabStop")
        .boolean(form.tabStop)
        .name("decorative")
        .boolean(form.decorative)
        .endObject();
}

// The fold over the comma operator runs from left to right, so a name's place in the array is its
// alternative's index in calc::Intent, the number that a dispatch call takes.
template <std::size_t... I>
void writeIntentNames(JsonWriter& json, std::index_sequence<I...>) {
    (json.string(std::variant_alternative_t<I, calc::Intent>::name), ...);
}

// The JSON type of a field of the view, by its C++ type: a field of another type fails the build.
constexpr std::string_view jsonType(std::type_identity<std::optional<std::string>>) {
    return "string";
}
constexpr std::string_view jsonType(std::type_identity<std::optional<int>>) {
    return "number";
}
constexpr std::string_view jsonType(std::type_identity<std::optional<bool>>) {
    return "boolean";
}

// The field's type picks the overload. An unset field writes neither name nor value, while a set
// one is written even if it holds an empty text, 0 or false, so the reader can tell the two apart.
void writeField(JsonWriter& json, std::string_view name, const std::optional<std::string>& text) {
    if (text) {
        json.name(name).string(*text);
    }
}

void writeField(JsonWriter& json, std::string_view name, std::optional<int> number) {
    if (number) {
        json.name(name).number(*number);
    }
}

void writeField(JsonWriter& json, std::string_view name, std::optional<bool> value) {
    if (value) {
        json.name(name).boolean(*value);
    }
}

}  // namespace

std::string formJson() {
    const calc::WindowForm& form = calc::windowForm();
    JsonWriter json;
    json.beginObject()
        .name("id")
        .string(form.id)
        .name("title")
        .string(form.title)
        .name("applicationName")
        .string(form.applicationName)
        .name("width")
        .number(form.width)
        .name("height")
        .number(form.height)
        .name("fontFamilies")
        .beginArray();
    for (const std::string_view family : form.fontFamilies) {
        json.string(family);
    }
    json.endArray().name("font");
    writeFont(json, form.font);
    json.name("tabWidth")
        .number(form.tabWidth)
        .name("tabGap")
        .number(form.tabGap)
        .name("entryHeight")
        .number(form.entryHeight)
        .name("repeatDelayMs")
        .number(form.repeatDelayMs)
        .name("repeatIntervalMs")
        .number(form.repeatIntervalMs)
        .name("pageInFront");
    writeControl(json, form.pageInFront);
    json.name("colours").beginObject();
    for (const auto& [name, colour] : colours) {
        json.name(name).string(hexColour(colour));
    }
    json.endObject().name("controls").beginArray();
    // The order matters: a control's place in this array is the number by which a dispatch call
    // refers to it.
    for (const calc::ControlForm& control : form.controls) {
        writeControlForm(json, control);
    }
    json.endArray().name("intents").beginArray();
    writeIntentNames(json, std::make_index_sequence<std::variant_size_v<calc::Intent>>{});
    json.endArray().name("viewFields").beginObject();
// Expanded once for each field in the list: one declared as std::optional<int> gives a member with
// the field's own name and the value "number".
#define WEB_WRITE_FIELD_TYPE(type, field) json.name(#field).string(jsonType(std::type_identity<type>{}));
    CALC_CONTROL_VIEW_FIELDS(WEB_WRITE_FIELD_TYPE)
#undef WEB_WRITE_FIELD_TYPE
    json.endObject().endObject();
    // Returned as a copy, since the writer that holds the text ends with this function.
    return json.text();
}

std::string viewJson(const calc::WindowView& view) {
    JsonWriter json;
    json.beginObject().name("controls").beginObject();
    for (std::size_t i = 0; i < view.controls.size(); ++i) {
        const calc::ControlView& control = view.controls[i];
        // A control whose view equals a default-built one is left out altogether, so its absence
        // from the object means that nothing is shown for it beyond the defaults.
        if (control == calc::ControlView{}) {
            continue;
        }
        // The view's rows run parallel to the form's: index i must stand for the same control in
        // both, and the view may have no more rows than the form, or the id would be read past the
        // end.
        json.name(calc::windowForm().controls[i].id).beginObject();
#define WEB_WRITE_FIELD(type, field) writeField(json, #field, control.field);
        // Writes the control's fields in the list's order, each under the same name that the
        // form's viewFields gives it.
        CALC_CONTROL_VIEW_FIELDS(WEB_WRITE_FIELD)
#undef WEB_WRITE_FIELD
        json.endObject();
    }
    // Written even when there are no announcements, as an empty array, so the reader can loop over
    // it without a test.
    json.endObject().name("announcements").beginArray();
    for (const std::string& announcement : view.announcements) {
        json.string(announcement);
    }
    json.endArray().endObject();
    return json.text();
}

}  // namespace web
