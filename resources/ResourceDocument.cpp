/*
 * Turns JSON bytes into a resource document and answers lookups by number. Parse checks the whole
 * text first, then small readers convert each field and replace or drop what is malformed, so one
 * bad entry does not fail the document. Icons stay as PNG bytes until they are asked for; the
 * decoded images go into a cache that copies of the document share under its mutex.
 */
#include "ResourceDocument.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace ostrel {
namespace {

constexpr int kMaxResourceId = 65535;
constexpr int kMinCoordinate = -32768;
constexpr int kMaxCoordinate = 32767;
// Lies outside the resource number range, so it cannot clash with a real id.
constexpr int kNoId = -1;

// A JSON number that is a whole number within [low, high]; anything else is missing.
std::optional<int> ReadInt(const QJsonValue& value, int low, int high) {
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number != std::trunc(number)) return std::nullopt;
    // The range check must come before the cast, because converting a double that does not fit an
    // int is undefined.
    if (number < low || number > high) return std::nullopt;
    return static_cast<int>(number);
}

int ReadIntOr(const QJsonValue& value, int low, int high, int fallback) {
    return ReadInt(value, low, high).value_or(fallback);
}

int ReadCoordinate(const QJsonObject& object, const QString& key) {
    return ReadIntOr(object.value(key), kMinCoordinate, kMaxCoordinate, 0);
}

QString ReadString(const QJsonValue& value) {
    return value.isString() ? value.toString() : QString();
}

// Keeps a missing string apart from an empty one: "" is stored and HasString finds it, while a
// number in its place leaves no entry.
std::optional<QString> ReadOptionalString(const QJsonValue& value) {
    if (!value.isString()) return std::nullopt;
    return value.toString();
}

QStringList ReadStringList(const QJsonValue& value) {
    QStringList list;
    const QJsonArray array = value.toArray();
    for (const QJsonValue& item : array) {
        if (item.isString()) list.append(item.toString());
    }
    return list;
}

// A resource number written as a key: plain decimal 0..65535, so "111" and "0111" never collide.
std::optional<int> ReadResourceNumber(const QString& key) {
    bool ok = false;
    const int number = key.toInt(&ok);
    // Converting the number back catches spellings that toInt accepts but that are not plain, such
    // as "+7", which comes back as "7".
    if (!ok || number < 0 || number > kMaxResourceId || QString::number(number) != key) {
        return std::nullopt;
    }
    return number;
}

// Reads an object keyed by resource numbers into a map whose value type is whatever the reader
// returns. Entries with a bad key are skipped, and a value that is not an object gives an empty
// map. A reader returning an optional leaves empty records for the caller to filter.
template <typename Read>
auto ReadNumberedRecords(const QJsonValue& value, Read read) {
    std::map<int, decltype(read(QJsonValue()))> records;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::optional<int> number = ReadResourceNumber(it.key());
        if (number) records.emplace(*number, read(it.value()));
    }
    return records;
}

ControlTemplate ReadControl(const QJsonObject& object) {
    ControlTemplate control;
    control.id = ReadIntOr(object.value(u"id"), kNoId, kMaxResourceId, kNoId);
    control.kind = ReadString(object.value(u"kind"));
    control.styles = ReadStringList(object.value(u"styles"));
    control.text = ReadString(object.value(u"text"));
    control.x = ReadCoordinate(object, QStringLiteral("x"));
    control.y = ReadCoordinate(object, QStringLiteral("y"));
    control.w = ReadCoordinate(object, QStringLiteral("w"));
    control.h = ReadCoordinate(object, QStringLiteral("h"));
    return control;
}

std::optional<DialogTemplate> ReadDialog(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    DialogTemplate dialog;
    dialog.caption = ReadString(object.value(u"caption"));
    dialog.width = ReadCoordinate(object, QStringLiteral("width"));
    dialog.height = ReadCoordinate(object, QStringLiteral("height"));
    const QJsonObject font = object.value(u"font").toObject();
    dialog.fontName = ReadString(font.value(u"name"));
    // The fallback is the default already in the template, so a missing or zero size gives 8
    // points.
    dialog.fontPoints = ReadIntOr(font.value(u"points"), 1, kMaxCoordinate, dialog.fontPoints);
    dialog.styles = ReadStringList(object.value(u"styles"));
    const QJsonArray controls = object.value(u"controls").toArray();
    // The limit counts array entries, including those skipped for not being objects.
    for (qsizetype i = 0; i < std::min<qsizetype>(controls.size(), ResourceDocument::kMaxControls);
         ++i) {
        if (controls[i].isObject()) dialog.controls.push_back(ReadControl(controls[i].toObject()));
    }
    return dialog;
}

std::vector<QByteArray> ReadIconImages(const QJsonValue& value) {
    std::vector<QByteArray> images;
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < std::min<qsizetype>(array.size(), ResourceDocument::kMaxIconImages);
         ++i) {
        const QJsonValue item = array[i];
        if (!item.isString()) continue;
        // Without the abort option, invalid characters would be skipped and damaged data passed on
        // as if whole. Here such an image is dropped and the others are kept.
        const auto decoded = QByteArray::fromBase64Encoding(
            item.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (decoded) images.push_back(*decoded);
    }
    return images;
}

// "a.b.c.d", each part 0..65535.
std::optional<std::array<int, 4>> ReadProductVersion(const QJsonValue& value) {
    const QStringList parts = ReadString(value).split(u'.');
    std::array<int, 4> version{};
    // Splitting an empty string still yields one part, so a missing version fails here, as "1.1.0"
    // does with three.
    if (parts.size() != static_cast<qsizetype>(version.size())) return std::nullopt;
    for (std::size_t i = 0; i < version.size(); ++i) {
        const std::optional<int> part = ReadResourceNumber(parts[static_cast<qsizetype>(i)]);
        if (!part) return std::nullopt;
        version[i] = *part;
    }
    return version;
}

VersionRecord ReadVersion(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    VersionRecord version;
    if (const auto product = ReadProductVersion(object.value(u"product"))) {
        version.productVersion = *product;
        version.hasProductVersion = true;
    }
    // Zero is below the accepted range, so it can only mean that no valid language was given.
    version.language = ReadIntOr(object.value(u"language"), 1, kMaxResourceId, 0);
    return version;
}

std::optional<QImage> DecodeIconImage(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "png");
    // The size comes from the header, before memory for the pixels is allocated. An image whose
    // size cannot be read is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > ResourceDocument::kMaxIconSide ||
        size.height() > ResourceDocument::kMaxIconSide) {
        return std::nullopt;
    }
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image;
}

}  // namespace

std::optional<ResourceDocument> ResourceDocument::Parse(const QByteArray& data) {
    // Checked before parsing, so oversized input costs no parsing work.
    if (data.size() > kMaxSize) return std::nullopt;
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject()) return std::nullopt;
    const QJsonObject root = json.object();

    ResourceDocument document;
    // The temporary map lives until the loop ends, so its values can be moved out rather than
    // copied.
    for (auto& [id, text] : ReadNumberedRecords(root.value(u"strings"), ReadOptionalString)) {
        if (text) document.strings.emplace(id, std::move(*text));
    }
    for (auto& [id, dialog] : ReadNumberedRecords(root.value(u"dialogs"), ReadDialog)) {
        if (dialog) document.dialogs.emplace(id, std::move(*dialog));
    }
    // An icon whose images were all dropped keeps its number with an empty list.
    document.iconImages = ReadNumberedRecords(root.value(u"icons"), ReadIconImages);
    document.version = ReadVersion(root.value(u"version"));
    return document;
}

QString ResourceDocument::String(int id) const {
    const auto it = strings.find(id);
    return it == strings.end() ? QString() : it->second;
}

bool ResourceDocument::HasString(int id) const {
    return strings.contains(id);
}

std::optional<DialogTemplate> ResourceDocument::Dialog(int id) const {
    const auto it = dialogs.find(id);
    if (it == dialogs.end()) return std::nullopt;
    return it->second;
}

// Every window opened decodes the same pictures; once per document is enough.
std::vector<QImage> ResourceDocument::IconImages(int id) const {
    // Unknown numbers return before the lock, so they add nothing to the cache and
    // DecodeIconImages is called only with a number that exists.
    if (!iconImages.contains(id)) return {};
    // Held through the decoding as well, so two threads asking for the same icon do not both
    // decode it; the second waits and finds the result.
    const std::lock_guard lock(decodedIcons->mutex);
    const auto decoded = decodedIcons->images.find(id);
    if (decoded != decodedIcons->images.end()) return decoded->second;
    return decodedIcons->images.emplace(id, DecodeIconImages(id)).first->second;
}

// The number must be present, since at() throws otherwise. Images that do not decode are left out,
// so the result may be shorter than the stored list or empty.
std::vector<QImage> ResourceDocument::DecodeIconImages(int id) const {
    std::vector<QImage> images;
    for (const QByteArray& data : iconImages.at(id)) {
        if (auto image = DecodeIconImage(data)) images.push_back(std::move(*image));
    }
    return images;
}

// Collects the decoded images as pixmaps of one icon, from which Qt picks a fitting size when
// drawing. With no images the loop adds nothing and the icon stays null.
QIcon ResourceDocument::Icon(int id) const {
    QIcon icon;
    for (const QImage& image : IconImages(id)) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

VersionRecord ResourceDocument::Version() const {
    return version;
}

}  // namespace ostrel
