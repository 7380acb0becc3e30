#pragma once

#include <string>
#include <string_view>

namespace web {

// Writes JSON text as it goes: each value after a member's name or as an element of an array,
// the commas between them put in by the writer. Texts are UTF-8; the characters JSON requires
// escaped are.
class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The name of the object's next member.
    JsonWriter& name(std::string_view name);

    JsonWriter& string(std::string_view text);
    JsonWriter& number(int number);
    JsonWriter& boolean(bool value);
    JsonWriter& null();

    const std::string& text() const { return json; }

private:
    // A comma before every value but the first of its object or array.
    void beginValue();
    void writeString(std::string_view text);

    std::string json;
    bool afterValue = false;
};

}  // namespace web
