/*
 * Compares the built-in resource document with expected values written out here: dialogs 102 and
 * 100, the string table, the version record and icon 128. The main dialog's expected styles are
 * not spelled out per control; a short tag in its table is turned into a kind and a style set
 * through kTagStyles. The EnglishModule tests parse a second document from the path in
 * OSTREL_ENGLISH_DOCUMENT and hold it against the built-in one, so that both languages keep the
 * same ids, kinds and control order.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <map>

#include "resources/BuiltInDocument.h"
#include "tests/support/QtPrinters.h"

namespace ostrel {
namespace {

// Control styles by the tags of the dialog's control table; "+G" adds WS_GROUP.
const std::map<QString, std::pair<QString, QStringList>> kTagStyles = {
    {"S", {"trackbar", {"WS_TABSTOP", "TBS_HORZ", "TBS_TOP", "TBS_NOTICKS"}}},
    {"S+",
     {"trackbar", {"WS_TABSTOP", "TBS_HORZ", "TBS_TOP", "TBS_NOTICKS", "TBS_ENABLESELRANGE"}}},
    {"E", {"edit", {"WS_BORDER", "WS_TABSTOP", "ES_LEFT", "ES_AUTOHSCROLL"}}},
    {"E-ro", {"edit", {"WS_BORDER", "WS_TABSTOP", "ES_LEFT", "ES_AUTOHSCROLL", "ES_READONLY"}}},
    {"U", {"updown", {"UDS_HORZ", "UDS_ARROWKEYS", "UDS_AUTOBUDDY"}}},
    {"L", {"static", {"SS_LEFT", "WS_GROUP"}}},
    {"CT", {"static", {"SS_CENTER", "WS_GROUP"}}},
    {"G", {"groupbox", {"BS_GROUPBOX"}}},
    {"R", {"radio", {"BS_AUTORADIOBUTTON"}}},
    {"R1", {"radio", {"BS_AUTORADIOBUTTON", "WS_GROUP"}}},
    {"CB", {"combobox", {"CBS_DROPDOWNLIST", "CBS_SORT", "WS_VSCROLL", "WS_TABSTOP"}}},
    {"B", {"button", {"BS_PUSHBUTTON", "WS_TABSTOP"}}},
};

// One row of the expected dialog table. Its place in the array is part of the expectation, and
// rows cannot be looked up by id, because -1 stands on more than one of them.
struct ExpectedControl {
    int id;
    const char* tag;
    const char* text;
    int x, y, w, h;
};

// Dialog 102 in template order.
const ExpectedControl kMainDialog[] = {
    {1002, "S+G", "", 76, 36, 212, 15},
    {1003, "S", "", 76, 61, 212, 15},
    {1004, "S", "", 76, 110, 212, 15},
    {1006, "L", "Параметры колонки", 76, 17, 94, 8},
    {1005, "S", "", 76, 164, 212, 15},
    {1007, "S", "", 76, 190, 212, 15},
    {1008, "S+", "", 76, 217, 212, 15},
    {1009, "S", "", 76, 244, 212, 15},
    {1054, "E", "", 288, 29, 34, 14},
    {1011, "U", "", 288, 43, 34, 10},
    {1055, "E", "", 288, 54, 34, 14},
    {1013, "U", "", 288, 68, 34, 10},
    {1016, "E", "", 288, 110, 34, 14},
    {1015, "U", "", 288, 124, 34, 10},
    {1018, "E", "", 288, 159, 34, 14},
    {1017, "U", "", 288, 173, 34, 10},
    {1020, "E", "", 288, 186, 34, 14},
    {1019, "U", "", 288, 199, 34, 10},
    {1022, "E", "", 288, 212, 34, 14},
    {1021, "U", "", 288, 226, 34, 10},
    {1024, "E", "", 288, 237, 34, 14},
    {1023, "U", "", 288, 251, 34, 10},
    {-1, "G", "Газ-носитель", 333, 181, 141, 54},
    {1025, "CB", "", 341, 196, 62, 57},  // "Аргон/Метан" whole left of the arrow
    {1026, "R1", "кПa", 329, 262, 29, 10},
    {1027, "R", "psi", 367, 262, 25, 10},
    {1028, "R", "бар", 401, 262, 28, 10},
    {1071, "R", "кгс/см²", 434, 262, 40, 10},
    {1030, "E-ro", "", 334, 107, 140, 21},
    {-1, "G", "Распределение потоков", 334, 21, 140, 68},
    {1031, "E", "", 401, 61, 40, 14},
    {1032, "E", "", 401, 36, 40, 14},
    {1033, "L", "Длина (м)", 7, 39, 34, 8},
    {1034, "L", "Внутр. диам. (мм)", 7, 64, 69, 9},
    {1035, "L", "Температура (°C)", 7, 113, 60, 8},
    {1036, "L", "Параметры газа - носителя", 76, 148, 94, 8},
    {1037, "CT", "Давление на входе в колонку, избыточное", 7, 156, 69, 32},  // four lines
    {1038, "CT", "Выходной поток (мл/мин)", 7, 189, 69, 16},
    {1039, "CT", "Средняя скорость (см/с)", 7, 216, 69, 16},
    {1040, "CT", "Давление на выходе из колонки, абсолютное", 7, 238, 69, 37},
    {1063, "L", "Единицы давления", 365, 247, 66, 8},
    {1062, "CT", "Оптим. диапазон скорости (см/с)", 406, 189, 65, 19},
    {1057, "L", "Поток на сбросе (мл/мин)", 341, 35, 57, 18},
    {1058, "L", "Отношение потоков (сброс/колонка)", 341, 59, 60, 25},
    {1059, "L", "Перепускное время через колонку (мин)", 334, 91, 138, 8},
    {1042, "R1", "1 атм.", 87, 262, 37, 10},
    {1043, "R", "Вакуум", 142, 262, 40, 10},
    {1044, "R", "Другое", 195, 262, 41, 10},
    {1048, "L", "", 409, 208, 51, 8},
    {1049, "S", "", 76, 84, 212, 15},
    {1056, "L", "Толщина пленки (мкм)", 7, 83, 69, 16},
    {1050, "E", "", 288, 84, 34, 14},
    {1051, "U", "", 288, 98, 34, 10},
    {-1, "L", ":1", 443, 64, 8, 8},
    {1029, "E", "", 407, 132, 40, 14},
    {1052, "E-ro", "", 408, 157, 40, 14},
    {1060, "L", "Температура на входе (°C)", 335, 134, 59, 17},
    {1061, "L", "Поток на входе (мл/мин)", 335, 159, 60, 17},
    {1001, "B", "", 7, 7, 50, 14},
};

// Drops order and repeats, so that lists naming the same styles compare equal: {A, B} and {B, A,
// A} give one set.
QSet<QString> StyleSet(const QStringList& styles) {
    return {styles.begin(), styles.end()};
}

// Joins the two styles common to all controls, WS_GROUP where the tag ends in "+G", and the styles
// of the remaining tag. "S+G" is cut to "S", which gives a plain trackbar with WS_GROUP; "S+" does
// not end in "+G" and stays whole, so it brings TBS_ENABLESELRANGE. A tag without an entry in
// kTagStyles makes at() throw.
QSet<QString> ExpectedStyles(QString tag) {
    QStringList styles = {"WS_CHILD", "WS_VISIBLE"};
    if (tag.endsWith("+G")) {
        tag.chop(2);
        styles.append("WS_GROUP");
    }
    styles.append(kTagStyles.at(tag).second);
    return StyleSet(styles);
}

// Has to cut the suffix just as ExpectedStyles does: kTagStyles has no "+G" keys, so looking up
// "S+G" as it stands would throw.
QString ExpectedKind(QString tag) {
    if (tag.endsWith("+G")) tag.chop(2);
    return kTagStyles.at(tag).first;
}

// Gives an empty optional both when the file cannot be opened and when Parse refuses its content,
// so one ASSERT_TRUE in the caller covers the two. OSTREL_ENGLISH_DOCUMENT has to expand to a
// string literal, as QStringLiteral takes nothing else.
std::optional<ResourceDocument> EnglishModule() {
    QFile file(QStringLiteral(OSTREL_ENGLISH_DOCUMENT));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return ResourceDocument::Parse(file.readAll());
}

TEST(BuiltInDocument, MainDialogHoldsEveryControlInTemplateOrder) {
    const auto dialog = BuiltInDocument().Dialog(102);
    ASSERT_TRUE(dialog);
    // The loop reads both lists by the same index, so a difference in length has to stop the test
    // here. One missing control would otherwise also shift every later comparison.
    ASSERT_EQ(dialog->controls.size(), std::size(kMainDialog));
    for (std::size_t i = 0; i < std::size(kMainDialog); ++i) {
        const ExpectedControl& expected = kMainDialog[i];
        const ControlTemplate& control = dialog->controls[i];
        // The position is printed beside the id because an id of -1 does not tell which control
        // failed.
        SCOPED_TRACE(testing::Message() << "control #" << i + 1 << " id " << expected.id);
        EXPECT_EQ(control.id, expected.id);
        EXPECT_EQ(control.kind, ExpectedKind(expected.tag));
        EXPECT_EQ(StyleSet(control.styles), ExpectedStyles(expected.tag));
        EXPECT_EQ(control.text, QString::fromUtf8(expected.text));
        // Comparing whole arrays makes a failure show the four numbers of the rectangle together.
        EXPECT_EQ((std::array{control.x, control.y, control.w, control.h}),
                  (std::array{expected.x, expected.y, expected.w, expected.h}));
    }
}

TEST(BuiltInDocument, MainDialogFrame) {
    const auto dialog = BuiltInDocument().Dialog(102);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->caption, QStringLiteral("Калькулятор давления и потока"));
    EXPECT_EQ(dialog->width, 481);
    EXPECT_EQ(dialog->height, 296);
    EXPECT_EQ(dialog->fontName, QStringLiteral("MS Shell Dlg"));
    EXPECT_EQ(dialog->fontPoints, 8);
    // The extended style WS_EX_APPWINDOW is kept in the same list as the ordinary window and
    // dialog styles.
    EXPECT_EQ(StyleSet(dialog->styles),
              StyleSet({"WS_POPUP", "WS_VISIBLE", "WS_CAPTION", "WS_SYSMENU", "DS_MODALFRAME",
                        "DS_SETFONT", "DS_FIXEDSYS", "WS_EX_APPWINDOW"}));
}

// The kPa radio's template text keeps its Latin 'a', unlike string 121.
TEST(BuiltInDocument, KpaRadioTextKeepsItsLatinLetter) {
    const auto dialog = BuiltInDocument().Dialog(102);
    ASSERT_TRUE(dialog);
    const auto kpa = std::find_if(dialog->controls.begin(), dialog->controls.end(),
                                  [](const ControlTemplate& c) { return c.id == 1026; });
    ASSERT_NE(kpa, dialog->controls.end());
    // The literal is split before the last letter because a hex escape takes in every hex digit
    // that follows: written together, "\x9Fa" would be read as one escape and the letter would be
    // lost.
    EXPECT_EQ(kpa->text, QString::fromUtf8("\xD0\xBA\xD0\x9F"
                                           "a"));
    EXPECT_NE(kpa->text, BuiltInDocument().String(121));
}

TEST(BuiltInDocument, AboutBox) {
    const auto about = BuiltInDocument().Dialog(100);
    ASSERT_TRUE(about);
    EXPECT_EQ(about->caption, QStringLiteral("О Ostrel"));
    EXPECT_EQ((std::array{about->width, about->height}), (std::array{170, 62}));
    EXPECT_EQ(StyleSet(about->styles), StyleSet({"WS_POPUP", "WS_CAPTION", "WS_SYSMENU",
                                                 "DS_MODALFRAME", "DS_SETFONT", "DS_FIXEDSYS"}));
    ASSERT_EQ(about->controls.size(), 4u);
    const ControlTemplate& icon = about->controls[0];
    EXPECT_EQ(icon.kind, "icon");
    // An icon control carries the number of its icon as text; 128 is the id under which the icon
    // test below finds the pictures.
    EXPECT_EQ(icon.text, "128");
    EXPECT_EQ((std::array{icon.x, icon.y, icon.w, icon.h}), (std::array{14, 14, 21, 20}));
    // The window writes the version line from the version resource; the template names no version.
    EXPECT_EQ(about->controls[1].id, 1064);
    EXPECT_EQ(about->controls[1].text, QStringLiteral("Ostrel"));
    // The no-break space is spelled as QChar(0x00A0) since in the source it would look like a
    // plain one. It keeps the number on the same line as the word before it. Id 143 lies outside
    // the range that the StringTable test walks, so it is checked here.
    EXPECT_EQ(BuiltInDocument().String(143),
              QStringLiteral("Ostrel, версия") + QChar(0x00A0) + "%s");
    EXPECT_TRUE(about->controls[1].HasStyle("SS_NOPREFIX"));
    EXPECT_EQ(about->controls[2].y, 26);
    const ControlTemplate& ok = about->controls[3];
    // In Win32 dialogs, 1 is IDOK.
    EXPECT_EQ(ok.id, 1);
    EXPECT_EQ(ok.kind, "button");
    EXPECT_EQ(ok.text, QStringLiteral("ОК"));
    EXPECT_TRUE(ok.HasStyle("BS_DEFPUSHBUTTON"));
    EXPECT_EQ((std::array{ok.x, ok.y, ok.w, ok.h}), (std::array{113, 41, 50, 14}));
}

TEST(BuiltInDocument, StringTable) {
    const std::map<int, QString> expected = {
        {111, "Гелий"},
        {112, "Водород"},
        {113, "Азот"},
        {114, "Аргон/Метан"},
        {118, "Для смены языка перезагрузите программу"},
        {119, "RUS"},
        {120, "ENG"},
        {121, "кПа"},
        {122, "psi"},
        {123, "бар"},
        {124, "Давление на входе в колонку, избыточное (%s)"},
        {125, "Давление на выходе из колонки, абсолютное (%s)"},
        {126, "кгс/см²"},
        {127, "Не удалось сохранить выбор языка: настройки программы недоступны для записи"},
    };
    const ResourceDocument& document = BuiltInDocument();
    // Walks the whole range and not just the keys of the map, so a string that turns up under an
    // unlisted id fails too. Id 115, for example, must be reported as absent and read as an empty
    // string.
    for (int id = 100; id <= 130; ++id) {
        SCOPED_TRACE(id);
        const auto it = expected.find(id);
        EXPECT_EQ(document.HasString(id), it != expected.end());
        EXPECT_EQ(document.String(id), it != expected.end() ? it->second : QString());
    }
}

TEST(BuiltInDocument, VersionRecordCarriesTheProjectVersionAndRussian) {
    const VersionRecord version = BuiltInDocument().Version();
    EXPECT_TRUE(version.hasProductVersion);
    // Written out as a literal, so it has to change together with the product version in the
    // document.
    EXPECT_EQ(version.productVersion, (std::array{1, 1, 0, 1}));
    // 1049 is 0x0419, the Windows language identifier for Russian.
    EXPECT_EQ(version.language, 1049);
}

TEST(BuiltInDocument, IconHasEverySizeWithTransparentCentreAndCorners) {
    const std::vector<QImage> images = BuiltInDocument().IconImages(128);
    std::vector<int> sizes;
    for (const QImage& image : images) {
        // The image must be square, because last is taken from the width and then used as the row
        // as well.
        ASSERT_EQ(image.width(), image.height());
        sizes.push_back(image.width());
        // Checked apart from the pixels: an image without an alpha channel reports each pixel as
        // opaque, and this line then names the cause.
        EXPECT_TRUE(image.hasAlphaChannel());
        const int last = image.width() - 1;
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 0);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(last, last)), 0);
    }
    // Order counts as well as content: the images have to come smallest first, and a size added to
    // the icon must be added here.
    EXPECT_EQ(sizes, (std::vector{24, 32, 48, 64, 128, 256}));
    EXPECT_FALSE(BuiltInDocument().Icon(128).isNull());
}

TEST(EnglishModule, IsEnglishWithEveryStringAndTheAboutItem) {
    const auto english = EnglishModule();
    ASSERT_TRUE(english);
    EXPECT_EQ(english->Version().language, 1033);
    EXPECT_EQ(english->Version().productVersion, BuiltInDocument().Version().productVersion);
    // The StringTable test requires that the built-in document has no string 101, so this item
    // belongs to the English one alone. The loop below starts at 111 and does not touch it.
    EXPECT_EQ(english->String(101), "About Ostrel...");
    EXPECT_EQ(english->String(118), "Restart the program to change the language");
    // Only presence is compared, since the texts differ by language. Ids 115 to 117 are absent
    // from the built-in document and so must be absent here too.
    for (int id = 111; id <= 127; ++id) {
        EXPECT_EQ(english->HasString(id), BuiltInDocument().HasString(id)) << id;
    }
    EXPECT_EQ(english->IconImages(128).size(), BuiltInDocument().IconImages(128).size());
}

// A translation may move and resize controls, never renumber, reorder or change their kind.
TEST(EnglishModule, TemplatesMatchTheBuiltInControlForControl) {
    const auto english = EnglishModule();
    ASSERT_TRUE(english);
    for (int id : {100, 102}) {
        const auto translated = english->Dialog(id);
        const auto original = BuiltInDocument().Dialog(id);
        ASSERT_TRUE(translated && original) << id;
        ASSERT_EQ(translated->controls.size(), original->controls.size());
        for (std::size_t i = 0; i < original->controls.size(); ++i) {
            const ControlTemplate& a = translated->controls[i];
            const ControlTemplate& b = original->controls[i];
            EXPECT_EQ(a.id, b.id) << i;
            EXPECT_EQ(a.kind, b.kind) << i;
            // Compared as lists, not through StyleSet, so here even the order of the style names
            // has to agree.
            EXPECT_EQ(a.styles, b.styles) << i;
            // The wording may differ, but a control left blank in one language must be blank in
            // the other: a label dropped in translation fails, and so does text added to an empty
            // one.
            EXPECT_EQ(a.text.isEmpty(), b.text.isEmpty()) << i;
        }
    }
}

}  // namespace
}  // namespace ostrel
