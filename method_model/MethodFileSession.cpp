/*
 * Remembers the path of the open method file and the document text last started from or saved, and
 * derives the file's name, folder and caption from that path. Start and Saved replace both
 * together, so the text belongs to the path; an empty path means the method has no file yet.
 */
#include "MethodFileSession.h"

#include <filesystem>
#include <utility>

namespace ostrel {

namespace {

// Paths are UTF-8 on every platform: a plain string would be the ANSI code page on Windows.
std::filesystem::path PathOf(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string TextOf(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

void MethodFileSession::Start(std::string document) {
    path.clear();
    savedDocument = std::move(document);
}

void MethodFileSession::Saved(std::string savedPath, std::string document) {
    path = std::move(savedPath);
    savedDocument = std::move(document);
}

std::string MethodFileSession::Name() const {
    return path.empty() ? std::string() : TextOf(PathOf(path).stem());
}

std::string MethodFileSession::Folder(const std::string& lastPath) const {
    const std::string& file = path.empty() ? lastPath : path;
    return file.empty() ? std::string() : TextOf(PathOf(file).parent_path());
}

std::string MethodFileSession::Caption(const std::string& title, const std::string& untitled,
                                       bool edited) const {
    // An unedited method without a file shows the title alone; an edited a.ostrel-method gives its
    // file name, a star, a dash and the title.
    if (path.empty() && !edited) return title;
    const std::string name = path.empty() ? untitled : TextOf(PathOf(path).filename());
    return name + (edited ? "*" : "") + " \u2014 " + title;
}

}  // namespace ostrel
