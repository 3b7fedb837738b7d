#pragma once

#include <string>

namespace ostrel {

// The method file the window's inputs belong to, and whether they changed since it was opened
// or saved: the caption's name and unsaved mark, the folder the file choosers start in, and
// whether Open must ask before it replaces them. The inputs are compared as the method file
// would hold them, so that an edit undone, or typed back as it was, is no change.
class MethodFileSession {
public:
    // The inputs the window started with, belonging to no file.
    void Start(std::string document);
    // The inputs now are those of the file at path (UTF-8).
    void Saved(std::string path, std::string document);

    bool IsEdited(const std::string& document) const { return document != savedDocument; }
    const std::string& Path() const { return path; }
    // The file's name without its extension, as a save chooser offers it; empty without a file.
    std::string Name() const;

    // The folder of the file, else of lastPath; empty when neither names one.
    std::string Folder(const std::string& lastPath) const;

    // "name.ostrel-method — title", a '*' after the name while edited; without a file, the title
    // alone until an edit names the method untitled.
    std::string Caption(const std::string& title, const std::string& untitled, bool edited) const;

private:
    std::string path;
    std::string savedDocument;
};

}  // namespace ostrel
