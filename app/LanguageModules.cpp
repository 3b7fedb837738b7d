/*
 * Finds, names and reads the language modules that lie beside the executable. The executable's
 * path without its extension is the common stem: one function adds an abbreviation to it, another
 * compares directory entries with it. Matching looks at names alone, so a listed file can still be
 * refused when it is loaded. No state is kept between calls.
 */
#include "LanguageModules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ostrel {
namespace {

const QString kModuleSuffix = QStringLiteral(".dll");
constexpr qsizetype kAbbreviationLength = 3;

// On Windows file names compare without regard to case, as the directory search does there.
#if defined(_WIN32)
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseSensitive;
#endif

// The path up to the extension's '.', or the whole path when the file name has none.
QString PathWithoutExtension(const QString& executablePath) {
    // A dot counts only inside the file name. In "/opt/app.d/ostrel" the name starts at 11 and the
    // last dot is at 8, so the whole path stays.
    const qsizetype nameStart = executablePath.lastIndexOf(u'/') + 1;
    const qsizetype dot = executablePath.lastIndexOf(u'.');
    return dot >= nameStart ? executablePath.left(dot) : executablePath;
}

bool FitsModulePattern(const QString& fileName, const QString& stem) {
    // For the stem "ostrel" the length must be 6 + 3 + 4 = 13: "ostrelENU.dll" fits and
    // "ostrel.dll" does not. The three characters between are not examined.
    return fileName.size() == stem.size() + kAbbreviationLength + kModuleSuffix.size() &&
           fileName.startsWith(stem, kFileNameCase) &&
           fileName.endsWith(kModuleSuffix, kFileNameCase);
}

}  // namespace

QString ModuleFileName(const QString& executablePath, const QString& abbreviation) {
    return PathWithoutExtension(executablePath) + abbreviation + kModuleSuffix;
}

QStringList FindModuleFiles(const QString& executablePath) {
    // An empty path would give an empty stem, which fits any seven-character name ending in
    // ".dll".
    if (executablePath.isEmpty()) return {};
    const QFileInfo executable(executablePath);
    const QString stem = QFileInfo(PathWithoutExtension(executablePath)).fileName();
    const QDir directory = executable.absoluteDir();
    QStringList paths;
    const QStringList names =
        directory.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        if (FitsModulePattern(name, stem)) paths.append(directory.filePath(name));
    }
    return paths;
}

std::optional<ResourceDocument> LoadModule(const QString& path, QString* refusal) {
    const auto refuse = [refusal](const char* why) -> std::optional<ResourceDocument> {
        if (refusal) *refusal = QString::fromUtf8(why);
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.exists()) return refuse("there is no such file");
    // A pipe or a device would block the read or never end.
    if (!info.isFile()) return refuse("it is not a regular file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return refuse("it cannot be read");
    // One byte beyond the cap is enough to tell a file that is too large from one exactly at the
    // cap, without reading the rest.
    std::optional<ResourceDocument> module =
        ResourceDocument::Parse(file.read(ResourceDocument::kMaxSize + 1));
    if (!module) return refuse("it is not a resource document, or larger than 4 MiB");
    return module;
}

std::uint16_t ReadModuleLanguage(const QString& path) {
    // The whole file is parsed for this one number, and a refused file gives 0 without a reason.
    const std::optional<ResourceDocument> module = LoadModule(path);
    return module ? static_cast<std::uint16_t>(module->Version().language) : 0;
}

}  // namespace ostrel
