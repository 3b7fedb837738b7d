/*
 * Turns JSON text into a tree of Json values and lists where such a tree departs from a schema
 * that is itself a Json tree. ReadJson runs a JsonReader, a recursive descent parser whose methods
 * eat their part from the front of one shared view and give nullopt on failure. SchemaFaults then
 * walks value and schema together, calling itself for references, options, members and items, and
 * hands the faults up with their paths.
 */
#pragma once

#include <cctype>
#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A small JSON reader and a checker for the part of JSON Schema that the tool's schema uses:
// type, enum, properties, required, additionalProperties: false, items, oneOf and local $ref.
namespace ostrel::testing {

// The kind says which field holds the value, and the others keep their defaults. The checker leans
// on this: a scalar has no items or members, so loops over them do nothing.
struct Json {
    // KindName uses these as indexes into its list of names, so a change of order or a new kind
    // must be made there too.
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> members;

    static Json Of(Kind kind) {
        Json value;
        value.kind = kind;
        return value;
    }

    // Null means that the key is absent or that this is no object. A key whose value is JSON null
    // gives a pointer to a Json of Kind::Null instead. The pointer leads into this Json and must
    // not outlive it.
    const Json* Find(const std::string& key) const {
        const auto found = members.find(key);
        return found == members.end() ? nullptr : &found->second;
    }
};

// Good for one ReadDocument call, since reading uses up the text and a failed read does not put
// back what it took. It holds only a view, so the text must outlive the reader.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : rest(text) {}

    // The whole text as one value; none when it is not JSON or has anything after the value.
    std::optional<Json> ReadDocument() {
        auto value = ReadValue();
        SkipSpace();
        return value && rest.empty() ? value : std::nullopt;
    }

private:
    std::string_view rest;

    void SkipSpace() {
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front()))) {
            rest.remove_prefix(1);
        }
    }

    // Spaces are skipped even when the word is not there, so rest then stands at the next token.
    // Only a prefix is compared: "truex" passes as true, and the x left over fails in the caller,
    // which wants a comma, a closing bracket or the end.
    bool Take(std::string_view word) {
        SkipSpace();
        if (rest.substr(0, word.size()) != word) {
            return false;
        }
        rest.remove_prefix(word.size());
        return true;
    }

    std::optional<std::string> ReadString() {
        if (!Take("\"")) {
            return std::nullopt;
        }
        std::string text;
        // The characters are read from rest directly and not through Take, which would swallow the
        // spaces inside the string.
        while (!rest.empty() && rest.front() != '"') {
            // JSON allows control characters in a string only as escapes, so a raw tab or line
            // break fails the read.
            if (static_cast<unsigned char>(rest.front()) < 0x20) {
                return std::nullopt;
            }
            if (rest.front() == '\\') {
                rest.remove_prefix(1);
                if (rest.empty()) {
                    return std::nullopt;
                }
                if (rest.front() == 'u') {
                    if (rest.size() < 5) {
                        return std::nullopt;
                    }
                    unsigned code = 0;
                    std::from_chars(rest.data() + 1, rest.data() + 5, code, 16);
                    text += static_cast<char>(code);  // the tool escapes control characters only
                    rest.remove_prefix(5);
                    continue;
                }
                const std::string_view escapes = "\"\\/bfnrt";
                if (escapes.find(rest.front()) == std::string_view::npos) {
                    return std::nullopt;
                }
            }
            text += rest.front();
            rest.remove_prefix(1);
        }
        // The loop also ends when the text runs out, and then there is no closing quote to take.
        if (!Take("\"")) {
            return std::nullopt;
        }
        return text;
    }

    std::optional<Json> ReadNumber() {
        Json value = Json::Of(Json::Kind::Number);
        const auto [end, error] =
            std::from_chars(rest.data(), rest.data() + rest.size(), value.number);
        // The error is tested first, so rest.front() is read only after a number was found and
        // rest cannot be empty. The look at the first character is needed because from_chars takes
        // ".5", which JSON does not allow.
        if (error != std::errc() || rest.front() == '+' || rest.front() == '.') {
            return std::nullopt;
        }
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        return value;
    }

    // ReadValue has already taken the opening bracket. After a comma a value must follow, so
    // "[1,]" fails: ReadValue meets the closing bracket, tries it as a number and finds none.
    std::optional<Json> ReadArray() {
        Json value = Json::Of(Json::Kind::Array);
        if (Take("]")) {
            return value;
        }
        do {
            auto item = ReadValue();
            if (!item) {
                return std::nullopt;
            }
            value.items.push_back(*item);
        } while (Take(","));
        return Take("]") ? std::optional(value) : std::nullopt;
    }

    std::optional<Json> ReadObject() {
        Json value = Json::Of(Json::Kind::Object);
        if (Take("}")) {
            return value;
        }
        do {
            SkipSpace();
            auto key = ReadString();
            // A repeated key fails the read. Without this test emplace would keep the first member
            // and silently drop the second.
            if (!key || !Take(":") || value.members.count(*key) != 0) {
                return std::nullopt;
            }
            auto member = ReadValue();
            if (!member) {
                return std::nullopt;
            }
            value.members.emplace(*key, *member);
        } while (Take(","));
        return Take("}") ? std::optional(value) : std::nullopt;
    }

    std::optional<Json> ReadValue() {
        SkipSpace();
        if (rest.empty()) {
            return std::nullopt;
        }
        if (Take("{")) {
            return ReadObject();
        }
        if (Take("[")) {
            return ReadArray();
        }
        // The quote is only looked at, because ReadString takes it itself, while ReadObject and
        // ReadArray start after their bracket.
        if (rest.front() == '"') {
            auto text = ReadString();
            if (!text) {
                return std::nullopt;
            }
            Json value = Json::Of(Json::Kind::String);
            value.text = *text;
            return value;
        }
        for (const bool truth : {true, false}) {
            if (Take(truth ? "true" : "false")) {
                Json value = Json::Of(Json::Kind::Bool);
                value.boolean = truth;
                return value;
            }
        }
        if (Take("null")) {
            return Json{};
        }
        // Whatever was not recognised above is tried as a number, so an unknown word fails here.
        return ReadNumber();
    }
};

inline std::optional<Json> ReadJson(std::string_view text) {
    return JsonReader(text).ReadDocument();
}

inline bool Equal(const Json& a, const Json& b) {
    if (a.kind != b.kind) {
        return false;
    }
    switch (a.kind) {
        case Json::Kind::Null:
            return true;
        case Json::Kind::Bool:
            return a.boolean == b.boolean;
        // Numbers must be the same double; there is no tolerance.
        case Json::Kind::Number:
            return a.number == b.number;
        case Json::Kind::String:
            return a.text == b.text;
        default:
            return false;  // the schema's enums hold scalars only
    }
}

inline std::string KindName(Json::Kind kind) {
    static const char* const names[] = {"null", "boolean", "number", "string", "array", "object"};
    return names[static_cast<int>(kind)];
}

// Where value breaks schema, one line per fault with its path; empty when it conforms.
inline std::vector<std::string> SchemaFaults(const Json& value, const Json& schema,
                                             const Json& root, const std::string& path = "$") {
    std::vector<std::string> faults;
    const auto add = [&](const std::vector<std::string>& more) {
        faults.insert(faults.end(), more.begin(), more.end());
    };
    // A $ref stands in for the whole schema, so keywords beside it are not looked at. The prefix
    // is cut off and the remaining name is looked up in root, which is passed down unchanged so
    // that nested references still find $defs. A name that is not found counts as a fault.
    if (const Json* ref = schema.Find("$ref")) {
        const std::string prefix = "#/$defs/";
        const Json* target = ref->text.rfind(prefix, 0) == 0 && root.Find("$defs")
                                 ? root.Find("$defs")->Find(ref->text.substr(prefix.size()))
                                 : nullptr;
        if (!target) {
            return {path + ": unknown $ref " + ref->text};
        }
        return SchemaFaults(value, *target, root, path);
    }
    if (const Json* oneOf = schema.Find("oneOf")) {
        int matches = 0;
        for (const Json& option : oneOf->items) {
            // An option without faults adds 1. The faults of the options themselves are dropped,
            // so the report gives only the count: 0 when none fits, 2 when two overlap.
            matches += SchemaFaults(value, option, root, path).empty();
        }
        if (matches != 1) {
            faults.push_back(path + ": matches " + std::to_string(matches) + " of oneOf");
        }
    }
    if (const Json* type = schema.Find("type")) {
        std::vector<std::string> allowed;
        // The type may be one name or a list of names. A string has no items, so the loop below
        // adds nothing to it.
        if (type->kind == Json::Kind::String) {
            allowed.push_back(type->text);
        }
        for (const Json& name : type->items) {
            allowed.push_back(name.text);
        }
        bool ok = false;
        for (const std::string& name : allowed) {
            ok = ok || name == KindName(value.kind);
        }
        if (!ok) {
            faults.push_back(path + ": " + KindName(value.kind) + " where the schema wants " +
                             allowed.front());
            // With the wrong kind, going on would only add faults that follow from this one, such
            // as every required key missing from a string.
            return faults;
        }
    }
    if (const Json* choices = schema.Find("enum")) {
        bool ok = false;
        for (const Json& choice : choices->items) {
            ok = ok || Equal(choice, value);
        }
        if (!ok) {
            faults.push_back(path + ": not one of the enum's values");
        }
    }
    if (const Json* required = schema.Find("required")) {
        for (const Json& key : required->items) {
            if (!value.Find(key.text)) {
                faults.push_back(path + ": lacks " + key.text);
            }
        }
    }
    const Json* properties = schema.Find("properties");
    for (const auto& [key, member] : value.members) {
        // A key outside properties is a fault only where additionalProperties is false. If that
        // keyword is absent or holds a schema, the key passes unchecked.
        const Json* memberSchema = properties ? properties->Find(key) : nullptr;
        if (memberSchema) {
            add(SchemaFaults(member, *memberSchema, root, path + "." + key));
        } else if (const Json* extra = schema.Find("additionalProperties");
                   extra && extra->kind == Json::Kind::Bool && !extra->boolean) {
            faults.push_back(path + ": unexpected key " + key);
        }
    }
    if (const Json* itemSchema = schema.Find("items")) {
        // One schema serves all the items, and the index goes into the path, as in
        // "$.warnings[0]".
        for (std::size_t i = 0; i < value.items.size(); ++i) {
            add(SchemaFaults(value.items[i], *itemSchema, root,
                             path + "[" + std::to_string(i) + "]"));
        }
    }
    return faults;
}

}  // namespace ostrel::testing
