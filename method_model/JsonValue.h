#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// A JSON value as read from outside input: RFC 8259 exactly, nothing more lenient. Objects keep
// their members in file order.
struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;                // a string's UTF-8
    std::vector<std::string> names;  // an object's member names, in step with items
    std::vector<JsonValue> items;    // an array's elements or an object's member values

    // The member of that name; nullptr when this is no object or has no such member.
    const JsonValue* Member(std::string_view name) const;
};

// Nesting deeper than this is refused: a reader of outside input keeps its stack bounded.
inline constexpr int kMaxJsonDepth = 64;

// The one value the whole text holds, blanks around it aside. Nothing for damaged text, for
// numbers beyond a double, for invalid UTF-8 or escapes, for an object that names a member
// twice, and for nesting deeper than kMaxJsonDepth.
std::optional<JsonValue> ParseJson(std::string_view text);
// The same; when refused for a name given twice, duplicatedName is the member's path
// ("column.lengthM", "program.ramps[2].holdMin"), else empty.
std::optional<JsonValue> ParseJson(std::string_view text, std::string& duplicatedName);

}  // namespace ostrel
