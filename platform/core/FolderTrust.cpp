#include "platform/core/FolderTrust.h"

#include "platform/core/FileDescriptor.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace talvo {
namespace {

// Deeper than any path the system can name at once; a way that long is not followed to its end.
constexpr int MostFolders = 4096;
// An account or group entry larger than this is taken for none (a group: for no private group).
constexpr size_t MostGroupEntry = size_t(1) << 20;

// getpwuid_r and getgrgid_r, with a buffer grown while the entry does not fit.
template <typename Entry, typename Id, typename Lookup> bool lookUp(Lookup lookup, Id id, Entry* entry, QByteArray* buf)
{
    for (size_t size = 4096; size <= MostGroupEntry; size *= 4) {
        buf->resize(static_cast<qsizetype>(size));
        Entry* found = nullptr;
        const int error = lookup(id, entry, buf->data(), size, &found);
        if (error == 0)
            return found != nullptr;
        if (error != ERANGE)
            return false;
    }
    return false;
}

bool isUsersPrivateGroup(gid_t group)
{
    const uid_t user = ::geteuid();
    if (group != user)
        return false;
    struct passwd account
    {
    };
    struct group entry
    {
    };
    QByteArray accountBuffer, groupBuffer;
    if (!lookUp(::getpwuid_r, user, &account, &accountBuffer) || !lookUp(::getgrgid_r, group, &entry, &groupBuffer) ||
        std::strcmp(account.pw_name, entry.gr_name) != 0)
        return false;
    for (char** member = entry.gr_mem; member && *member; ++member) {
        if (std::strcmp(*member, account.pw_name) != 0)
            return false;
    }
    return true;
}

// Whether the mode's group bits may stand for an access list's mask; one that cannot be looked for counts as there.
bool mayHaveAccessList(int fd)
{
    const QByteArray path = "/proc/self/fd/" + QByteArray::number(fd);
    if (::getxattr(path.constData(), "system.posix_acl_access", nullptr, 0) >= 0)
        return true;
    return errno != ENODATA && errno != ENOTSUP && errno != EOPNOTSUPP;
}

} // namespace

QString AccountName(uid_t uid)
{
    struct passwd account
    {
    };
    QByteArray buffer;
    if (lookUp(::getpwuid_r, uid, &account, &buffer) && account.pw_name)
        return QStringLiteral("%1 (user %2)").arg(QString::fromLocal8Bit(account.pw_name)).arg(uid);
    return QStringLiteral("user %1").arg(uid);
}

bool OthersMayWrite(int fd, const struct stat& info)
{
    if (info.st_mode & S_IWOTH)
        return true;
    return (info.st_mode & S_IWGRP) && (!isUsersPrivateGroup(info.st_gid) || mayHaveAccessList(fd));
}

bool OnlyUserOrRootMayChange(int fd, const struct stat& info)
{
    return (info.st_uid == ::geteuid() || info.st_uid == 0) && !OthersMayWrite(fd, info);
}

bool NoOneElseCouldChangeTheWayTo(int fd)
{
    FileDescriptor current(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    struct stat info
    {
    };
    if (!current.valid() || ::fstat(current.get(), &info) != 0)
        return false;
    for (int folders = 0; folders < MostFolders; ++folders) {
        if (!OnlyUserOrRootMayChange(current.get(), info))
            return false;
        // ".." is the folder above as the system has it, across mounts too; at the root it is the root itself.
        FileDescriptor above(::openat(current.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat aboveInfo
        {
        };
        if (!above.valid() || ::fstat(above.get(), &aboveInfo) != 0)
            return false;
        if (aboveInfo.st_dev == info.st_dev && aboveInfo.st_ino == info.st_ino)
            return true;
        current = std::move(above);
        info = aboveInfo;
    }
    return false;
}

} // namespace talvo
