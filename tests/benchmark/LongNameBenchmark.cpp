// How long the program takes, and how much memory, to show an assessment whose countermeasure names are as long as a
// file may hold them, against one with ordinary names: File Open, every tab of the results window, Graph >
// Countermeasure Scores and File Export, as a user would. Each run of a case is a child process of its own, so that
// its peak memory is its own.
//   long_name_benchmark [seconds]   a case still running after that many seconds (default 600) is stopped
#include "casefile/core/EvaluationFile.h"
#include "casefile/ui/frmTALVOfile.h"
#include "mcdm/ui/RankingWindows.h"
#include "mcdm/ui/frmViewScores.h"
#include "platform/ui/SettingsStore.h"
#include "shell/ProgramCallbacks.h"
#include "shell/ui/frmMain.h"
#include "tables/core/ReferenceTables.h"
#include "tests/support/RecordingSeams.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace talvo;

namespace {

constexpr int LongestName = 32767; // as long as an answer may be

enum class Names { Ordinary, OneWord, ShortWords };
const char* const NamesText[] = {"ordinary", "one word", "short words"};

// Distinct names, each `LongestName` characters long unless ordinary.
QString countermeasureName(const AssessmentState& tables, Names names, int i)
{
    if (names == Names::Ordinary)
        return tables.Countermeasures(i).Name;
    const QString word = names == Names::OneWord ? QStringLiteral("x") : QStringLiteral(" sheep");
    return (QStringLiteral("Countermeasure%1").arg(i + 1) + word.repeated(LongestName)).left(LongestName);
}

// A ranked and costed assessment, so that every tab and grid shows the names.
QByteArray evaluationFile(int count, Names names)
{
    AssessmentState tables;
    InitialiseReferenceTables(tables);
    EvaluationFileContent content;
    content.DepositionScenario = QStringLiteral(" 100 Cs137 / 2 Sr90 / 1 Pu241");
    content.AgricultureType = QStringLiteral("Dairy Production");
    content.NumberOfCountermeasures = count;
    content.MCDMDone = content.EconomicDone = true;
    for (int i = 0; i < count; ++i) {
        content.FinalCountermeasures.push_back(countermeasureName(tables, names, i));
        std::vector<Single>& row = content.Scores.emplace_back();
        for (int j = 0; j < content.NumberOfCriteria; ++j)
            row.push_back(static_cast<Single>(((i + j) % 7 - 3) / 3.0));
        content.FinalScores.push_back(FinalScoreRecord{static_cast<Single>(0.1 * (count - i)), Integer(i)});
        content.EconomicResults.push_back(EconomicResultRecord{Integer(i), 1000.0 * i, 500.0 * i});
    }
    content.Weights.assign(static_cast<std::size_t>(content.NumberOfCriteria), 5);
    content.IdealValues.assign(static_cast<std::size_t>(content.NumberOfCriteria), 1);
    content.PValue = 2;
    return EncodeEvaluationFile(content);
}

// The child: the program's windows over the file, step by step; prints the time of each step.
[[noreturn]] void runCase(const QString& folder)
{
    // The offscreen platform says what it cannot do for a window on every showing; anything else is shown.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    static int argc = 1;
    static char name[] = "long_name_benchmark";
    static char* argv[] = {name, nullptr};
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    SetSettingsFile(QDir(folder).filePath(QStringLiteral("settings.ini")));
    InitialiseReferenceTables(TheAssessment());
    TheAssessment().TempFolder = folder;
    TheCaseFileCallbacks() = ProgramCaseFileCallbacks();
    ConnectRankingWindows();
    test::RecordingMessageSeam messages;
    test::RecordingFileDialogSeam files;
    frmMain main;
    main.findChild<QTimer*>(QStringLiteral("Timer1"))->stop(); // no offer of help
    main.show();
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    QStringList steps;
    auto step = [&](const char* what) {
        QCoreApplication::processEvents();
        steps << QStringLiteral("%1 %2 s").arg(QLatin1String(what)).arg(timer.nsecsElapsed() / 1e9, 0, 'f', 2);
        timer.start();
    };
    timer.start();
    files.answerNext(QDir(folder).filePath(QStringLiteral("case.tlv")));
    main.mnuFileOpen_Click();
    step("open");
    auto* tabs = forms::frmTALVOfile->findChild<QTabWidget*>(QStringLiteral("SSTabResultsFile"));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        forms::frmTALVOfile->window()->grab();
    }
    step("tabs");
    main.mnuGraphScores_Click();
    if (QWidget* chart = forms::frmViewScores.existing())
        chart->grab();
    step("chart");
    const QString report = QDir(folder).filePath(QStringLiteral("report.txt"));
    QFile::remove(report); // an earlier run's: replacing it would ask first
    files.answerNext(report);
    main.mnuFileExportTXT_Click();
    step("report");
    const bool done = forms::frmTALVOfile.Visible() && QFile::exists(report) && messages.texts().isEmpty();
    const QString failed = QStringLiteral(" (FAILED: %1)").arg(messages.texts().join(QLatin1Char('|')));
    std::printf("    %s%s\n", qPrintable(steps.join(QStringLiteral(", "))), done ? "" : qPrintable(failed));
    std::fflush(stdout);
    std::_Exit(done ? 0 : 1);
}

struct Outcome
{
    bool finished = false;
    double wall = 0;
    long peakKiB = 0;
};

Outcome measure(const QString& folder, int limit)
{
    QElapsedTimer timer;
    timer.start();
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(static_cast<unsigned>(limit));
        runCase(folder);
    }
    int status = 0;
    rusage usage = {};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child)
        return {};
    const Outcome outcome{WIFEXITED(status) && WEXITSTATUS(status) == 0, timer.nsecsElapsed() / 1e9, usage.ru_maxrss};
    if (!outcome.finished)
        std::printf("stopped%s\n", WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM ? " at the time limit" : "");
    return outcome;
}

} // namespace

int main(int argc, char* argv[])
{
    const int limit = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir folder;
    bool withinBound = true;
    for (int count : {3, 19}) {
        Outcome ordinary;
        for (Names names : {Names::Ordinary, Names::OneWord, Names::ShortWords}) {
            const QString caseFolder = folder.filePath(QStringLiteral("%1-%2").arg(count).arg(int(names)));
            QFile file(QDir(caseFolder).filePath(QStringLiteral("case.tlv")));
            if (!folder.isValid() || !QDir().mkpath(caseFolder) || !file.open(QIODevice::WriteOnly) ||
                file.write(evaluationFile(count, names)) < 0 || !file.flush())
                return 2;
            std::printf("%d countermeasures, %s names:\n", count, NamesText[int(names)]);
            // The fastest of three runs: others' work on the machine only ever adds time.
            Outcome outcome = measure(caseFolder, limit);
            for (int run = 1; run < 3 && outcome.finished; ++run)
                if (const Outcome again = measure(caseFolder, limit); again.finished && again.wall < outcome.wall)
                    outcome = again;
            if (names == Names::Ordinary)
                ordinary = outcome;
            const double ratio = ordinary.wall > 0 ? outcome.wall / ordinary.wall : 0;
            std::printf("    in all %.2f s, peak %ld MiB, %.1f times the ordinary file\n", outcome.wall,
                        outcome.peakKiB / 1024, ratio);
            withinBound = withinBound && outcome.finished && ratio <= 5;
        }
    }
    std::printf("%s\n", withinBound ? "Each long-name file took at most 5 times the ordinary one."
                                    : "A long-name file took more than 5 times the ordinary one, or failed.");
    return withinBound ? 0 : 1;
}
