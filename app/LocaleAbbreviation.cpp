/*
 * Turns language ids into three-letter abbreviations, and names of display languages into language
 * ids. On Windows the system supplies the abbreviation; elsewhere a binary search in a sorted
 * table does. The way from name to id is the same on every platform and uses a second table of
 * two-letter codes. Neither direction reports an error: an unknown id gives empty text and an
 * unknown name gives 0, which callers must check for.
 */
#include "LocaleAbbreviation.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <algorithm>
#include <array>
#endif

namespace ostrel {

#if defined(_WIN32)
QString LocaleAbbreviation(std::uint16_t languageId) {
    // Room for three letters and the closing null. A longer abbreviation makes the call fail,
    // which ends as empty text.
    wchar_t buffer[4] = {};
    if (GetLocaleInfoW(MAKELCID(languageId, SORT_DEFAULT), LOCALE_SABBREVLANGNAME, buffer, 4) ==
        0) {
        return {};
    }
    return QString::fromWCharArray(buffer);
}
#else
namespace {

// One row of the search table. The letters point to a string literal, so a row owns nothing and
// the table can be built at compile time.
struct Abbreviation {
    std::uint16_t languageId;
    const char* letters;
};

// Windows' own abbreviations, sorted by language id.
constexpr std::array kAbbreviations = {
    Abbreviation{1025, "ARA"}, Abbreviation{1026, "BGR"}, Abbreviation{1027, "CAT"},
    Abbreviation{1028, "CHT"}, Abbreviation{1029, "CSY"}, Abbreviation{1030, "DAN"},
    Abbreviation{1031, "DEU"}, Abbreviation{1032, "ELL"}, Abbreviation{1033, "ENU"},
    Abbreviation{1034, "ESP"}, Abbreviation{1035, "FIN"}, Abbreviation{1036, "FRA"},
    Abbreviation{1037, "HEB"}, Abbreviation{1038, "HUN"}, Abbreviation{1039, "ISL"},
    Abbreviation{1040, "ITA"}, Abbreviation{1041, "JPN"}, Abbreviation{1042, "KOR"},
    Abbreviation{1043, "NLD"}, Abbreviation{1044, "NOR"}, Abbreviation{1045, "PLK"},
    Abbreviation{1046, "PTB"}, Abbreviation{1048, "ROM"}, Abbreviation{1049, "RUS"},
    Abbreviation{1050, "HRV"}, Abbreviation{1051, "SKY"}, Abbreviation{1052, "SQI"},
    Abbreviation{1053, "SVE"}, Abbreviation{1054, "THA"}, Abbreviation{1055, "TRK"},
    Abbreviation{1056, "URD"}, Abbreviation{1057, "IND"}, Abbreviation{1058, "UKR"},
    Abbreviation{1059, "BEL"}, Abbreviation{1060, "SLV"}, Abbreviation{1061, "ETI"},
    Abbreviation{1062, "LVI"}, Abbreviation{1063, "LTH"}, Abbreviation{1065, "FAR"},
    Abbreviation{1066, "VIT"}, Abbreviation{1067, "HYE"}, Abbreviation{1068, "AZE"},
    Abbreviation{1069, "EUQ"}, Abbreviation{1071, "MKI"}, Abbreviation{1078, "AFK"},
    Abbreviation{1079, "KAT"}, Abbreviation{1080, "FOS"}, Abbreviation{1081, "HIN"},
    Abbreviation{1086, "MSL"}, Abbreviation{1087, "KKZ"}, Abbreviation{1088, "KYR"},
    Abbreviation{1089, "SWK"}, Abbreviation{1091, "UZB"}, Abbreviation{1092, "TTT"},
    Abbreviation{2052, "CHS"}, Abbreviation{2055, "DES"}, Abbreviation{2057, "ENG"},
    Abbreviation{2058, "ESM"}, Abbreviation{2060, "FRB"}, Abbreviation{2064, "ITS"},
    Abbreviation{2067, "NLB"}, Abbreviation{2068, "NON"}, Abbreviation{2070, "PTG"},
    Abbreviation{2074, "SRL"}, Abbreviation{3076, "ZHH"}, Abbreviation{3079, "DEA"},
    Abbreviation{3081, "ENA"}, Abbreviation{3082, "ESN"}, Abbreviation{3084, "FRC"},
    Abbreviation{3098, "SRB"}, Abbreviation{4100, "ZHI"}, Abbreviation{4105, "ENC"},
    Abbreviation{4108, "FRS"}, Abbreviation{5129, "ENZ"}, Abbreviation{6153, "ENI"},
};

// The binary search below finds entries only in ascending order, so a row added in the wrong place
// stops the build. Two rows with the same id would pass this check, and the search would then
// return the first of them.
static_assert(std::is_sorted(kAbbreviations.begin(), kAbbreviations.end(),
                             [](const Abbreviation& a, const Abbreviation& b) {
                                 return a.languageId < b.languageId;
                             }));

}  // namespace

QString LocaleAbbreviation(std::uint16_t languageId) {
    const auto it = std::lower_bound(
        kAbbreviations.begin(), kAbbreviations.end(), languageId,
        [](const Abbreviation& entry, std::uint16_t id) { return entry.languageId < id; });
    // The search stops at the first id that is not smaller, which need not be the one asked for:
    // 1047 lands on 1048, "ROM", and must give empty text. An id above 6153 reaches the end, which
    // is tested first because it must not be dereferenced.
    if (it == kAbbreviations.end() || it->languageId != languageId) return {};
    return QString::fromLatin1(it->letters);
}
#endif

namespace {

// Rows are searched one after another, so their order is free. Two codes may share a number, as
// "nb" and "no" do with 0x14, and both then lead to 1044, "NOR".
struct PrimaryLanguage {
    const char* code;  // ISO 639-1
    std::uint16_t primary;
};

// Windows' primary language numbers of the languages that have abbreviations above.
constexpr PrimaryLanguage kPrimaryLanguages[] = {
    {"ar", 0x01}, {"bg", 0x02}, {"ca", 0x03}, {"zh", 0x04}, {"cs", 0x05}, {"da", 0x06},
    {"de", 0x07}, {"el", 0x08}, {"en", 0x09}, {"es", 0x0A}, {"fi", 0x0B}, {"fr", 0x0C},
    {"he", 0x0D}, {"hu", 0x0E}, {"is", 0x0F}, {"it", 0x10}, {"ja", 0x11}, {"ko", 0x12},
    {"nl", 0x13}, {"nb", 0x14}, {"no", 0x14}, {"pl", 0x15}, {"pt", 0x16}, {"ro", 0x18},
    {"ru", 0x19}, {"hr", 0x1A}, {"sk", 0x1B}, {"sq", 0x1C}, {"sv", 0x1D}, {"th", 0x1E},
    {"tr", 0x1F}, {"ur", 0x20}, {"id", 0x21}, {"uk", 0x22}, {"be", 0x23}, {"sl", 0x24},
    {"et", 0x25}, {"lv", 0x26}, {"lt", 0x27}, {"fa", 0x29}, {"vi", 0x2A}, {"hy", 0x2B},
    {"az", 0x2C}, {"eu", 0x2D}, {"mk", 0x2F}, {"af", 0x36}, {"ka", 0x37}, {"fo", 0x38},
    {"hi", 0x39}, {"ms", 0x3E}, {"kk", 0x3F}, {"ky", 0x40}, {"sw", 0x41}, {"uz", 0x43},
    {"tt", 0x44},
};

// A language's default id: its primary number with the default sublanguage (1) above it.
constexpr std::uint16_t kDefaultSublanguage = 0x0400;

}  // namespace

std::uint16_t DisplayLanguageId(const QString& name) {
    // Cutting at '-' and then at '_' accepts both ways of writing a region: "pt-PT" and "pt_BR"
    // both become "pt" and give 1046. A name without either sign is kept whole, and lower case
    // makes it comparable with the table.
    const QString code = name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
    for (const PrimaryLanguage& language : kPrimaryLanguages) {
        if (code == QLatin1String(language.code)) {
            // The primary numbers lie below 0x0400, so the two parts never overlap: "en" gives
            // 0x0400 | 0x09 = 0x0409, which is 1033.
            return static_cast<std::uint16_t>(kDefaultSublanguage | language.primary);
        }
    }
    return 0;
}

}  // namespace ostrel
