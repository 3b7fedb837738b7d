/*
 * Feeds small JSON documents built in memory to ResourceDocument::Parse and pins down what is
 * refused as a whole and what merely reads as missing. Text that is not a single JSON object, or
 * that exceeds the size cap, gives no document. Inside an accepted one, a bad field falls back to
 * a default while its neighbours are still read, and overlong arrays are cut. ParseText takes
 * literals, while PngData and DocumentWithIcon together supply pictures under icon 128.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "resources/ResourceDocument.h"
#include "tests/support/QtPrinters.h"

namespace ostrel {
namespace {

// QByteArray measures a plain char pointer up to its first zero byte, so a text with a zero inside
// would arrive cut short.
std::optional<ResourceDocument> ParseText(const char* json) {
    return ResourceDocument::Parse(QByteArray(json));
}

// Encodes an opaque square of the given side as PNG. The buffer writes straight into data and has
// to be open before save can use it.
QByteArray PngData(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(qRgba(255, 210, 31, 255));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// Puts the entries between quotes just as they are, so a test can pass text that is not base64; it
// only has to be valid inside a JSON string. "AAAA" and "!" give {"icons": {"128": ["AAAA","!"]}}.
QByteArray DocumentWithIcon(const QList<QByteArray>& base64Images) {
    QByteArray json = R"({"icons": {"128": [)";
    for (qsizetype i = 0; i < base64Images.size(); ++i) {
        if (i > 0) json += ',';
        json += '"' + base64Images[i] + '"';
    }
    return json + "]}}";
}

TEST(ResourceDocument, RefusesWhatIsNotAJsonObjectDocument) {
    // Covers blank text, roots other than an object, unclosed braces, a trailing comma, a missing
    // colon and a second object after the first.
    for (const char* text : {"", "   ", "[]", "\"strings\"", "42", "null", "{", "{\"strings\": {}",
                             "{\"a\": 1,}", "\xEF\xBB\xBF{\"a\" 1}", "{} {}"}) {
        EXPECT_FALSE(ParseText(text)) << text;
    }
    EXPECT_TRUE(ParseText("{}"));
}

TEST(ResourceDocument, SizeCapCountsTheWholeFile) {
    QByteArray atCap = "{}";
    // JSON allows spaces after the object, so the padding leaves the content valid and size alone
    // decides: exactly kMaxSize bytes pass, one more is refused.
    atCap += QByteArray(ResourceDocument::kMaxSize - atCap.size(), ' ');
    EXPECT_TRUE(ResourceDocument::Parse(atCap));
    EXPECT_FALSE(ResourceDocument::Parse(atCap + ' '));
}

TEST(ResourceDocument, ReadsStringsByNumberAndIgnoresOthers) {
    const auto document = ParseText(R"({"strings": {
        "111": "Гелий", "112": 5, "113": null, "114": ["x"], "0115": "leading zero",
        "-1": "negative", "65536": "too big", "abc": "name", "65535": "last", "1.0": "point",
        "0": "zero"}})");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->String(111), QStringLiteral("Гелий"));
    // Ids 112 to 114 hold values that are not strings. Ids 115, 1 and -1 would be found only if
    // the keys "0115", "1.0" and "-1" were read leniently as numbers.
    for (int id : {112, 113, 114, 115, 1, -1}) {
        EXPECT_FALSE(document->HasString(id)) << id;
        EXPECT_EQ(document->String(id), QString()) << id;
    }
    EXPECT_EQ(document->String(65535), "last");
    EXPECT_EQ(document->String(0), "zero");
}

TEST(ResourceDocument, DuplicatedKeyKeepsOneOfTheValues) {
    const auto document = ParseText(R"({"strings": {"111": "first", "111": "second"},
                                        "strings": {"111": "third"}})");
    ASSERT_TRUE(document);
    // JSON leaves open which of several equal keys wins, so any of the three values passes. What
    // matters is that the document is still accepted.
    EXPECT_TRUE(QStringList({"first", "second", "third"}).contains(document->String(111)));
}

TEST(ResourceDocument, ReadsDialogTemplateInOrder) {
    const auto document = ParseText(R"({"dialogs": {"102": {
        "caption": "Title", "width": 481, "height": 296,
        "font": {"name": "MS Shell Dlg", "points": 9}, "styles": ["WS_POPUP", 3, "DS_SETFONT"],
        "controls": [
            {"id": 1002, "kind": "trackbar", "styles": ["WS_TABSTOP"], "text": "",
             "x": 76, "y": 36, "w": 212, "h": 15},
            {"id": -1, "kind": "static", "text": ":1", "x": -5, "y": 64, "w": 8, "h": 8}]}}})");
    ASSERT_TRUE(document);
    const auto dialog = document->Dialog(102);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->caption, "Title");
    EXPECT_EQ((std::array{dialog->width, dialog->height}), (std::array{481, 296}));
    EXPECT_EQ(dialog->fontName, "MS Shell Dlg");
    EXPECT_EQ(dialog->fontPoints, 9);
    // The 3 among the styles is not a string and drops out; the names around it keep their order.
    EXPECT_EQ(dialog->styles, QStringList({"WS_POPUP", "DS_SETFONT"}));
    ASSERT_EQ(dialog->controls.size(), 2u);
    EXPECT_EQ(dialog->controls[0].id, 1002);
    EXPECT_TRUE(dialog->controls[0].HasStyle("WS_TABSTOP"));
    EXPECT_EQ(dialog->controls[1].id, -1);
    EXPECT_EQ(dialog->controls[1].text, ":1");
    // Negative coordinates are ordinary values and must not be taken for missing ones.
    EXPECT_EQ(dialog->controls[1].x, -5);
    EXPECT_FALSE(document->Dialog(100));
}

// Every field of the wrong type or out of range reads as missing; the rest of the record stays.
TEST(ResourceDocument, DialogFieldsOfTheWrongTypeReadAsMissing) {
    const auto document = ParseText(R"({"dialogs": {
        "100": [],
        "102": {"caption": 7, "width": "481", "height": 1e300, "font": "MS Shell Dlg",
                "styles": "WS_POPUP", "controls": [
            5, "static", null,
            {"id": "1002", "kind": 1, "styles": {"a": 1}, "text": false,
             "x": 1.5, "y": 40000, "w": -40000, "h": 12},
            {"id": 70000, "x": "1"},
            {"id": -2}]}}})");
    ASSERT_TRUE(document);
    EXPECT_FALSE(document->Dialog(100));
    const auto dialog = document->Dialog(102);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->caption, QString());
    // A number in quotes and one too large for an int both read as 0.
    EXPECT_EQ((std::array{dialog->width, dialog->height}), (std::array{0, 0}));
    EXPECT_EQ(dialog->fontName, QString());
    // 8 is the default size. ReadsDialogTemplateInOrder uses 9, so there the default cannot pass
    // for a value that was read.
    EXPECT_EQ(dialog->fontPoints, 8);
    EXPECT_TRUE(dialog->styles.isEmpty());
    // Of the six entries, 5, "static" and null are no objects and are dropped; the three objects
    // stay, however little of them can be used.
    ASSERT_EQ(dialog->controls.size(), 3u);
    const ControlTemplate& wrong = dialog->controls[0];
    EXPECT_EQ(wrong.id, -1);
    EXPECT_EQ(wrong.kind, QString());
    EXPECT_TRUE(wrong.styles.isEmpty());
    EXPECT_EQ(wrong.text, QString());
    // 1.5 is not whole, and 40000 and -40000 do not fit a signed 16-bit integer, so these read as
    // 0 while the valid height of 12 survives.
    EXPECT_EQ((std::array{wrong.x, wrong.y, wrong.w, wrong.h}), (std::array{0, 0, 0, 12}));
    EXPECT_EQ(dialog->controls[1].id, -1);
    EXPECT_EQ(dialog->controls[2].id, -1);
}

TEST(ResourceDocument, ReadsVersionRecord) {
    const auto document = ParseText(R"({"version": {"product": "1.1.0.1", "language": 1049}})");
    ASSERT_TRUE(document);
    EXPECT_TRUE(document->Version().hasProductVersion);
    EXPECT_EQ(document->Version().productVersion, (std::array{1, 1, 0, 1}));
    EXPECT_EQ(document->Version().language, 1049);
}

TEST(ResourceDocument, MalformedVersionRecordReadsAsMissing) {
    const char* cases[] = {
        R"({})",
        R"({"version": "1.1.0.1"})",
        R"({"version": {"product": "1.1.0", "language": "1049"}})",
        R"({"version": {"product": "1.1.0.1.5", "language": 0}})",
        R"({"version": {"product": "1.1.0.x", "language": -1049}})",
        R"({"version": {"product": "1.1.0.65536", "language": 65536}})",
        R"({"version": {"product": "1..0.1", "language": 1049.5}})",
        R"({"version": {"product": [1, 1, 0, 1], "language": null}})",
        R"({"version": {"product": "+1.1.0.1", "language": true}})",
    };
    for (const char* text : cases) {
        const auto document = ParseText(text);
        ASSERT_TRUE(document) << text;
        EXPECT_FALSE(document->Version().hasProductVersion) << text;
        // A version counts as a whole or not at all: "1.1.0.x" must not leave 1, 1, 0 behind.
        // Three parts, five parts, an empty part, a plus sign and a part of 65536 are refused
        // alike.
        EXPECT_EQ(document->Version().productVersion, (std::array{0, 0, 0, 0})) << text;
        EXPECT_EQ(document->Version().language, 0) << text;
    }
}

TEST(ResourceDocument, IconKeepsEveryImageThatDecodes) {
    const auto document =
        ResourceDocument::Parse(DocumentWithIcon({PngData(24).toBase64(), PngData(48).toBase64()}));
    ASSERT_TRUE(document);
    const std::vector<QImage> images = document->IconImages(128);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].size(), QSize(24, 24));
    EXPECT_EQ(images[1].size(), QSize(48, 48));
    // QIcon lists its available sizes, so this shows that both pictures reach the icon and not
    // just IconImages.
    EXPECT_EQ(document->Icon(128).availableSizes().size(), 2);
    EXPECT_TRUE(document->Icon(129).isNull());
}

// Pictures are decoded once and kept: each document, and each copy, still shows its own.
TEST(ResourceDocument, KeptIconsStayWithTheirDocument) {
    // Both documents use icon id 128, so pictures kept by id alone would get mixed up; the sides
    // of 16 and 64 tell them apart.
    const auto small = ResourceDocument::Parse(DocumentWithIcon({PngData(16).toBase64()}));
    const auto large = ResourceDocument::Parse(DocumentWithIcon({PngData(64).toBase64()}));
    ASSERT_TRUE(small && large);
    // Copied before any picture has been asked for, so the copy has to find its pictures without
    // help from an earlier call on the original.
    const ResourceDocument copy = *small;
    // The second round repeats the calls once all three have been asked, and must give the same
    // pictures.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(small->IconImages(128).size(), 1u);
        ASSERT_EQ(large->IconImages(128).size(), 1u);
        ASSERT_EQ(copy.IconImages(128).size(), 1u);
        EXPECT_EQ(small->IconImages(128)[0].size(), QSize(16, 16));
        EXPECT_EQ(large->IconImages(128)[0].size(), QSize(64, 64));
        EXPECT_EQ(copy.IconImages(128)[0].size(), QSize(16, 16));
        EXPECT_TRUE(small->IconImages(129).empty());
    }
}

TEST(ResourceDocument, IconThatIsNotAnImageReadsAsNoIcon) {
    // 40 bytes still hold the 8-byte PNG signature and the 25-byte header chunk, so the data is
    // recognisable as PNG but has no complete picture.
    const QByteArray truncatedPng = PngData(24).left(40).toBase64();
    const QList<QList<QByteArray>> cases = {
        {"not base64 at all!"},
        {QByteArray("plain text, not a picture").toBase64()},
        {truncatedPng},
        {QByteArray()},
        {PngData(ResourceDocument::kMaxIconSide + 1).toBase64()},
    };
    for (const QList<QByteArray>& images : cases) {
        const auto document = ResourceDocument::Parse(DocumentWithIcon(images));
        ASSERT_TRUE(document);
        EXPECT_TRUE(document->IconImages(128).empty());
        EXPECT_TRUE(document->Icon(128).isNull());
    }
    // "AAAA" is valid base64 but no picture, and "!" is not base64. Both are skipped without
    // losing the good picture between them.
    const auto mixed =
        ResourceDocument::Parse(DocumentWithIcon({"AAAA", PngData(32).toBase64(), "!"}));
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->IconImages(128).size(), 1u);
}

TEST(ResourceDocument, OverlongArraysAreCut) {
    QByteArray controls = R"({"dialogs": {"102": {"controls": [)";
    // Because of <= the loop adds one control more than the cap, and the one with id 8 makes two.
    // A last id of 7 then shows that the surplus is cut from the end.
    for (int i = 0; i <= ResourceDocument::kMaxControls; ++i) controls += R"({"id": 7},)";
    controls += R"({"id": 8}]}}})";
    const auto dialogs = ResourceDocument::Parse(controls);
    ASSERT_TRUE(dialogs);
    ASSERT_EQ(dialogs->Dialog(102)->controls.size(), std::size_t{ResourceDocument::kMaxControls});
    EXPECT_EQ(dialogs->Dialog(102)->controls.back().id, 7);

    // Single-pixel pictures keep the text small, so the limit on images is met and not the size
    // cap of the whole document.
    const QList<QByteArray> images(ResourceDocument::kMaxIconImages + 8, PngData(1).toBase64());
    const auto icons = ResourceDocument::Parse(DocumentWithIcon(images));
    ASSERT_TRUE(icons);
    EXPECT_EQ(icons->IconImages(128).size(), std::size_t{ResourceDocument::kMaxIconImages});
}

TEST(ResourceDocument, IconRecordOfTheWrongShapeReadsAsNoIcon) {
    // The shapes are wrong at different depths: the icons record itself, the entry for 128, and
    // the items in its list. In each case the document is accepted and just the icon is missing.
    for (const char* text : {R"({"icons": []})", R"({"icons": {"128": "AAAA"}})",
                             R"({"icons": {"128": [1, null, {}]}})", R"({"icons": 5})"}) {
        const auto document = ParseText(text);
        ASSERT_TRUE(document) << text;
        EXPECT_TRUE(document->Icon(128).isNull()) << text;
    }
}

}  // namespace
}  // namespace ostrel
