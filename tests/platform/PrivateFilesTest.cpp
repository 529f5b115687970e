// The working folder and saves on a machine that several people use, walked as an ordinary user. Each test runs in a
// child of its own that makes its folders as root and then walks them as Me, in a mount namespace with a /tmp of
// its own (root's, 0755, so that the way to the test's folders is closed to others unless a test opens it) and with
// account files of its own. Root's rights are taken back only to set up what another user would have made.
#include "platform/core/ProgramFolders.h"
#include "platform/core/TempFolder.h"
#include "platform/core/WholeFile.h"
#include "tests/support/RecordingSeams.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <list>

#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace talvo;

namespace {

constexpr uid_t Me = 4241, Other = 4242; // the user under test, and another
constexpr gid_t Team = 4243;
constexpr int Skipped = 77;
// Me's group is a private one of the user's own; team holds both.
const char Accounts[] = "root:x:0:0::/root:/bin/sh\nfarmer:x:4241:4241::/:/bin/sh\ncoworker:x:4242:4242::/:/bin/sh\n";
const char Groups[] = "root:x:0:\nfarmer:x:4241:\ncoworker:x:4242:\nteam:x:4243:farmer,coworker\n";
QString systemFolder;

QString operator/(const QString& folder, const QString& name)
{
    return JoinPath(folder, name);
}

bool becomeUser()
{
    // Dumpable again, so that /proc/self stays the process's own after the change of ids.
    return ::geteuid() == Me || (::setgroups(1, &Team) == 0 && ::setresgid(Me, Me, 0) == 0 &&
                                 ::setresuid(Me, Me, 0) == 0 && ::prctl(PR_SET_DUMPABLE, 1) == 0);
}

bool becomeRoot()
{
    return ::geteuid() == 0 || (::setresuid(0, 0, 0) == 0 && ::setresgid(0, 0, 0) == 0 && ::setgroups(0, nullptr) == 0);
}

// Root's rights for what another user, or root, would have made.
struct AsRoot
{
    const bool wasUser = ::geteuid() != 0;
    AsRoot() { EXPECT_TRUE(becomeRoot()); }
    ~AsRoot() { EXPECT_TRUE(!wasUser || becomeUser()); }
};

bool writeFile(const char* path, const char* text)
{
    FILE* file = std::fopen(path, "w");
    const bool written = file && std::fputs(text, file) >= 0;
    return file && std::fclose(file) == 0 && written;
}

// A /tmp and account files of the child's own, seen by it alone and gone with it.
bool ownNamespace()
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", "/tmp", "tmpfs", 0, "mode=0755") == 0 && writeFile("/tmp/passwd", Accounts) &&
           writeFile("/tmp/group", Groups) && ::mount("/tmp/passwd", "/etc/passwd", nullptr, MS_BIND, nullptr) == 0 &&
           ::mount("/tmp/group", "/etc/group", nullptr, MS_BIND, nullptr) == 0 && ::mkdir("/tmp/t", 0711) == 0;
}

class PrivateFiles : public ::testing::Test
{
protected:
    // Whether this is the child that runs the test's body, as Me; the parent waits for it and takes its outcome.
    bool inChild()
    {
        const auto skip = [](const char* why) { GTEST_SKIP() << why; };
        if (::geteuid() != 0)
            return skip("the walk is run as another user in a child of root's, and only root can change its uid"),
                   false;
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child == 0) {
            child_ = true;
            ::alarm(60); // a FIFO opened by mistake would wait for good
            if (!ownNamespace())
                ::_exit(Skipped);
            for (const char* variable : {"TEMP", "TMP", "TMPDIR", "XDG_RUNTIME_DIR"})
                qunsetenv(variable);
            systemFolder = folder("system", 01777, 0);
            SystemTempFolder = [] { return systemFolder; };
            EXPECT_TRUE(becomeUser() && ::chdir("/") == 0);
            return !HasFailure();
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status) && WEXITSTATUS(status) == Skipped)
            skip("the test needs a mount namespace of its own, which this system does not give");
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended with status " << status;
        return false;
    }
    void TearDown() override
    {
        if (!child_)
            return;
        std::fflush(stdout);
        ::_exit(HasFailure() ? 1 : 0);
    }

    QString folder(const QString& path, mode_t mode, uid_t owner = Me, gid_t group = ~0u) const
    {
        const QString made = root_.path() / path;
        AsRoot root;
        EXPECT_TRUE(QDir().mkpath(made) && ::chown(name(made), owner, group == ~0u ? owner : group) == 0 &&
                    ::chmod(name(made), mode) == 0);
        return made;
    }
    static const char* name(const QString& path) { return names_.emplace_back(QFile::encodeName(path)).constData(); }
    static QString use(const char* variable, const QString& value)
    {
        return qputenv(variable, name(value)), TempFolderFromEnvironment();
    }
    static struct stat info(const QString& path)
    {
        struct stat result = {};
        return ::lstat(name(path), &result), result;
    }
    static bool isLink(const QString& path) { return S_ISLNK(info(path).st_mode); }
    static bool isPrivateFolder(const QString& path)
    {
        const auto folder = info(path);
        return S_ISDIR(folder.st_mode) && folder.st_uid == Me && (folder.st_mode & 077) == 0;
    }
    static void link(const QString& target, const QString& at, uid_t owner = Me)
    {
        AsRoot root;
        ASSERT_TRUE(::symlink(name(target), name(at)) == 0 && ::lchown(name(at), owner, owner) == 0);
    }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : "(none)";
    }
    static QString reasonOfSaving(const QString& path, SaveRole role = SaveRole::UserFile)
    {
        test::RecordingMessageSeam messages;
        return SaveWholeFile(path, "x", QStringLiteral("file"), role)
                   ? QString()
                   : messages.texts().value(0).section(QLatin1Char('\n'), -1);
    }
    static QString reasonOfOpening(const QString& path)
    {
        QString reason;
        return OpenToRead(path, &reason).valid() ? QString() : reason;
    }

    static QString refusal(const QString& link) // as a save through another user's link gives the reason
    {
        return QStringLiteral("\"%1\" is a link that belongs to another user, coworker (user 4242), and only your own "
                              "links and root's are followed. Use File Save As to save it under another name.")
            .arg(link);
    }
    static QString openToOthers(const QString& link, bool opening = false) // as a save, or an opening, gives the reason
    {
        return QStringLiteral("\"%1\" is a link in a folder that other users may write into, and such links are not "
                              "followed. %2.")
            .arg(link, opening ? QStringLiteral("The file it leads to can be opened by its own path")
                               : QStringLiteral("Use File Save As to save it under another name"));
    }

    static inline std::list<QByteArray> names_; // alive for the system calls
    const QString fixed = QStringLiteral("NewTalvo-%1").arg(Me), second = fixed + QStringLiteral("-2");
    test::RecordingMessageSeam messages_;       // no fallback shows a box
    const QDir root_{QStringLiteral("/tmp/t")}; // in the child's own /tmp
    bool child_ = false;
};

TEST_F(PrivateFiles, TheWorkingFolderIsTheUsersOwnAndNamedByTheirUid)
{
    if (!inChild())
        return;
    const QString own = TempFolderFromEnvironment();
    EXPECT_EQ(own, systemFolder / fixed);
    ASSERT_TRUE(isPrivateFolder(own) && SaveWholeFile(own / "tmp.txt", "kept"));
    ::chmod(name(own), 0755);
    EXPECT_EQ(TempFolderFromEnvironment(), own); // a second run, the folder loosened meanwhile
    EXPECT_TRUE(isPrivateFolder(own) && contents(own / "tmp.txt") == "kept");

    // A TEMP of the user's own is used as it is, in the user's private group too; a file, a missing folder or
    // one where nothing can be created is not.
    const QString mine = folder("mine", 0775);
    ASSERT_TRUE(SaveWholeFile(mine / "file", "x"));
    qputenv("TEMP", name(mine / "file"));
    qputenv("TMP", name(mine / "missing"));
    EXPECT_EQ(use("TMPDIR", mine + QLatin1Char('/')), mine);
    EXPECT_EQ(QDir(mine).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
    ::chmod(name(mine), 0555);
    EXPECT_EQ(TempFolderFromEnvironment(), own);
    qunsetenv("TEMP"), qunsetenv("TMP");

    // A shared sticky folder holds the user's own; a name taken by another user's folder or by a link is passed over.
    const QString shared = folder("shared", 01777, 0), taken = folder("taken", 01777, 0),
                  linked = folder("linked", 01777, 0), victim = folder("victim", 0700);
    folder("taken/" + fixed, 0700, Other);
    link(victim, linked / fixed, Other);
    EXPECT_EQ(use("TMPDIR", shared), shared / fixed);
    EXPECT_EQ(use("TMPDIR", taken), taken / second);
    EXPECT_EQ(use("TMPDIR", linked), linked / second);
    EXPECT_TRUE(QDir(victim).isEmpty());

    // Other folders that others may write into are passed over, and nothing is made in them.
    const std::tuple<const char*, mode_t, uid_t, gid_t> passedOver[] = {
        {"open", 0777, Me, Me}, {"group", 0775, Me, Team}, {"others", 0755, Other, Other}};
    for (const auto& [path, mode, owner, group] : passedOver) {
        EXPECT_EQ(use("TMPDIR", folder(path, mode, owner, group)), own) << path;
        EXPECT_TRUE(QDir(root_.path() / path).isEmpty()) << path;
    }
    EXPECT_TRUE(messages_.shown().empty());
}

TEST_F(PrivateFiles, TheRuntimeFolderAndAFolderForTheRunComeLast)
{
    if (!inChild())
        return;
    const QString runtime = folder("runtime", 0700);
    folder("system", 0777, 0); // open to all without the sticky bit: nothing is made there
    EXPECT_EQ(use("XDG_RUNTIME_DIR", runtime), runtime);
    for (const auto& [mode, owner] : {std::pair<mode_t, uid_t>{0755, Me}, {0700, Other}}) {
        folder("runtime", mode, owner);
        EXPECT_EQ(TempFolderFromEnvironment(), systemFolder / fixed);
        EXPECT_EQ(reasonOfSaving(systemFolder / fixed / "tmp.txt"),
                  QStringLiteral("others may write into the folder that holds the working folder"));
    }
    EXPECT_TRUE(QDir(systemFolder).isEmpty());

    folder("system", 01777, 0);
    folder("system/" + fixed, 0700, Other);
    folder("system/" + second, 0700, Other);
    const QString forTheRun = TempFolderFromEnvironment();
    EXPECT_TRUE(forTheRun.startsWith(systemFolder / fixed + QLatin1Char('-')) && forTheRun != systemFolder / second);
    EXPECT_TRUE(isPrivateFolder(forTheRun));
}

TEST_F(PrivateFiles, AWorkingFolderReplacedAfterItWasChosenHasNothingWrittenThroughIt)
{
    if (!inChild())
        return;
    const QString own = TempFolderFromEnvironment(), victim = folder("victim", 0700);
    ASSERT_EQ(::rmdir(name(own)), 0);
    ::symlink(name(victim), name(own));
    EXPECT_FALSE(reasonOfSaving(own / "tmp.txt").isEmpty());
    EXPECT_TRUE(QDir(victim).isEmpty());
    ::unlink(name(own)); // as a cleaner of the system folder would: the folder is made again
    EXPECT_EQ(reasonOfSaving(own / "tmp.txt"), QString());
    EXPECT_TRUE(isPrivateFolder(own));
}

TEST_F(PrivateFiles, TheUsersOwnLinksAndRootsAreFollowedWhereNoOneElseCouldHaveMovedThem)
{
    if (!inChild())
        return;
    const QString home = folder("home", 0700), victim = home / "victim", rootOwn = folder("rootOwn", 0755, 0);
    const QString group = folder("group", 0775); // the user's private group may write
    ASSERT_TRUE(SaveWholeFile(victim, "victim"));
    link(victim, home / "own");
    link(victim, rootOwn / "roots", 0);
    link(victim, group / "own");
    for (const char* path : {"home/own", "rootOwn/roots", "group/own"}) {
        EXPECT_EQ(reasonOfSaving(root_.path() / path), QString()) << path;
        EXPECT_EQ(reasonOfOpening(root_.path() / path), QString()) << path;
        EXPECT_TRUE(isLink(root_.path() / path) && contents(victim) == "x") << path;
    }

    link(QStringLiteral("b"), home / "a");
    link(QStringLiteral("c"), home / "b");
    EXPECT_TRUE(SaveWholeFile(home / "a", "end") && contents(home / "c") == "end");
    EXPECT_TRUE(isLink(home / "a") && isLink(home / "b"));
    link(QStringLiteral("loop2"), home / "loop1");
    link(QStringLiteral("loop1"), home / "loop2");
    EXPECT_EQ(reasonOfSaving(home / "loop1"), qt_error_string(ELOOP));
    EXPECT_TRUE(isLink(home / "loop1"));
    link(folder("home/sub", 0700), home / "mine"); // ".." after a link: above its target, as the kernel has it
    EXPECT_TRUE(SaveWholeFile(home / "mine/../up", "up") && contents(home / "up") == "up");

    // The kernel's limit of 40 links counts over the whole walk: folders and the last name alike.
    for (int hop = 0; hop < 41; ++hop) {
        link(QStringLiteral("."), home / QStringLiteral("f%1").arg(hop));
        link(QStringLiteral("l%1").arg(hop + 1), home / QStringLiteral("l%1").arg(hop));
    }
    const auto through = [&](int folders, int names) {
        QString path = home;
        for (int hop = 0; hop < folders; ++hop)
            path = path / QStringLiteral("f%1").arg(hop);
        return reasonOfSaving(path / QStringLiteral("l%1").arg(41 - names));
    };
    EXPECT_EQ(through(20, 20), QString());
    EXPECT_EQ(through(30, 15), qt_error_string(ELOOP));
}

TEST_F(PrivateFiles, OnlyARegularFileIsReplacedAndItKeepsItsOwnerGroupAndAttributes)
{
    if (!inChild())
        return;
    const QString plain = folder("plain", 0755), owned = plain / "owned.tlv";
    ASSERT_TRUE(::mkfifo(name(plain / "fifo"), 0600) == 0);
    {
        AsRoot root;
        ASSERT_EQ(::mknod(name(plain / "device"), S_IFCHR | 0600, makedev(1, 3)), 0);
    }
    link(plain / "fifo", plain / "toFifo");
    for (const char* odd : {"fifo", "device", "toFifo"})
        EXPECT_EQ(reasonOfSaving(plain / odd), QStringLiteral("it is not a regular file")) << odd;
    EXPECT_TRUE(S_ISFIFO(info(plain / "fifo").st_mode));

    {
        // As root (under sudo, say): the owner, group and attributes stay, the set-ID and sticky bits go.
        AsRoot root;
        ASSERT_TRUE(SaveWholeFile(owned, "old") && ::chown(name(owned), 1000, 2000) == 0 &&
                    ::chmod(name(owned), 07640) == 0);
        const bool attributes = ::setxattr(name(owned), "user.note", "kept", 4, 0) == 0;
        ASSERT_TRUE(SaveWholeFile(owned, "new"));
        EXPECT_TRUE(info(owned).st_uid == 1000 && info(owned).st_gid == 2000 && (info(owned).st_mode & 07777) == 0640);
        char note[8] = {};
        EXPECT_TRUE(!attributes || ::getxattr(name(owned), "user.note", note, sizeof note) == 4);
        // Another user's file open to all, which the user then replaces with one of their own.
        ASSERT_TRUE(::chown(name(owned), Other, Other) == 0 && ::chmod(name(owned), 06777) == 0);
    }
    EXPECT_TRUE(SaveWholeFile(owned, "mine"));
    EXPECT_TRUE(info(owned).st_uid == Me && (info(owned).st_mode & 07777) == 0777);
}

TEST_F(PrivateFiles, EveryNameThatCanBeCreatedCanBeSaved)
{
    if (!inChild())
        return;
    QString deep = folder("deep", 0700);
    while (4090 - deep.size() - 1 > 250)
        deep = deep / QString(200, QLatin1Char('d'));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString mine = folder("mine", 0700);
    for (const QString& path : {mine / (QString(251, QLatin1Char('a')) + QStringLiteral(".tlv")),
                                mine / (QString(122, QChar(0x0436)) + QStringLiteral(".tlv")),
                                deep / QString(4090 - deep.size() - 1, QLatin1Char('f'))}) {
        EXPECT_TRUE(SaveWholeFile(path, "new") && SaveWholeFile(path, "over")) << QFile::encodeName(path).size();
        EXPECT_TRUE(contents(path) == "over" && (QFile::encodeName(path).size() == 4090 || !path.startsWith(deep)));
    }
}

TEST_F(PrivateFiles, AnotherUsersLinkIsRefusedInEveryFolderAndNothingIsWritten)
{
    if (!inChild())
        return;
    const QString home = folder("home", 0700), victim = home / "victim.txt", created = home / "created.txt";
    ASSERT_TRUE(SaveWholeFile(victim, "victim"));
    // The user's own folder, team folders, sticky or not, a folder open to all without the sticky bit, and
    // another user's own folder.
    const std::tuple<const char*, mode_t, uid_t, gid_t> folders[] = {{"mine", 0755, Me, Me},
                                                                     {"team", 02770, Me, Team},
                                                                     {"stickyTeam", 03770, Me, Team},
                                                                     {"open", 0777, Me, Me},
                                                                     {"others", 0755, Other, Other}};
    for (const auto& [path, mode, owner, group] : folders) {
        const QString at = folder(path, mode, owner, group);
        link(victim, at / "report.tlv", Other);
        link(created, at / "new.tlv", Other); // leads nowhere yet
        for (const QString& saved : {at / "report.tlv", at / "new.tlv"})
            EXPECT_EQ(reasonOfSaving(saved), refusal(saved));
    }
    EXPECT_TRUE(contents(victim) == "victim" && !QFile::exists(created));

    // Nor on the way: through a folder part, the folder of a link's target, or ".." after it.
    link(home, root_.path() / "others/d", Other);
    link(root_.path() / "others/d/victim.txt", home / "farm.tlv");
    for (const QString& path :
         {root_.path() / "others/d/victim.txt", home / "farm.tlv", root_.path() / "others/d/../home/x"})
        EXPECT_EQ(reasonOfSaving(path), refusal(root_.path() / "others/d")) << QFile::encodeName(path).constData();
    EXPECT_EQ(contents(victim), "victim");

    // The name of a link that leads nowhere is taken: Save As asks before replacing it.
    test::RecordingFileDialogSeam files;
    files.answerNext(root_.path() / "open/new.tlv");
    messages_.answerNext(MessageAnswer::No);
    files.answerNext(std::nullopt);
    EXPECT_EQ(AskFileName({FileDialogRequest::Mode::Save, {}, {}, {}, true, QStringLiteral("tlv")}), std::nullopt);
    EXPECT_EQ(messages_.texts(),
              QStringList{QStringLiteral("\"new.tlv\" already exists.\nDo you want to replace it?")});

    // A TEMP through another user's link is passed over, and a link left in the private folder is not followed.
    const QString priv = folder("priv", 0700);
    link(priv, root_.path() / "home/t", Other);
    const QString own = use("TEMP", root_.path() / "home/t");
    EXPECT_TRUE(own == systemFolder / fixed && QDir(priv).isEmpty());
    link(victim, own / "Talvo_Evaluation.tlv", Other);
    EXPECT_EQ(reasonOfSaving(own / "Talvo_Evaluation.tlv"), refusal(own / "Talvo_Evaluation.tlv"));
    EXPECT_EQ(contents(victim), "victim");
}

TEST_F(PrivateFiles, ALinkThatOthersCouldHaveMovedIsNotFollowed)
{
    if (!inChild())
        return;
    const QString home = folder("home", 0700), thesis = home / "thesis.tlv", team = folder("team", 02770, Me, Team);
    ASSERT_TRUE(SaveWholeFile(thesis, "thesis"));
    // In a team folder: the user's own link and root's, moved onto the name the user saves, and the user's link
    // in the user's own folder there, which a co-worker could swap for another.
    link(thesis, team / "report.tlv");
    link(thesis, team / "roots.tlv", 0);
    const QString reports = folder("team/reports", 0755);
    link(thesis, reports / "report.tlv");
    // In a folder like /tmp, where another could have hard-linked it under a new name.
    const QString shared = folder("shared", 01777, 0);
    link(thesis, shared / "report.tlv");
    // Where an access list lets another user write, the group bits show its mask.
    const QString listed = folder("listed", 0755);
    link(thesis, listed / "report.tlv");
    // The system's form: a version, then per entry its tag and permissions (16 bits each) and an id. Owner rwx, the
    // other user rwx, group r-x, mask rwx, others r-x.
    const uint32_t access[] = {2, 0x70001, ~0u, 0x70002, Other, 0x50004, ~0u, 0x70010, ~0u, 0x50020, ~0u};
    const bool accessLists = ::setxattr(name(listed), "system.posix_acl_access", &access, sizeof access, 0) == 0;

    for (const char* path :
         {"team/report.tlv", "team/roots.tlv", "team/reports/report.tlv", "shared/report.tlv", "listed/report.tlv"}) {
        if (QByteArray(path).startsWith("listed") && !accessLists)
            continue;
        EXPECT_EQ(reasonOfSaving(root_.path() / path), openToOthers(root_.path() / path)) << path;
        EXPECT_EQ(reasonOfOpening(root_.path() / path), openToOthers(root_.path() / path, true)) << path;
    }
    // From the folder the user is in, however named, and through a folder part.
    ASSERT_EQ(::chdir(name(reports)), 0);
    EXPECT_EQ(reasonOfSaving(QStringLiteral("report.tlv")), openToOthers(QStringLiteral("report.tlv")));
    link(home, team / "home");
    EXPECT_EQ(reasonOfSaving(team / "home/thesis.tlv"), openToOthers(team / "home"));
    EXPECT_EQ(contents(thesis), "thesis");

    // Nor to a working folder.
    link(home, team / "temp");
    EXPECT_EQ(use("TEMP", team / "temp"), systemFolder / fixed);
    if (!accessLists)
        std::printf("[ NOTE     ] this file system keeps no access lists: that case was not tried\n");
}

TEST_F(PrivateFiles, AWorkingFolderReachedAnotherWayLaterHasNothingWrittenIntoIt)
{
    if (!inChild())
        return;
    const QString home = folder("home", 0700), earlier = folder("earlier", 0700), later = folder("later", 0700);
    const QString sticky = folder("sticky", 01777, 0), otherSticky = folder("otherSticky", 01777, 0);
    const QString replaced = QStringLiteral("the working folder has been replaced by another folder since the "
                                            "program started");
    for (const auto& [before, after, chosen] :
         {std::tuple{earlier, later, home / "t"}, std::tuple{sticky, otherSticky, home / "t" / fixed}}) {
        ::unlink(name(home / "t"));
        link(before, home / "t");
        ASSERT_EQ(use("TEMP", home / "t"), chosen);
        EXPECT_EQ(reasonOfSaving(chosen / "tmp.txt", SaveRole::WorkingFile), QString());
        ::unlink(name(home / "t"));
        link(after, home / "t");
        EXPECT_EQ(reasonOfSaving(chosen / "tmp.txt", SaveRole::WorkingFile), replaced);
        EXPECT_TRUE(QDir(after).isEmpty());
    }
}

TEST_F(PrivateFiles, WorkingFilesFollowNoLinkAndAreTheUsersAlone)
{
    if (!inChild())
        return;
    // A private folder that others could write into may hold what they left there: the next name is used.
    folder("system/" + fixed, 0777);
    const QString own = TempFolderFromEnvironment(), notes = folder("home", 0700) / "notes.txt";
    ASSERT_EQ(own, systemFolder / second);
    ASSERT_TRUE(SaveWholeFile(notes, "notes"));
    link(notes, own / "tmp.txt", Other);
    link(notes, own / "IdealPoint.txt");
    ASSERT_TRUE(::mkfifo(name(own / "ConcDisc.txt"), 0666) == 0 && SaveWholeFile(own / "TempFile.txt", "old"));
    {
        AsRoot root;
        ASSERT_TRUE(::chown(name(own / "TempFile.txt"), Other, Other) == 0 &&
                    ::chmod(name(own / "TempFile.txt"), 0644) == 0);
    }
    const mode_t umaskBefore = ::umask(0);
    for (const char* file : {"tmp.txt", "IdealPoint.txt", "ConcDisc.txt", "TempFile.txt", "FinalResultsFile.txt"}) {
        EXPECT_EQ(reasonOfSaving(own / file, SaveRole::WorkingFile), QString()) << file;
        const auto written = info(own / file);
        EXPECT_TRUE(S_ISREG(written.st_mode) && written.st_uid == Me && (written.st_mode & 07777) == 0600) << file;
    }
    ::umask(umaskBefore);
    EXPECT_EQ(contents(notes), "notes");
    ASSERT_EQ(::mkdir(name(own / "WeightedSummation.txt"), 0700), 0);
    EXPECT_EQ(reasonOfSaving(own / "WeightedSummation.txt", SaveRole::WorkingFile), qt_error_string(EISDIR));

    // The user's own save there is a save like any other; a link there is not followed, /tmp being on its way.
    EXPECT_TRUE(SaveWholeFile(own / "saved.tlv", "saved") && contents(own / "saved.tlv") == "saved");
    link(notes, own / "linked.tlv");
    EXPECT_EQ(reasonOfSaving(own / "linked.tlv"), openToOthers(own / "linked.tlv"));
}

std::vector<mode_t> modesAtWrite;

// Where the file system has no unnamed temporary files, the named one must not show a private file's data to others.
TEST_F(PrivateFiles, ANamedTemporaryIsTheUsersAloneWhileTheDataIsWritten)
{
    if (!inChild())
        return;
    WholeFileCalls& calls = TheWholeFileCalls();
    calls.openUnnamed = [](int) { return errno = EOPNOTSUPP, -1; };
    calls.write = [](int fd, const void* data, size_t size) {
        struct stat written = {};
        ::fstat(fd, &written);
        modesAtWrite.push_back(written.st_mode & 07777);
        return ::write(fd, data, size);
    };
    ::umask(022);
    const QString mine = folder("mine", 0700), old = mine / "private.tlv", fresh = mine / "new";
    ASSERT_TRUE(SaveWholeFile(old, "old") && ::chmod(name(old), 0600) == 0);
    EXPECT_TRUE(SaveWholeFile(old, "new") && SaveWholeFile(fresh, "new"));
    EXPECT_EQ(modesAtWrite, std::vector<mode_t>(3, 0600));
    EXPECT_EQ(info(old).st_mode & 07777, 0600u);
    EXPECT_EQ(info(fresh).st_mode & 07777, 0644u); // a new file as the umask has it
    EXPECT_EQ(QDir(mine).entryList(QDir::Files).size(), 2);
}

// The program's libraries and help file beside it are taken only where no one else could have put them there.
TEST_F(PrivateFiles, TheProgramsOwnFilesAreTakenOnlyFromFoldersNoOneElseMayChange)
{
    if (!inChild())
        return;
    // Folders, and files of the owner given, in a folder of the user's, with the file's mode given.
    const QString help = QStringLiteral("Talvo.hlp");
    for (const auto& [path, mode, owner, group, fileMode] :
         {std::tuple{"kept", 0755, Me, Me, 0644}, std::tuple{"roots", 0755, 0u, 0u, 0644},
          std::tuple{"team", 02775, Me, Team, 0644}, std::tuple{"others", 0755, Other, Other, 0644},
          std::tuple{"shared", 01777, 0u, 0u, 0644}, std::tuple{"othersFile", 0755, Me, Me, -1},
          std::tuple{"openFile", 0755, Me, Me, 0646}}) {
        const QString bin = folder(path, mode, owner, group);
        {
            AsRoot root;
            ASSERT_TRUE(SaveWholeFile(bin / help, "help") &&
                        ::chmod(name(bin / help), fileMode < 0 ? 0644 : fileMode) == 0 &&
                        ::chown(name(bin / help), fileMode < 0 ? Other : owner, group) == 0);
        }
        const bool kept = QByteArray(path) == "kept" || QByteArray(path) == "roots";
        EXPECT_EQ(FindFileIn(DataFileFolders(bin), help), kept ? bin / help : QString()) << path;
    }
}

} // namespace
