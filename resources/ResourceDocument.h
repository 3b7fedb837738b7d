#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// A resource document: the interface of one language (dialog templates, strings, icons and a
// version record), stored as JSON. The built-in Russian one is embedded in the executable;
// language modules beside it are the same kind of document. A module is data only.
//
// {
//   "version": { "product": "1.1.0.1", "language": 1049 },
//   "strings": { "111": "...", ... },
//   "icons":   { "128": [ "<base64 PNG>", ... one per size ] },
//   "dialogs": { "102": { "caption": "...", "width": 481, "height": 296,
//                         "font": { "name": "MS Shell Dlg", "points": 8 },
//                         "styles": [ "WS_POPUP", ... ],
//                         "controls": [ { "id": 1002, "kind": "trackbar",
//                                         "styles": [ "WS_TABSTOP", ... ], "text": "",
//                                         "x": 76, "y": 36, "w": 212, "h": 15 }, ... ] } }
// }
//
// Control kinds: "trackbar", "edit", "updown", "static", "groupbox", "radio", "combobox",
// "button", "icon" (an icon control's text is the icon number). Styles keep their Windows names.
// Geometry is in dialog units. A field of the wrong type reads as missing, and so does a number
// out of its range: ids and string numbers 0..65535 (a control id may also be -1), geometry
// -32768..32767 as in a Windows template, each version part 0..65535, the language 1..65535.
// String numbers are written in plain decimal ("111", never "0111").
namespace ostrel {

struct ControlTemplate {
    int id = -1;
    QString kind;
    QStringList styles;
    QString text;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool HasStyle(const QString& style) const { return styles.contains(style); }
};

struct DialogTemplate {
    QString caption;
    int width = 0;
    int height = 0;
    QString fontName;
    int fontPoints = 8;
    QStringList styles;
    std::vector<ControlTemplate> controls;  // template order: creation, z- and Tab order
};

struct VersionRecord {
    std::array<int, 4> productVersion{};  // a.b.c.d
    bool hasProductVersion = false;       // false: no product version, or not a.b.c.d
    int language = 0;                     // 0 when the document names none
};

class ResourceDocument {
public:
    // Largest document accepted, in bytes.
    static constexpr qsizetype kMaxSize = 4 * 1024 * 1024;
    // Larger icon images are refused before they are decoded: a small damaged file could
    // otherwise claim a picture of gigabytes.
    static constexpr int kMaxIconSide = 1024;
    // Controls of a template beyond this count are ignored (a Windows template counts them in
    // 16 bits), and so are the images of an icon beyond the first kMaxIconImages: a small file
    // could otherwise ask for millions of widgets or gigabytes of pictures.
    static constexpr int kMaxControls = 65535;
    static constexpr int kMaxIconImages = 32;

    // std::nullopt when the data is not a JSON object document (or is larger than kMaxSize).
    static std::optional<ResourceDocument> Parse(const QByteArray& data);

    QString String(int id) const;  // empty when absent
    bool HasString(int id) const;
    std::optional<DialogTemplate> Dialog(int id) const;
    QIcon Icon(int id) const;  // null when absent or no image decodes; needs a QGuiApplication
    std::vector<QImage> IconImages(int id) const;  // the images that decode, in document order
    VersionRecord Version() const;

private:
    // Images decoded on first use; copies of a document share them, as they share the data.
    struct DecodedIcons {
        std::mutex mutex;
        std::map<int, std::vector<QImage>> images;
    };

    std::vector<QImage> DecodeIconImages(int id) const;

    std::map<int, QString> strings;
    std::map<int, DialogTemplate> dialogs;
    std::map<int, std::vector<QByteArray>> iconImages;  // PNG data, one per size
    VersionRecord version;
    std::shared_ptr<DecodedIcons> decodedIcons = std::make_shared<DecodedIcons>();
};

}  // namespace ostrel
