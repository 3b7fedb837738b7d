#pragma once

#include <QByteArray>

#include "resources/ResourceDocument.h"

namespace ostrel {

// The built-in resource document (Russian, language 1049), embedded in the executable.
QByteArray BuiltInDocumentData();

// The built-in document, parsed once. An empty document if the embedded data were damaged.
const ResourceDocument& BuiltInDocument();

}  // namespace ostrel
