/*
 * Walks a path one component at a time by O_PATH handles, never letting the kernel follow a link:
 * each link met is read and walked in its place only when it is the user's or root's and sits
 * where no one else could have changed the way to it. openFolder reaches a folder; findEntry then
 * resolves a last name, following links there until it meets something else or nothing. The walk
 * keeps where_, the path shown in messages, and links_, counted across every call, so one walk
 * follows at most MaxLinks links. Failures leave an empty handle or false, with the reason filled
 * in.
 */
#include "platform/core/PathWalk.h"

#include "platform/core/FolderTrust.h"
#include "platform/core/ShownName.h"

#include <QFile>
#include <QList>

#include <cerrno>
#include <climits>
#include <tuple>

#include <fcntl.h>
#include <unistd.h>

namespace talvo {
namespace {

// As the kernel counts.
constexpr int MaxLinks = 40;

// errno is taken when the call is made, so a caller must use this before anything else can change
// it.
bool fail(QString* reason, int error = errno)
{
    *reason = qt_error_string(error);
    return false;
}

FileDescriptor none(QString* reason, int error = errno)
{
    fail(reason, error);
    return {};
}

// The components still to walk, the next one first.
QList<QByteArray> componentsOf(const QByteArray& path)
{
    QList<QByteArray> components;
    for (const QByteArray& part : path.split('/')) {
        // "a//./b/" gives ["a", "b"]; ".." stays, so the kernel resolves it at its step.
        if (!part.isEmpty() && part != ".")
            components << part;
    }
    return components;
}

QByteArray joined(const QByteArray& folder, const QByteArray& name)
{
    if (folder.isEmpty())
        return name;
    // Keeps "/" from doubling: joined("/", "x") is "/x".
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

FileDescriptor openStart(int from, const QByteArray& path)
{
    // An absolute path starts at the root whatever `from` is; otherwise at `from` itself, which
    // may be AT_FDCWD.
    if (path.startsWith('/'))
        return FileDescriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    return FileDescriptor(::openat(from, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

} // namespace

FileDescriptor OpenEntry(int folder, const QByteArray& name, struct stat* info)
{
    // A link at name is opened as the link; a failed fstat also yields an invalid handle.
    FileDescriptor entry(::openat(folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (entry.valid() && ::fstat(entry.get(), info) != 0)
        entry.reset();
    return entry;
}

std::pair<QByteArray, QByteArray> SplitPath(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // "x" gives (".", "x"), "/x" gives ("/", "x"), and "a/" gives ("a", ""), an empty name that
    // findEntry refuses.
    if (slash < 0)
        return {".", path};
    return {slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

void PathWalk::entered(const QByteArray& name)
{
    where_ = joined(where_, name);
}

bool PathWalk::follow(int folder, const QByteArray& name, int entry, const struct stat& info, QByteArray* target,
                      QString* reason)
{
    if (links_ == MaxLinks)
        return fail(reason, ELOOP);
    const QString link = ShownName(QFile::decodeName(joined(where_, name)));
    // Owner and folder are checked before the link is read, so a refused link's text is never
    // used.
    if (info.st_uid != ::geteuid() && info.st_uid != 0) {
        refusedLink_ = true;
        *reason = QStringLiteral("\"%1\" is a link that belongs to another user, %2, and only your own links and "
                                 "root's are followed")
                      .arg(link, AccountName(info.st_uid));
        return false;
    }
    if (!NoOneElseCouldChangeTheWayTo(folder)) {
        refusedLink_ = true;
        *reason = QStringLiteral("\"%1\" is a link in a folder that other users may write into, and such links are "
                                 "not followed")
                      .arg(link);
        return false;
    }
    char text[PATH_MAX];
    // An empty name reads the link the O_PATH handle holds; a result filling the whole buffer may
    // be cut short, so it counts as too long.
    const ssize_t length = ::readlinkat(entry, "", text, sizeof text);
    if (length < 0 || length == static_cast<ssize_t>(sizeof text))
        return fail(reason, length < 0 ? errno : ENAMETOOLONG);
    ++links_;
    *target = QByteArray(text, length);
    return true;
}

FileDescriptor PathWalk::openFolder(int from, const QByteArray& path, QString* reason)
{
    // With another `from`, where_ stays, since the walk goes on from the folder it already names.
    if (path.startsWith('/'))
        where_ = "/";
    else if (from == AT_FDCWD)
        where_.clear();
    FileDescriptor current = openStart(from, path);
    if (!current.valid())
        return none(reason);
    QList<QByteArray> left = componentsOf(path);
    while (!left.isEmpty()) {
        const QByteArray name = left.takeFirst();
        // As a folder first, which mounts what is mounted on demand there (a share, an NFS submount): a last
        // component opened O_PATH without O_DIRECTORY stays at the trigger. O_NOFOLLOW makes a link ENOTDIR. ".."
        // is never a link: the folder above the one reached, as the kernel takes it.
        FileDescriptor entry(::openat(current.get(), name.constData(), O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC));
        struct stat info
        {
        };
        const bool isFolder = entry.valid();
        // With O_NOFOLLOW and O_DIRECTORY, both a link and a file give ENOTDIR; only then is the
        // name opened again to see which.
        if (!isFolder && (errno != ENOTDIR || !(entry = OpenEntry(current.get(), name, &info)).valid()))
            return none(reason);
        // Also a folder put at the name between the two opens, taken as it is.
        if (isFolder || S_ISDIR(info.st_mode)) {
            current = std::move(entry);
            entered(name);
            continue;
        }
        if (!S_ISLNK(info.st_mode))
            return none(reason, ENOTDIR);
        QByteArray target;
        if (!follow(current.get(), name, entry.get(), info, &target, reason))
            return {};
        // The link's target is walked in its place; an absolute one starts again from the root.
        if (target.startsWith('/')) {
            where_ = "/";
            if (!(current = openStart(from, target)).valid())
                return none(reason);
        }
        // Link "b" to "x/y" with ["c"] still left gives ["x", "y", "c"].
        left = componentsOf(target) + left;
    }
    return current;
}

bool PathWalk::findEntry(FileDescriptor& folder, QByteArray& name, struct stat* info, QString* reason)
{
    for (;;) {
        // A path ending in '/' leaves no last name.
        if (name.isEmpty())
            return fail(reason, EISDIR);
        const FileDescriptor entry = OpenEntry(folder.get(), name, info);
        if (!entry.valid()) {
            if (errno != ENOENT)
                return fail(reason);
            *info = {};
            return true;
        }
        if (!S_ISLNK(info->st_mode))
            return true;
        QByteArray target, folderPart;
        if (!follow(folder.get(), name, entry.get(), *info, &target, reason))
            return false;
        std::tie(folderPart, name) = SplitPath(target);
        // An absolute folder starts from the root; a relative one from the link's own folder.
        folder = openFolder(folder.get(), folderPart, reason);
        if (!folder.valid())
            return false;
    }
}

bool PathWalk::findEntry(const QByteArray& path, FileDescriptor& folder, QByteArray& name, struct stat* info,
                         QString* reason)
{
    QByteArray folderPart;
    std::tie(folderPart, name) = SplitPath(path);
    folder = openFolder(AT_FDCWD, folderPart, reason);
    return folder.valid() && findEntry(folder, name, info, reason);
}

} // namespace talvo
