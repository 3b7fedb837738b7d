/*
 * Builds JSON by joining strings. Names go through JsonString, but values are appended untouched,
 * so a caller must pass finished JSON text. Nested objects and arrays stay on one line; only
 * WriteJsonDocument breaks lines.
 */
#include "JsonText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <ostream>

#include "display/JsonStringText.h"

namespace ostrel::cli {

std::string JsonNumber(double value) {
    // JSON has no notation for infinities or NaN, and to_chars would write "inf" or "nan".
    if (!std::isfinite(value)) {
        return "null";
    }
    // The shortest form of a double takes at most 24 characters, so 32 always suffice and the
    // error code needs no check.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string JsonString(std::string_view text) {
    return JsonStringText(text);
}

std::string JsonBool(bool value) {
    return value ? "true" : "false";
}

std::string JsonObject(const std::vector<std::pair<std::string, std::string>>& members) {
    std::string text = "{";
    for (std::size_t i = 0; i < members.size(); ++i) {
        text += (i == 0 ? "" : ", ") + JsonString(members[i].first) + ": " + members[i].second;
    }
    return text + "}";
}

std::string JsonArray(const std::vector<std::string>& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += (i == 0 ? "" : ", ") + items[i];
    }
    return text + "]";
}

void WriteJsonDocument(std::ostream& out,
                       const std::vector<std::pair<std::string, std::string>>& members) {
    out << '{';
    for (std::size_t i = 0; i < members.size(); ++i) {
        out << (i == 0 ? "\n  " : ",\n  ") << JsonString(members[i].first) << ": "
            << members[i].second;
    }
    // Without members this leaves "{", a line break and "}", still a valid object.
    out << "\n}\n";
}

}  // namespace ostrel::cli
