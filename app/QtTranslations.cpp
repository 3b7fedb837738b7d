/*
 * Loads the Qt base catalogue for Russian and installs it; every other language gets a null
 * result.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "language/LanguageManager.h"

namespace ostrel {

std::unique_ptr<QTranslator> InstallQtTranslations(std::uint16_t language) {
    if (language != LanguageManager::kRussian) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return nullptr;
    }
    // The application keeps only a pointer, so the caller must hold the result; destroying the
    // translator uninstalls it.
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace ostrel
