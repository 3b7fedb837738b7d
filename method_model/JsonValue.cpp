/*
 * A recursive descent parser: ParseJson sets a JsonReader on the text, and ReadWhole demands one
 * value with only blanks around it. ReadValue chooses by the next byte and recurses through
 * ReadObject and ReadArray, while the readers all advance one shared position, `at`. A false
 * return abandons the whole parse, so neither `at` nor `path` is put back after a failure. The
 * `path` stack serves only to tell where a member named twice stands.
 */
#include "JsonValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace ostrel {

const JsonValue* JsonValue::Member(std::string_view name) const {
    if (kind != Kind::Object) return nullptr;
    const auto found = std::find(names.begin(), names.end(), name);
    // The position found in names indexes items, so the two must grow together. The pointer leads
    // into this value's own items and is good only until that vector changes.
    return found == names.end() ? nullptr : &items[found - names.begin()];
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigit(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Expects a code point up to 0x10FFFF that is no surrogate, which ReadCodePoint has made sure of.
// U+20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence at the start of text; 0 when it is not one
// (overlong forms, surrogates and code points beyond U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the first byte unchecked, so text must not be empty; ReadString calls this only before
    // the end.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0, a second byte below A0 would encode less than 0x800; after ED, one above 9F
        // would encode a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0, a second byte below 90 would encode less than 0x10000; after F4, one above 8F
        // would pass 0x10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text(text) {}

    // The path of the member named twice, when that refused the text.
    const std::string& DuplicatedName() const { return duplicatedName; }

    std::optional<JsonValue> ReadWhole() {
        JsonValue value;
        SkipBlanks();
        if (!ReadValue(value, 0)) return std::nullopt;
        SkipBlanks();
        // Anything left over refuses the text, as the 2 in "1 2".
        if (at != text.size()) return std::nullopt;
        return value;
    }

private:
    bool AtEnd() const { return at >= text.size(); }
    // The '\0' at the end matches no character the readers look for, so they need no end check of
    // their own before peeking.
    char Peek() const { return AtEnd() ? '\0' : text[at]; }

    void SkipBlanks() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) {
            ++at;
        }
    }

    bool Consume(std::string_view word) {
        // substr cuts the piece short near the end, so a truncated word simply compares unequal;
        // `at` itself must not be beyond the end.
        if (text.substr(at, word.size()) != word) return false;
        at += word.size();
        return true;
    }

    bool ReadValue(JsonValue& value, int depth) {
        switch (Peek()) {
            case '{':
                // The whole text's value has depth 0, so the outermost container counts as 1 and
                // the 65th nested one is refused.
                return ReadObject(value, depth + 1);
            case '[':
                return ReadArray(value, depth + 1);
            case '"':
                value.kind = JsonValue::Kind::String;
                return ReadString(value.text);
            case 't':
                value.kind = JsonValue::Kind::Boolean;
                value.boolean = true;
                // What follows the word is left to the caller: in "truex" the x is neither a
                // blank, a comma nor a closing bracket, and the parse fails there.
                return Consume("true");
            case 'f':
                value.kind = JsonValue::Kind::Boolean;
                return Consume("false");
            case 'n':
                return Consume("null");
            default:
                value.kind = JsonValue::Kind::Number;
                return ReadNumber(value.number);
        }
    }

    bool ReadObject(JsonValue& value, int depth) {
        if (depth > kMaxJsonDepth) return false;
        value.kind = JsonValue::Kind::Object;
        ++at;
        SkipBlanks();
        // An empty object can close only here; after a comma the loop insists on a name, so a
        // trailing comma is refused.
        if (Consume("}")) return true;
        while (true) {
            std::string name;
            if (Peek() != '"' || !ReadString(name)) return false;
            if (value.Member(name)) {
                duplicatedName = PathTo(name);
                return false;
            }
            SkipBlanks();
            if (!Consume(":")) return false;
            SkipBlanks();
            JsonValue member;
            // Pushed after the duplicate check, since PathTo adds the repeated name itself. It is
            // a copy because name is still to be moved into value.names.
            path.push_back(name);
            if (!ReadValue(member, depth)) return false;
            path.pop_back();
            value.names.push_back(std::move(name));
            value.items.push_back(std::move(member));
            SkipBlanks();
            if (Consume("}")) return true;
            if (!Consume(",")) return false;
            SkipBlanks();
        }
    }

    bool ReadArray(JsonValue& value, int depth) {
        if (depth > kMaxJsonDepth) return false;
        value.kind = JsonValue::Kind::Array;
        ++at;
        SkipBlanks();
        if (Consume("]")) return true;
        while (true) {
            JsonValue item;
            // The items read so far plus one: the first element is "[1]".
            path.push_back('[' + std::to_string(value.items.size() + 1) + ']');
            if (!ReadValue(item, depth)) return false;
            path.pop_back();
            value.items.push_back(std::move(item));
            SkipBlanks();
            if (Consume("]")) return true;
            if (!Consume(",")) return false;
            SkipBlanks();
        }
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, which from_chars then reads exactly.
    bool ReadNumber(double& number) {
        const std::size_t start = at;
        if (Peek() == '-') ++at;
        // A leading zero ends the integer part, so "01" stops before the 1, which the caller then
        // refuses.
        if (Peek() == '0') {
            ++at;
        } else if (!SkipDigits()) {
            return false;
        }
        if (Peek() == '.') {
            ++at;
            if (!SkipDigits()) return false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at;
            if (Peek() == '+' || Peek() == '-') ++at;
            if (!SkipDigits()) return false;
        }
        const char* first = text.data() + start;
        const char* last = text.data() + at;
        // The grammar is checked beforehand because from_chars is more lenient, taking "01" and
        // "1." too. A number out of range, such as 1e999, comes back as an error.
        const auto [end, error] = std::from_chars(first, last, number);
        return error == std::errc() && end == last && std::isfinite(number);
    }

    bool SkipDigits() {
        const std::size_t start = at;
        while (IsDigit(Peek())) ++at;
        return at > start;
    }

    bool ReadString(std::string& out) {
        // Steps over the opening quote, which the caller has already seen.
        ++at;
        while (!AtEnd()) {
            const char c = text[at];
            if (c == '"') {
                ++at;
                return true;
            }
            // Control characters must be escaped. Without the cast, bytes from 0x80 up would be
            // negative where char is signed and would be refused here as well.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c == '\\') {
                if (!ReadEscape(out)) return false;
                continue;
            }
            const std::size_t length = Utf8SequenceLength(text.substr(at));
            if (length == 0) return false;
            out.append(text.substr(at, length));
            at += length;
        }
        return false;
    }

    bool ReadEscape(std::string& out) {
        ++at;
        const char c = Peek();
        // With the backslash as the last byte this moves `at` one past the end, but c is then '\0'
        // and the default case ends the parse.
        ++at;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += c;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                return ReadCodePoint(out);
            default:
                return false;
        }
    }

    // After "\u": one code unit, or a surrogate pair written as two escapes.
    bool ReadCodePoint(std::string& out) {
        const std::optional<std::uint32_t> unit = ReadHex4();
        if (!unit) return false;
        // The second half of a pair cannot come first.
        if (*unit >= 0xDC00 && *unit <= 0xDFFF) return false;
        if (*unit < 0xD800 || *unit > 0xDBFF) {
            AppendUtf8(out, *unit);
            return true;
        }
        if (!Consume("\\u")) return false;
        const std::optional<std::uint32_t> low = ReadHex4();
        if (!low || *low < 0xDC00 || *low > 0xDFFF) return false;
        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        AppendUtf8(out, 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00));
        return true;
    }

    std::optional<std::uint32_t> ReadHex4() {
        // The min keeps the unsigned subtraction from wrapping should `at` lie beyond the end.
        if (text.size() - std::min(at, text.size()) < 4) return std::nullopt;
        std::uint32_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigit(text[at++]);
            if (digit < 0) return std::nullopt;
            unit = unit * 16 + static_cast<std::uint32_t>(digit);
        }
        return unit;
    }

    // "a.b[2].c" from the names and array positions (counted from 1) read down to here.
    std::string PathTo(const std::string& name) const {
        std::string whole;
        for (const std::string& step : path) {
            if (!whole.empty() && step.front() != '[') whole += '.';
            whole += step;
        }
        return whole.empty() ? name : whole + '.' + name;
    }

    std::string_view text;
    std::size_t at = 0;
    std::vector<std::string> path;  // of the value being read
    std::string duplicatedName;
};

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view text) {
    return JsonReader(text).ReadWhole();
}

std::optional<JsonValue> ParseJson(std::string_view text, std::string& duplicatedName) {
    JsonReader reader(text);
    std::optional<JsonValue> value = reader.ReadWhole();
    // Assigned whatever the result, so a path left in the caller's string by an earlier parse is
    // cleared.
    duplicatedName = reader.DuplicatedName();
    return value;
}

}  // namespace ostrel
