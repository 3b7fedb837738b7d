/*
 * Wraps POSIX file calls for tests that need links, holes or permissions, encoding Qt paths for
 * the file system on the way. Outcomes come back as plain values, which leaves the assertions to
 * the caller. Dropping root changes the whole process for good, so that step belongs in a child.
 */
#include "DamagedFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

namespace ostrel {
namespace {

// The traditional id of "nobody", who owns nothing in a temporary folder.
constexpr uid_t kNobody = 65534;

QString SecondLink(const QString& name) {
    return name + QStringLiteral(".1");
}

bool Link(const QString& target, const QString& linkPath) {
    // symlink does not check that the target exists, which is what makes dangling links and loops
    // possible; it fails if linkPath is already taken.
    return symlink(QFile::encodeName(target).constData(),
                   QFile::encodeName(linkPath).constData()) == 0;
}

}  // namespace

bool PlaceAt(const QString& folder, const QString& name, PlaceKind kind, const QString& target) {
    const QDir dir(folder);
    switch (kind) {
        case PlaceKind::Folder:
            return dir.mkdir(name);
        case PlaceKind::Link:
            return Link(target, dir.filePath(name));
        case PlaceKind::LinkChain:
            // For the name "a" and target "t" this makes a.1 -> t, then a -> a.1.
            return Link(target, dir.filePath(SecondLink(name))) &&
                   Link(SecondLink(name), dir.filePath(name));
        case PlaceKind::LinkLoop:
            // Here the target is ignored: a.1 -> a, then a -> a.1.
            return Link(name, dir.filePath(SecondLink(name))) &&
                   Link(SecondLink(name), dir.filePath(name));
    }
    return false;
}

void RemovePlace(const QString& folder, const QString& name) {
    const QDir dir(folder);
    for (const QString& entry : {name, SecondLink(name)}) {
        const QByteArray path = QFile::encodeName(dir.filePath(entry));
        // unlink refuses a folder, so rmdir takes over and removes it only if empty. Failures are
        // ignored because the ".1" entry exists only for chains and loops.
        if (unlink(path.constData()) != 0) rmdir(path.constData());
    }
}

bool MakeSparse(const QString& path, qint64 size) {
    return truncate(QFile::encodeName(path).constData(), size) == 0;
}

QByteArray ReadWhole(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool OpenFolderToAll(const QString& path) {
    return chmod(QFile::encodeName(path).constData(), 0755) == 0;
}

bool RunAsOrdinaryUser() {
    // The group goes first: once the user id is given up, the process may no longer change its
    // group.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) return false;
    return geteuid() != 0;
}

}  // namespace ostrel
