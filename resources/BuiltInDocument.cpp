#include "BuiltInDocument.h"

#include <QFile>

namespace ostrel {

QByteArray BuiltInDocumentData() {
    QFile file(QStringLiteral(":/ostrel/ostrel-rus.json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(ResourceDocument::kMaxSize + 1);
}

const ResourceDocument& BuiltInDocument() {
    static const ResourceDocument document =
        ResourceDocument::Parse(BuiltInDocumentData())
            .value_or(*ResourceDocument::Parse(QByteArrayLiteral("{}")));
    return document;
}

}  // namespace ostrel
