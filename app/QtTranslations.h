#pragma once

#include <QTranslator>
#include <cstdint>
#include <memory>

namespace ostrel {

// Qt's own texts (file dialogs, the buttons of message boxes) in the interface's language: Qt's
// translations for it, from where Qt keeps them, installed in the application. None for
// English, Qt's own language, or where the system has none for it; the texts then stay Qt's.
// The application must exist; the translations last as long as what is returned.
std::unique_ptr<QTranslator> InstallQtTranslations(std::uint16_t language);

}  // namespace ostrel
