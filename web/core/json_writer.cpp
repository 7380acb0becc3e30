/*
 * Builds JSON text by appending to one string, with a single flag to decide on commas. Opening a
 * bracket or writing a name clears the flag, closing a bracket or writing a value sets it, and a
 * comma goes in wherever a value or name starts with the flag set. Nesting is not tracked, so the
 * caller must pair each begin with its end and follow each name with one value.
 */
#include "web/core/json_writer.h"

namespace web {

JsonWriter& JsonWriter::beginObject() {
    beginValue();
    json += '{';
    afterValue = false;
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    json += '}';
    // The closed object counts as a value of whatever holds it, even when empty, so a sibling
    // after it gets its comma.
    afterValue = true;
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    beginValue();
    json += '[';
    afterValue = false;
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    json += ']';
    afterValue = true;
    return *this;
}

JsonWriter& JsonWriter::name(std::string_view name) {
    beginValue();
    writeString(name);
    json += ':';
    // The member's value follows its name without a comma.
    afterValue = false;
    return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
    beginValue();
    writeString(text);
    return *this;
}

JsonWriter& JsonWriter::number(int number) {
    beginValue();
    json += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
    beginValue();
    json += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    beginValue();
    json += "null";
    return *this;
}

void JsonWriter::beginValue() {
    if (afterValue) {
        json += ',';
    }
    afterValue = true;
}

// The quotation mark, the reverse solidus and the control characters escaped, as JSON requires;
// every other character as it is.
void JsonWriter::writeString(std::string_view text) {
    static constexpr char hexDigits[] = "0123456789abcdef";
    json += '"';
    for (const char c : text) {
        // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would
        // pass the test below for control characters.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                json += "\\\"";
                break;
            case '\\':
                json += "\\\\";
                break;
            case '\n':
                json += "\\n";
                break;
            case '\r':
                json += "\\r";
                break;
            case '\t':
                json += "\\t";
                break;
            case '\b':
                json += "\\b";
                break;
            case '\f':
                json += "\\f";
                break;
            default:
                if (byte < 0x20) {
                    json += "\\u00";
                    json += hexDigits[byte >> 4];
                    json += hexDigits[byte & 15];
                } else {
                    json += c;
                }
        }
    }
    json += '"';
}

}  // namespace web
