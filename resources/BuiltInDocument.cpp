/*
 * Loads the embedded JSON on first use and keeps the parsed document for the life of the process.
 */
#include "BuiltInDocument.h"

#include <QFile>

namespace ostrel {

QByteArray BuiltInDocumentData() {
    QFile file(QStringLiteral(":/ostrel/ostrel-rus.json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    // One byte past the limit lets Parse refuse an oversized file instead of seeing a truncated
    // one.
    return file.read(ResourceDocument::kMaxSize + 1);
}

const ResourceDocument& BuiltInDocument() {
    static const ResourceDocument document = [] {
        std::optional<ResourceDocument> parsed = ResourceDocument::Parse(BuiltInDocumentData());
        if (!parsed) {
            qCritical("the built-in resource document is damaged: it does not parse");
            return *ResourceDocument::Parse(QByteArrayLiteral("{}"));
        }
        return *parsed;
    }();
    return document;
}

}  // namespace ostrel
