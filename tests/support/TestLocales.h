#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <string>

// Number texts must not depend on the process locale: cases run under locales whose decimal
// separator is a comma as well as under C.
namespace ostrel::testing {

// Strings, not pointers: a test's printed parameter shows the name, not its address.
inline const std::string kLocales[] = {"C", "ru_RU.UTF-8", "de_DE.UTF-8"};

class LocaleFixture {
protected:
    // Returns false when the locale is not installed.
    static bool UseLocale(const std::string& name) {
        return std::setlocale(LC_ALL, name.c_str()) != nullptr;
    }
    static void RestoreLocale() { std::setlocale(LC_ALL, "C"); }
};

// A case name followed by the locale's letters and digits ("EmptyruRUUTF8").
inline std::string NameWithLocale(std::string name, const std::string& locale) {
    for (const char c : locale) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
}

}  // namespace ostrel::testing

#define USE_LOCALE_OR_SKIP(name)                                    \
    do {                                                            \
        if (!UseLocale(name)) GTEST_SKIP() << (name) << " missing"; \
    } while (false)
