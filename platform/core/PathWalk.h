#pragma once

#include "platform/core/FileDescriptor.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace talvo {

// Resolves paths as the kernel does, one component at a time and each relative to the handle of the one before,
// with one rule of our own that holds whatever the system is set to: a link is followed only when it is the user's
// own or root's and no one else could have changed the way to it, every folder from the root to the link being the
// user's or root's and closed to others' writes. Another user's link could send a save onto any file the user may
// write; so could the user's own link, moved by someone who may write into a folder on the way (a team folder, /tmp)
// onto the name the user saves. Whether an entry is a link, and whose, is read from a handle on the entry itself,
// never from an earlier look by name. One walk counts the links it follows, so that the kernel's limit holds across
// a save's folder and every link after it.
class PathWalk
{
public:
    // The folder that `path` names, relative to the folder `from` (AT_FDCWD: the current folder; otherwise the one
    // this walk reached last), as an O_PATH handle; an invalid one with the reason when it cannot be reached.
    FileDescriptor openFolder(int from, const QByteArray& path, QString* reason);

    // The entry `name` in `folder`, each link at the name followed one hop at a time, so that a caller replaces the
    // file a link leads to and keeps the link. On success `folder` and `name` are where the entry stands and `info`
    // its status, with st_nlink 0 when nothing stands there; false with the reason otherwise.
    bool findEntry(FileDescriptor& folder, QByteArray& name, struct stat* info, QString* reason);
    // The same for the entry `path` names, its folder part walked from the current folder.
    bool findEntry(const QByteArray& path, FileDescriptor& folder, QByteArray& name, struct stat* info,
                   QString* reason);

    // The folder reached last as the path walked, each link replaced by its target: what a message names.
    const QByteArray& where() const { return where_; }
    // The walk has stepped into the folder `name`, opened outside it.
    void entered(const QByteArray& name);
    // Whether the walk stopped at a link it may not follow.
    bool refusedLink() const { return refusedLink_; }

private:
    // The target of the link `name` in `folder`, the folder reached last (`entry` a handle on the link itself, `info`
    // its status), when it may be followed; false with the reason otherwise.
    bool follow(int folder, const QByteArray& name, int entry, const struct stat& info, QByteArray* target,
                QString* reason);

    int links_ = 0;
    QByteArray where_;
    bool refusedLink_ = false;
};

// Opens the entry `name` in `folder` itself, a link as a link, as an O_PATH handle and reads its status; errno set
// when it fails.
FileDescriptor OpenEntry(int folder, const QByteArray& name, struct stat* info);

// Splits a path into its folder part ("." for none) and last name.
std::pair<QByteArray, QByteArray> SplitPath(const QByteArray& path);

} // namespace talvo
