/*
 * Tests the platform helpers one at a time: rounding, twip conversion, window fitting, path
 * joining, escaping of shown names, bounded arrays, the message and file-dialog seams, whole-file
 * saves and regular-file opening. The seam tests and the save tests share one mechanism: a
 * test::Recording*Seam object installs itself while it lives, so MsgBox, reportFailure and
 * AskFileName are answered from a queue and recorded instead of shown. The save tests also swap
 * the system calls behind SaveWholeFile through TheWholeFileCalls(), which is global, so each case
 * puts the real calls back before it checks anything.
 */
#include "platform/core/BoundedArray.h"
#include "platform/core/RegularFile.h"
#include "platform/core/Rounding.h"
#include "platform/core/ScreenFit.h"
#include "platform/core/Seams.h"
#include "platform/core/ShownName.h"
#include "platform/core/TempFolder.h"
#include "platform/core/Twips.h"
#include "platform/core/WholeFile.h"
#include "tests/support/RecordingSeams.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

using namespace talvo;

namespace {

TEST(Rounding, HalfGoesToEvenNeighbour)
{
    // Ties go to the even neighbour: 0.5 to 0, 1.5 and 2.5 to 2, 3.5 to 4. Anything off the tie,
    // such as 2.4999 or 2.5001, rounds normally. -0.5 expects -0, but EXPECT_EQ treats -0 and 0 as
    // equal, so the sign is not checked.
    const std::pair<double, double> cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},   {3.5, 4},   {-0.5, -0},
                                               {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {1234.5, 1234},
                                               {1235.5, 1236}, {-7.2, -7}, {0, 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundHalfEven(value), expected) << value;
    // 0.125 and 0.375 are exact in binary, so they are true ties at two places. They go to the
    // even last digit: 0.12 and 0.38.
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(RoundHalfEven(1.23456, 2), 1.23);
    EXPECT_DOUBLE_EQ(RoundHalfEven(-1.23756, 2), -1.24);
}

TEST(Twips, FifteenToAPixel)
{
    // These static_asserts require the conversions to be constexpr. 5535 / 15 is exactly 369. 400
    // / 15 is 26.67, which gives 27, so the result is rounded, not truncated. Going back, 27 × 15
    // gives 405.
    static_assert(TwipsToPixels(5535) == 369);
    static_assert(TwipsToPixels(400) == 27);
    static_assert(TwipsToPixels(120) == 8);
    static_assert(PixelsToTwips(27) == 405);
    // 7 / 15 (0.47) gives 0 and 8 / 15 (0.53) gives 1. -30 gives -2, so negative values convert
    // symmetrically.
    EXPECT_EQ(TwipsToPixels(7), 0);
    EXPECT_EQ(TwipsToPixels(8), 1);
    EXPECT_EQ(TwipsToPixels(-30), -2);
}

// Cut only when it may be resized, then moved the least distance; a fixed-size window too wide keeps its left edge in.
TEST(ScreenFit, FittedInsideCutsOnlyWhatMayBeResized)
{
    const QRect area(0, 0, 100, 100);
    // The rectangle ends at 140 by 110, so it is moved back by the overshoot to 50, 80 with its
    // size unchanged. In the second case, a resizable window 150 wide is cut to the area's width
    // of 100. Its bottom at 110 moves it up to 40.
    EXPECT_EQ(FittedInside(QRect(90, 90, 50, 20), area, true), QRect(50, 80, 50, 20));
    EXPECT_EQ(FittedInside(QRect(-10, 50, 150, 60), area, true), QRect(0, 40, 100, 60));
    // When the window may not be resized it keeps its width of 150. Its left edge is put at 0 and
    // it sticks out on the right.
    EXPECT_EQ(FittedInside(QRect(-10, 50, 150, 60), area, false), QRect(0, 40, 150, 60));
}

TEST(TempFolder, JoinsWithSlash)
{
    EXPECT_EQ(JoinPath(QStringLiteral("/tmp"), QStringLiteral("tmp.txt")), QStringLiteral("/tmp/tmp.txt"));
    // The root folder's slash is not doubled.
    EXPECT_EQ(JoinPath(QStringLiteral("/"), QStringLiteral("tmp.txt")), QStringLiteral("/tmp.txt"));
}

// The ends of each range show by their code, their neighbours outside as themselves.
TEST(ShownName, ControlAndBidiCharactersShowByTheirCodes)
{
    const std::pair<char16_t, const char*> escaped[] = {
        {0x00, "\\x00"},       {0x0A, "\\x0A"},       {0x1F, "\\x1F"},       {0x7F, "\\x7F"},
        {0x80, "\\x80"},       {0x9F, "\\x9F"},       {0x061C, "\\u{061C}"}, {0x200E, "\\u{200E}"},
        {0x200F, "\\u{200F}"}, {0x2028, "\\u{2028}"}, {0x202A, "\\u{202A}"}, {0x202E, "\\u{202E}"},
        {0x2066, "\\u{2066}"}, {0x2069, "\\u{2069}"}};
    for (const auto& [code, shown] : escaped)
        EXPECT_EQ(ShownName(QString(QChar(code))), QLatin1String(shown)) << int(code);
    for (const char16_t kept : {0x20, 0x7E, 0xA0, 0x061B, 0x200D, 0x2010, 0x2027, 0x202F, 0x2065, 0x206A})
        EXPECT_EQ(ShownName(QString(QChar(kept))), QString(QChar(kept))) << int(kept);
    // A real name mixes CR and LF with an override mark. The astral character, stored as a
    // surrogate pair, passes through unescaped.
    EXPECT_EQ(ShownName(QStringLiteral("farm\r\n\u202Ev\U0001F404.tlv")),
              QStringLiteral("farm\\x0D\\x0A\\u{202E}v\U0001F404.tlv"));
}

TEST(BoundedArray, InclusiveBoundsAndCheckedIndex)
{
    // Both bounds are inclusive, so 0..18 holds 19 elements. Index 18 is valid, while 19 and -1
    // throw.
    BoundedArray<int, 0, 18> counts;
    static_assert(BoundedArray<int, 0, 18>::Size == 19);
    counts(18) = 4;
    EXPECT_EQ(counts(18), 4);
    EXPECT_THROW(counts(19), SubscriptOutOfRange);
    EXPECT_THROW(counts(-1), SubscriptOutOfRange);

    BoundedMatrix<float, 0, 20, 0, 20> matrix;
    matrix(20, 20) = 1.0f;
    EXPECT_EQ(matrix(20, 20), 1.0f);
    EXPECT_THROW(matrix(21, 0), SubscriptOutOfRange);
    EXPECT_THROW(matrix(0, 21), SubscriptOutOfRange);
}

TEST(Seams, RecorderAnswersAndFailuresAreReported)
{
    test::RecordingMessageSeam messages;
    // Only the first box is answered from the queue. The second box, with no queued answer, comes
    // back as OK.
    messages.answerNext(MessageAnswer::No);
    EXPECT_EQ(MsgBox(QStringLiteral("Continue?"), MessageButtons::YesNo), MessageAnswer::No);
    EXPECT_EQ(MsgBox(QStringLiteral("Done")), MessageAnswer::OK);

    reportFailure(QStringLiteral("The file /x/y.tlv could not be written."), QStringLiteral("Permission denied"));
    // The report from reportFailure goes through the same seam, making it the third recorded
    // request. Its text carries both the path and the system's reason.
    ASSERT_EQ(messages.shown().size(), 3u);
    const MessageRequest& failure = messages.shown().back();
    EXPECT_EQ(failure.icon, MessageIcon::Critical);
    EXPECT_EQ(failure.title, FailureTitle);
    EXPECT_TRUE(failure.text.contains(QStringLiteral("/x/y.tlv")));
    EXPECT_TRUE(failure.text.contains(QStringLiteral("Permission denied")));

    test::RecordingFileDialogSeam files;
    files.answerNext(QStringLiteral("/tmp/a.tlv"));
    FileDialogRequest save{FileDialogRequest::Mode::Save, QStringLiteral("Save As"),
                           QStringLiteral("Talvo Files (*.tlv)"), {}, true};
    EXPECT_EQ(AskFileName(save), QStringLiteral("/tmp/a.tlv"));
    // Once the single queued name has been used, the dialog answers nullopt, as if cancelled. Both
    // asks are still recorded.
    EXPECT_EQ(AskFileName(save), std::nullopt);
    EXPECT_EQ(files.asked().size(), 2u);
}

TEST(Seams, RecordersRestoreThePreviousSeam)
{
    // Recorders nest like a stack. Each destructor puts back whatever seam was current when it was
    // made.
    MessageSeam* before = CurrentMessageSeam();
    {
        test::RecordingMessageSeam outer;
        {
            test::RecordingMessageSeam inner;
            EXPECT_EQ(CurrentMessageSeam(), &inner);
        }
        EXPECT_EQ(CurrentMessageSeam(), &outer);
    }
    EXPECT_EQ(CurrentMessageSeam(), before);
}

// A write beyond RLIMIT_FSIZE fails (EFBIG) as one onto a full disk does (ENOSPC): it is reported with the system's
// reason, and the old file stays byte for byte with nothing left beside it.
TEST(SaveWholeFile, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    QTemporaryDir folder;
    const QString path = JoinPath(folder.path(), QStringLiteral("case.tlv"));
    ASSERT_TRUE(SaveWholeFile(path, "old\r\n"));
    test::RecordingMessageSeam messages;
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    const rlimit lowered{1024, previous.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
    setrlimit(RLIMIT_FSIZE, &lowered);
    EXPECT_FALSE(SaveWholeFile(path, QByteArray(3000, 'n'), QStringLiteral("evaluation file")));
    setrlimit(RLIMIT_FSIZE, &previous);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.readAll() == "old\r\n");
    // Exactly one file in the folder means that no temporary file was left behind by the failed
    // write.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1); // no temporary file left
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("The evaluation file \"%1\" could not be written.\n\n%2")
                                                .arg(path, qt_error_string(EFBIG))});
}

// A network file system over quota takes the writes and refuses only at the flush, the close or the folder's sync.
// A refused flush keeps the old file; a refused close loses nothing (the data is on the disk); a refused folder sync
// leaves the new file in place with one message, unless the file system cannot sync folders.
TEST(SaveWholeFile, ASaveIsDoneOnlyWhenTheDiskConfirmsIt)
{
    QTemporaryDir folder;
    const QString path = JoinPath(folder.path(), QStringLiteral("case.txt"));
    // calls is a reference to the global table, and system is a copy of the real calls, used to
    // reset it. The fields are, in order: data sync, close, folder sync, unnamed open, write.
    WholeFileCalls& calls = TheWholeFileCalls();
    const WholeFileCalls system = calls;
    const QString unconfirmed = QStringLiteral("The text report \"%1\" was written, but the system could not confirm "
                                               "that it is safely on the disk: %2.");
    const struct
    {
        WholeFileCalls calls;
        QByteArray kept;
        QString message;
    } cases[] = {
        {{+[](int) { return errno = EDQUOT, -1; }, ::close, ::fsync, system.openUnnamed, ::write},
         "old",
         QStringLiteral("The text report \"%1\" could not be written.\n\n%2").arg(path, qt_error_string(EDQUOT))},
        {{::fdatasync, +[](int fd) { return ::close(fd), errno = EIO, -1; }, ::fsync, system.openUnnamed, ::write},
         "new",
         {}},
        {{::fdatasync, ::close, +[](int) { return errno = EIO, -1; }, system.openUnnamed, ::write},
         "new",
         unconfirmed.arg(path, qt_error_string(EIO))},
        {{::fdatasync, ::close, +[](int) { return errno = EINVAL, -1; }, system.openUnnamed, ::write}, "new", {}},
    };
    for (const auto& c : cases) {
        calls = system;
        ASSERT_TRUE(SaveWholeFile(path, "old") && ::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        test::RecordingMessageSeam messages;
        calls = c.calls;
        // A save reports success exactly when the new data is the data kept. A failed close still
        // counts as saved, and a folder sync failing with EINVAL (folders cannot be synced) is
        // saved without a message.
        EXPECT_EQ(SaveWholeFile(path, "new", QStringLiteral("text report")), c.kept == "new");
        calls = system;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.readAll() == c.kept);
        // The *User bits are masked out because they describe the current user's access rather
        // than the file's mode. What remains must be exactly 0640.
        EXPECT_EQ(file.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1); // no temporary file left
        EXPECT_EQ(messages.texts().join(QLatin1Char('|')), c.message);
    }
}

// A FIFO would block a plain open for good; it, a folder and a missing file are refused at once.
TEST(RegularFile, OnlyARegularFileIsOpened)
{
    QTemporaryDir folder;
    const QString fifo = JoinPath(folder.path(), QStringLiteral("fifo"));
    const QString plain = JoinPath(folder.path(), QStringLiteral("plain"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(SaveWholeFile(plain, "text"));
    QString reason;
    QFile fifoFile(fifo), folderFile(folder.path()), missing(JoinPath(folder.path(), QStringLiteral("missing")));
    // A FIFO is refused with a reason of its own. A missing file reports the system's ENOENT text,
    // and a folder is refused even when no reason is asked for.
    EXPECT_FALSE(OpenRegularFile(fifoFile, &reason, SmallFileBound));
    EXPECT_EQ(reason, QStringLiteral("it is not a regular file"));
    EXPECT_FALSE(OpenRegularFile(folderFile, nullptr, SmallFileBound));
    EXPECT_FALSE(OpenRegularFile(missing, &reason, SmallFileBound));
    EXPECT_EQ(reason, qt_error_string(ENOENT));
    QFile file(plain);
    ASSERT_TRUE(OpenRegularFile(file, nullptr, AnySize));
    EXPECT_EQ(file.readAll(), "text");
}

} // namespace
