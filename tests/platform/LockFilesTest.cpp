// What stands at QSettings' lock names beside the settings or the registry holds up no save, makes no read unbounded
// and is left as it is. Each save runs in a child process, killed after 10 s, so that a hang fails the test.
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/SettingsStore.h"
#include "tests/components/ComponentTestSupport.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace talvo;

namespace {

constexpr uid_t NoAccount = 4299; // a user for whom permission bits hold, as they do not for root
constexpr int CannotChangeUser = 77;
const ComponentRegistration Entry{QStringLiteral("PromptEdit.QuestionTxtBx"),
                                  QStringLiteral("{09104584-0FB3-11D3-B671-ACC96131DE10}"), QStringLiteral("/lib.so")};

// 0 when work returned true in a child process within 10 s, raising the peak of its memory by less than 64 MiB (where
// the kernel lets the peak be reset); 128 + SIGALRM when it had not ended by then. With `asNoAccount` and this process
// root, the child is the user NoAccount, with no groups.
int inChild(bool (*work)(), bool asNoAccount = false)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(10);
        if (asNoAccount && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) || ::setresgid(NoAccount, NoAccount, NoAccount) ||
             ::setresuid(NoAccount, NoAccount, NoAccount)))
            ::_exit(CannotChangeUser);
        const auto peakKiB = [] {
            QFile status(QStringLiteral("/proc/self/status"));
            const QByteArray text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
            return text.mid(text.indexOf("VmHWM:") + 6).trimmed().split(' ').value(0).toLongLong();
        };
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        const bool measured = reset.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && reset.write("5") == 1;
        const qint64 before = peakKiB();
        ::_exit(work() && (!measured || peakKiB() - before < 64 * 1024) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A lock in QLockFile's form by a process on another machine, an hour old, which QLockFile takes for stale.
bool staleLock(const QByteArray& path, qint64 size = 0)
{
    QFile lock(QFile::decodeName(path));
    const struct timeval hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    return lock.open(QIODevice::WriteOnly) && lock.write("4242\nTalvoDSS\nelsewhere\n") > 0 &&
           (size == 0 || lock.resize(size)) && lock.flush() && ::futimes(lock.handle(), hourAgo) == 0;
}

// What stands at a name (kind, inode, size, time), to see that it is left alone.
auto entryAt(const QByteArray& path)
{
    struct stat info = {};
    ::lstat(path.constData(), &info);
    return std::tuple(info.st_mode, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
}

bool saveSetting(const char* value)
{
    SaveSetting(QStringLiteral("TalvoDSS"), QStringLiteral("Settings"), QStringLiteral("Left"), QLatin1String(value));
    return GetSetting(QStringLiteral("TalvoDSS"), QStringLiteral("Settings"), QStringLiteral("Left")) == value;
}
bool registerAndFind()
{
    return WriteComponentRegistration(Entry) &&
           FindComponentRegistration(Entry.ProgID).value_or(ComponentRegistration()).Library == Entry.Library;
}

// Both files in the configuration folder of `registry`, for as long as it lives; their folder is returned.
QString useFolderOf(const test::ScopedComponentRegistry& registry)
{
    SetSettingsFile(registry.folder() + QStringLiteral("/NewTalvo/TalvoDSS.conf"));
    QDir().mkpath(registry.folder() + QStringLiteral("/NewTalvo"));
    return registry.folder() + QStringLiteral("/NewTalvo");
}

TEST(LockFiles, NoEntryAtTheLockNamesHoldsUpOrSwellsASaveAndEachIsLeftAsItWas)
{
    const std::pair<const char*, bool (*)(const QByteArray&)> oddEntries[] = {
        {"a FIFO at the lock", [](const QByteArray& lock) { return ::mkfifo(lock, 0600) == 0; }},
        {"a folder at the lock", [](const QByteArray& lock) { return ::mkdir(lock, 0700) == 0; }},
        {"a device at the lock", // or a link to one, without the right to make one
         [](const QByteArray& lock) {
             return ::mknod(lock, S_IFCHR | 0600, makedev(1, 3)) == 0 || ::symlink("/dev/null", lock) == 0;
         }},
        {"a FIFO beside a stale lock",
         [](const QByteArray& lock) { return staleLock(lock) && ::mkfifo(lock + ".rmlock", 0600) == 0; }},
        {"a folder beside a stale lock",
         [](const QByteArray& lock) { return staleLock(lock) && ::mkdir(lock + ".rmlock", 0700) == 0; }},
        {"a stale lock of 256 MiB", [](const QByteArray& lock) { return staleLock(lock, qint64(256) << 20); }},
    };
    for (const auto& [what, make] : oddEntries) {
        for (const bool ofRegistry : {false, true}) {
            SCOPED_TRACE(std::string(what) + (ofRegistry ? " of the registry" : " of the settings"));
            const test::ScopedComponentRegistry registry;
            useFolderOf(registry);
            const QByteArray lock = QFile::encodeName(ofRegistry ? ComponentRegistryPath() : SettingsFile()) + ".lock";
            ASSERT_TRUE(make(lock));
            const auto before = std::pair(entryAt(lock), entryAt(lock + ".rmlock"));
            EXPECT_EQ(inChild(ofRegistry ? registerAndFind : +[] { return saveSetting("9"); }), 0);
            EXPECT_EQ(std::pair(entryAt(lock), entryAt(lock + ".rmlock")), before);
        }
    }
    SetSettingsFile({});
}

// A stale lock that cannot be removed, in a folder the user may not write into: the save gives up at once, the file
// as it was. For the registry the reason is given, which the program shows once before it keeps a registry of the run.
TEST(LockFiles, AStaleLockThatCannotBeRemovedLeavesTheSaveUndoneAtOnce)
{
    for (const bool ofRegistry : {false, true}) {
        SCOPED_TRACE(ofRegistry ? "registry" : "settings");
        const test::ScopedComponentRegistry registry;
        const QString folder = useFolderOf(registry);
        ASSERT_TRUE(ofRegistry ? registerAndFind() : saveSetting("9"));
        const QByteArray file = QFile::encodeName(ofRegistry ? ComponentRegistryPath() : SettingsFile());
        ASSERT_TRUE(staleLock(file + ".lock"));
        const auto before = std::pair(entryAt(file), entryAt(file + ".lock"));
        // The user's file in someone else's folder, which the user, and everyone on the way there, may only search.
        ASSERT_TRUE(::geteuid() != 0 || ::chown(file, NoAccount, NoAccount) == 0);
        std::vector<std::pair<QByteArray, mode_t>> changed;
        for (QString way = folder; way != QStringLiteral("/"); way = QFileInfo(way).path()) {
            struct stat info = {};
            if (::stat(QFile::encodeName(way), &info) == 0 && (way == folder || !(info.st_mode & S_IXOTH)) &&
                ::chmod(QFile::encodeName(way), way == folder ? 0555 : info.st_mode | S_IXOTH) == 0)
                changed.emplace_back(QFile::encodeName(way), info.st_mode & 07777);
        }
        const int result = inChild(
            ofRegistry ? +[] { return ComponentRegistryProblem() && !WriteComponentRegistration(Entry); }
                       : +[] { return !saveSetting("1"); },
            true);
        for (const auto& [way, mode] : changed)
            ::chmod(way, mode);
        SetSettingsFile({});
        if (result == CannotChangeUser)
            GTEST_SKIP() << "this process may not become another user";
        EXPECT_EQ(result, 0);
        EXPECT_EQ(std::pair(entryAt(file), entryAt(file + ".lock")), before);
    }
}

} // namespace
