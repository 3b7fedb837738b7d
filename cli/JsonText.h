#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Pieces of JSON text: each function returns one value's text, ready to nest in another.
namespace ostrel::cli {

// The shortest text that reads back as the same double; null for an infinity or NaN.
std::string JsonNumber(double value);
std::string JsonString(std::string_view text);
std::string JsonBool(bool value);

// Members in their order, each value already JSON text.
std::string JsonObject(const std::vector<std::pair<std::string, std::string>>& members);
std::string JsonArray(const std::vector<std::string>& items);

// The whole output of a run: one object, a member a line.
void WriteJsonDocument(std::ostream& out,
                       const std::vector<std::pair<std::string, std::string>>& members);

}  // namespace ostrel::cli
