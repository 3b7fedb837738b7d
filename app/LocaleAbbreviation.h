#pragma once

#include <QString>
#include <cstdint>

namespace ostrel {

// The three-letter abbreviation Windows gives a language id (LOCALE_SABBREVLANGNAME):
// "ENU" for 1033, "RUS" for 1049. Empty when the id is unknown.
QString LocaleAbbreviation(std::uint16_t languageId);

}  // namespace ostrel
