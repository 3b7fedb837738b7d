// libFuzzer target for the resource document reader: whatever the bytes, parsing and reading
// every kind of record must neither crash, hang nor touch memory it does not own.
#include <QByteArray>
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

#include "resources/ResourceDocument.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);  // icons become pixmaps
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto document = ostrel::ResourceDocument::Parse(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!document) return 0;
    for (int id : {100, 102}) {
        if (const auto dialog = document->Dialog(id)) {
            for (const ostrel::ControlTemplate& control : dialog->controls) {
                (void)control.HasStyle(QStringLiteral("WS_GROUP"));
            }
        }
    }
    for (int id = 101; id <= 126; ++id) (void)document->String(id);
    (void)document->Icon(128);
    (void)document->Version();
    return 0;
}
