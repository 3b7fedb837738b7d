#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Helpers that put damaged or unusual things where the program expects a file.
namespace ostrel {

enum class PlaceKind {
    Folder,     // an empty folder
    Link,       // a symbolic link to the target
    LinkChain,  // a link to a second link, which points at the target
    LinkLoop,   // two links pointing at each other
};

// Puts a thing of the kind at folder/name (the target is taken as written, so a relative one
// is resolved beside the link); the second link of a chain or loop is name + ".1".
bool PlaceAt(const QString& folder, const QString& name, PlaceKind kind, const QString& target);
// Removes what PlaceAt put there, without following links.
void RemovePlace(const QString& folder, const QString& name);

// Extends the file to the size with a hole: no disk space is used.
bool MakeSparse(const QString& path, qint64 size);
QByteArray ReadWhole(const QString& path);

// Lets other users into the folder (a temporary folder is open to its owner alone).
bool OpenFolderToAll(const QString& path);
// For a child process: gives up root, if it runs as root, for the unprivileged "nobody".
// True when the process then runs as an ordinary user.
bool RunAsOrdinaryUser();

}  // namespace ostrel
