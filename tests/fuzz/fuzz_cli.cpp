// libFuzzer target for ostrel-cli: the input is its argument list, one argument a line. Whatever
// the arguments, the tool answers: a refusal carries a message, and a success prints figures,
// never inf or nan.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "peaks/CompoundLibrary.h"

namespace {

constexpr std::size_t kMostArguments = 40;

std::vector<std::string> Arguments(std::string_view input) {
    std::vector<std::string> arguments{"ostrel-cli"};
    while (!input.empty() && arguments.size() <= kMostArguments) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        arguments.emplace_back(input.substr(0, end));
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return arguments;
}

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// "nan" or "inf" standing as a word of its own (any case), as a formatted figure shows them.
bool ShowsNonFinite(const std::string& text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string_view word : {"nan", "inf"}) {
        for (std::size_t at = lower.find(word); at != std::string::npos;
             at = lower.find(word, at + 1)) {
            const bool startsWord = at == 0 || !IsWordCharacter(lower[at - 1]);
            const std::size_t after = at + word.size();
            const bool endsWord = after == lower.size() || !IsWordCharacter(lower[after]);
            if (startsWord && endsWord) return true;
        }
    }
    return false;
}

bool IsShippedLibrary(const std::string& name) {
    const std::vector<std::string_view> names = ostrel::ShippedLibraryNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> arguments =
        Arguments(std::string_view(reinterpret_cast<const char*>(data), size));
    // A run that writes a file would write wherever the input names, and one that reads a
    // compound file could wait on a device; the compound reader has a target of its own.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i].rfind("--output-program", 0) == 0) return 0;
        if (arguments[i].rfind("--compounds", 0) == 0 &&
            (i + 1 == arguments.size() || !IsShippedLibrary(arguments[i + 1]))) {
            return 0;
        }
    }
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        ostrel::cli::RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    if (status != 0 && err.str().empty() && out.str().empty()) {
        std::abort();  // refused without a word
    }
    if (status == 0 && ShowsNonFinite(out.str())) {
        std::abort();  // a figure computed into inf or nan
    }
    return 0;
}
