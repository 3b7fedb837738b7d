// The JSON reader under the method files: exactly the standard's grammar.
#include <gtest/gtest.h>

#include "method_model/JsonValue.h"

namespace ostrel {
namespace {

TEST(JsonValueTest, ReadsEveryKindOfValue) {
    const auto value = ParseJson(
        " {\"n\": -12.5e1, \"t\": true, \"f\": false, \"z\": null,"
        " \"s\": \"a\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\", \"a\": [1, [], {}]}\n");
    // The fatal asserts stop the test before an empty result is dereferenced or a missing item is
    // indexed.
    ASSERT_TRUE(value);
    ASSERT_EQ(value->kind, JsonValue::Kind::Object);
    // Names keep the order of the text, not an alphabetical one.
    EXPECT_EQ(value->names, (std::vector<std::string>{"n", "t", "f", "z", "s", "a"}));
    EXPECT_EQ(value->Member("n")->number, -125);
    EXPECT_TRUE(value->Member("t")->boolean);
    EXPECT_EQ(value->Member("f")->kind, JsonValue::Kind::Boolean);
    EXPECT_FALSE(value->Member("f")->boolean);
    EXPECT_EQ(value->Member("z")->kind, JsonValue::Kind::Null);
    EXPECT_EQ(value->Member("s")->text, "a\"\\/\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80");
    const JsonValue* array = value->Member("a");
    ASSERT_EQ(array->items.size(), 3u);
    EXPECT_EQ(array->items[1].kind, JsonValue::Kind::Array);
    EXPECT_EQ(array->items[2].kind, JsonValue::Kind::Object);
    EXPECT_EQ(value->Member("absent"), nullptr);
    // Looking up a name in a value that is no object gives null too, like an absent name.
    EXPECT_EQ(array->Member("n"), nullptr);
}

TEST(JsonValueTest, NumbersReadExactly) {
    for (const auto& [text, number] : std::vector<std::pair<std::string, double>>{
             {"0", 0}, {"-0.25", -0.25}, {"0.1", 0.1}, {"1E2", 100}, {"2.5e-3", 0.0025}}) {
        const auto value = ParseJson(text);
        ASSERT_TRUE(value) << text;
        // Compared without tolerance: "2.5e-3" must give the very double that the literal 0.0025
        // gives, not a neighbour one rounding step away.
        EXPECT_EQ(value->number, number) << text;
    }
}

TEST(JsonValueTest, RefusesWhatIsNotStrictJson) {
    // One level too many; the text below closes every bracket, so depth is the only reason to
    // refuse it.
    const std::string deep(kMaxJsonDepth + 1, '[');
    // Some cases are less plain than they look. 1e999 is well-formed but overflows a double. The
    // raw bytes are malformed UTF-8: C0 AF is an overlong "/", ED A0 80 encodes a surrogate, F4 90
    // 80 80 lies past U+10FFFF, and E2 82 is cut short. The explicit length 4 keeps the NUL after
    // "[1]", which counts as trailing text.
    for (const std::string& text :
         std::vector<std::string>{"",
                                  " ",
                                  "{",
                                  "{\"a\":1,}",
                                  "[1,]",
                                  "[1 2]",
                                  "{\"a\" 1}",
                                  "{a:1}",
                                  "{\"a\":1}x",
                                  "01",
                                  "+1",
                                  "1.",
                                  ".5",
                                  "1e",
                                  "-",
                                  "0x10",
                                  "1e999",
                                  "NaN",
                                  "Infinity",
                                  "tru",
                                  "nul",
                                  "'a'",
                                  "\"a",
                                  "\"\t\"",
                                  "\"\\x\"",
                                  "\"\\u12\"",
                                  "\"\\ud83d\"",
                                  "\"\\ude00\"",
                                  "\"\\ud83d\\u0041\"",
                                  "\"\xC0\xAF\"",
                                  "\"\xED\xA0\x80\"",
                                  "\"\xF4\x90\x80\x80\"",
                                  "\"\xE2\x82\"",
                                  "{\"a\":1,\"a\":2}",
                                  std::string("[1]\0", 4),
                                  deep + std::string(kMaxJsonDepth + 1, ']')}) {
        EXPECT_FALSE(ParseJson(text)) << text;
    }
}

// Together with the refusal of one level more, this fixes the limit at exactly kMaxJsonDepth.
TEST(JsonValueTest, NestingUpToTheLimitReads) {
    const std::string text = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    EXPECT_TRUE(ParseJson(text));
}

// A name given twice is named by its path, wherever it is; any other damage names nothing.
TEST(JsonValueTest, ANameGivenTwiceIsNamedByItsPath) {
    // Array positions in a path count from 1: in the second case the repeated "b" is in the second
    // item of "a", hence a[2].b. A root array has no name before its bracket. Names clash only
    // within one object, so "a" inside "b" does not repeat the outer "a".
    const struct {
        const char* text;
        const char* duplicated;
    } cases[] = {
        {R"({"a": 1, "a": 2})", "a"},
        {R"({"a": [{"b": 1}, {"c": 1, "b": 1, "b": 2}]})", "a[2].b"},
        {R"([{"x": {"y": 0, "y": 0}}])", "[1].x.y"},
        {R"({"a": {"b": 1}, "b": 1, "c": [1, 2, {"d": 0, "d": 0}]})", "c[3].d"},
        {R"({"a": 1, "b": {"a": 2}})", ""},
        {R"({"a": 1,})", ""},
    };
    for (const auto& c : cases) {
        // Starts non-empty to show that the parser clears it, both on success and on damage of
        // another kind.
        std::string duplicated = "stale";
        const std::optional<JsonValue> value = ParseJson(c.text, duplicated);
        EXPECT_EQ(duplicated, c.duplicated) << c.text;
        // Just one of the texts is valid; the std::string makes this compare characters rather
        // than pointers.
        EXPECT_EQ(value.has_value(), std::string(c.text) == R"({"a": 1, "b": {"a": 2}})") << c.text;
    }
}

}  // namespace
}  // namespace ostrel
