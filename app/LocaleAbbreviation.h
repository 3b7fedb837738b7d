#pragma once

#include <QString>
#include <cstdint>

namespace ostrel {

// The three-letter abbreviation Windows gives a language id (LOCALE_SABBREVLANGNAME):
// "ENU" for 1033, "RUS" for 1049. Empty when the id is unknown.
QString LocaleAbbreviation(std::uint16_t languageId);

// The language id of a display language named as BCP 47 does it ("en-US", "ru"): the language's
// default id, whatever the region (1033 for any English, 1049 for Russian). 0 when unknown.
std::uint16_t DisplayLanguageId(const QString& name);

}  // namespace ostrel
