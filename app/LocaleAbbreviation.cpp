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
    wchar_t buffer[4] = {};
    if (GetLocaleInfoW(MAKELCID(languageId, SORT_DEFAULT), LOCALE_SABBREVLANGNAME, buffer, 4) ==
        0) {
        return {};
    }
    return QString::fromWCharArray(buffer);
}
#else
namespace {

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

static_assert(std::is_sorted(kAbbreviations.begin(), kAbbreviations.end(),
                             [](const Abbreviation& a, const Abbreviation& b) {
                                 return a.languageId < b.languageId;
                             }));

}  // namespace

QString LocaleAbbreviation(std::uint16_t languageId) {
    const auto it = std::lower_bound(
        kAbbreviations.begin(), kAbbreviations.end(), languageId,
        [](const Abbreviation& entry, std::uint16_t id) { return entry.languageId < id; });
    if (it == kAbbreviations.end() || it->languageId != languageId) return {};
    return QString::fromLatin1(it->letters);
}
#endif

}  // namespace ostrel
