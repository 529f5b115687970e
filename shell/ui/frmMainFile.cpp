// The File menu of the main window.
#include "shell/ui/frmMain.h"

#include "casefile/ui/frmTALVOfile.h"
#include "platform/core/Seams.h"
#include "platform/core/TempFolder.h"
#include "platform/core/Twips.h"
#include "tables/core/AssessmentState.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>

namespace talvo {
namespace {

// Placed in the assessment's temp folder; Save treats a path equal to this as not yet chosen.
const QString DefaultCaseFileName = QStringLiteral("Talvo_Evaluation.tlv");
const QString TalvoFilter = QStringLiteral("TALVO Files (*.tlv)");
const QString TextFilter = QStringLiteral("Text Files (*.txt)");

} // namespace

QString frmMain::defaultCaseFilePath() const
{
    return JoinPath(TheAssessment().TempFolder, DefaultCaseFileName);
}

// Fitted after Show, so the frame exists and is visible before its geometry is set.
void frmMain::showResultsWindow()
{
    forms::frmTALVOfile.Show();
    fitResultsWindow();
}

// The results window fills the working area of the main window, but never gets smaller than it opens: the area's
// scroll bars then reach the rest of it.
void frmMain::fitResultsWindow()
{
    // Nothing to fit when the results window does not exist or is not inside a sub-window frame.
    const frmTALVOfile* window = forms::frmTALVOfile.existing();
    auto* frame = window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
    if (!frame)
        return;
    // Grown by the frame margins so the contents, not the frame, get at least the opening size;
    // set even when maximised, so it holds once restored.
    const QSize least(TwipsToPixels(frmTALVOfile::LoadWidth), TwipsToPixels(frmTALVOfile::LoadHeight));
    frame->setMinimumSize(least.grownBy(frame->contentsMargins()));
    if (frame->isMaximized() || frame->isMinimized())
        return;
    // At the top left of what the scroll bars reach, wherever they stand.
    const QPoint origin(-mdiArea_->horizontalScrollBar()->value(), -mdiArea_->verticalScrollBar()->value());
    // E.g. a 600 by 400 viewport and an 800 by 300 minimum give 800 by 400, and the horizontal
    // scroll bar reaches the rest.
    frame->setGeometry(QRect(origin, mdiArea_->viewport()->size().expandedTo(frame->minimumSize())));
}

void frmMain::mnuFileNew_Click()
{
    if (refusedUnderWizard(mnuFileNew))
        return;
    // The no-suitable and none-needed flags are cleared so the new evaluation starts without them;
    // MCDM, Economic and their buttons are left as they were.
    AssessmentState& s = TheAssessment();
    showResultsWindow();
    caseWindowOpen_ = true;
    s.NoSuitableCountermeasures.IsSet = false;
    s.NoCountermeasuresNeeded.IsSet = false;
    s.CaseFilePath = defaultCaseFilePath();
    showCaseFilePath();

    setCommandEnabled(mnuRunSelectWizard, true);
    setCommandEnabled(mnuFileOpen, false);
    setCommandEnabled(mnuFileNew, false);
    setButtonEnabled(1, false);
    setButtonEnabled(2, false);
    setCommandEnabled(mnuFileClose, true);
    setCommandEnabled(mnuFileSave, true);
    setButtonEnabled(3, true);
    setButtonEnabled(5, true);
    setCommandEnabled(mnuFileSaveAs, true);
    setCommandEnabled(mnuFileExport->menuAction(), true);
}

void frmMain::mnuFileOpen_Click()
{
    if (refusedUnderWizard(mnuFileOpen))
        return;
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.title = QStringLiteral("Open");
    request.filter = TalvoFilter;
    // No value, or an empty name, means the dialog was cancelled: nothing changes.
    const std::optional<QString> chosen = AskFileName(request);
    if (!chosen || chosen->isEmpty())
        return;

    // The path, the window and the menus change only once the file has been read: a failed read leaves
    // everything as it was.
    AssessmentState& s = TheAssessment();
    // Open creates the results window through get() if needed; on failure it is unloaded only when
    // this call created it.
    const bool windowWasLoaded = forms::frmTALVOfile.Loaded();
    const bool noSuitableWasSet = s.NoSuitableCountermeasures.IsSet;
    const bool noneNeededWasSet = s.NoCountermeasuresNeeded.IsSet;
    // Cleared before reading, so after a successful read they hold only what the file sets.
    s.NoSuitableCountermeasures.IsSet = false;
    s.NoCountermeasuresNeeded.IsSet = false;
    if (!CaseFile.Open(forms::frmTALVOfile.get(), *chosen)) {
        s.NoSuitableCountermeasures.IsSet = noSuitableWasSet;
        s.NoCountermeasuresNeeded.IsSet = noneNeededWasSet;
        if (!windowWasLoaded)
            forms::frmTALVOfile.Unload();
        return;
    }
    s.CaseFilePath = *chosen;
    showResultsWindow();
    caseWindowOpen_ = true;

    showCaseFilePath();
    setCommandEnabled(mnuRunSelectWizard, true);
    // As in MDIForm_Activate, except that button 9 is enabled whatever the scenario and nothing is
    // disabled: e.g. three countermeasures under Consider All Scenarios enable MCDM and buttons 6
    // and 9, leaving Economic and button 7 as they were.
    if (s.NumberOfCountermeasures > 1) {
        setCommandEnabled(mnuRunMCDM, true);
        setButtonEnabled(6, true);
    }
    if (s.NumberOfCountermeasures >= 1 && !s.NoSuitableCountermeasures.IsSet && !s.NoCountermeasuresNeeded.IsSet) {
        if (s.DepositionScenario != ConsiderAllScenarios) {
            setCommandEnabled(mnuRunEconomic, true);
            setButtonEnabled(7, true);
        }
        setButtonEnabled(9, true);
    }
    setCommandEnabled(mnuFileOpen, false);
    setButtonEnabled(1, false);
    setCommandEnabled(mnuFileNew, false);
    setButtonEnabled(2, false);
    setCommandEnabled(mnuFileClose, true);
    setCommandEnabled(mnuFileSave, true);
    setButtonEnabled(3, true);
    setCommandEnabled(mnuFileSaveAs, true);
    setCommandEnabled(mnuFileExport->menuAction(), true);
    setCommandEnabled(mnuGraphScores, true);
    setCommandEnabled(mnuRunSelectWizard, true);
    setButtonEnabled(5, true);
}

void frmMain::mnuFileClose_Click()
{
    if (refusedUnderWizard(mnuFileClose))
        return;
    // Cleared before unloading, so resize handling stops fitting the results window.
    caseWindowOpen_ = false;
    forms::frmTALVOfile.Unload();

    setCommandEnabled(mnuRunSelectWizard, false);
    setCommandEnabled(mnuRunMCDM, false);
    setCommandEnabled(mnuRunEconomic, false);
    setCommandEnabled(mnuFileNew, true);
    setButtonEnabled(1, true);
    setCommandEnabled(mnuFileOpen, true);
    setButtonEnabled(2, true);
    setCommandEnabled(mnuFileClose, false);
    setCommandEnabled(mnuFileSave, false);
    // Save, selection, ranking, costing and graph buttons together; the separators are skipped.
    for (int i : {3, 5, 6, 7, 9})
        setButtonEnabled(i, false);
    setCommandEnabled(mnuFileSaveAs, false);
    setCommandEnabled(mnuFileExport->menuAction(), false);
    setCommandEnabled(mnuGraphScores, false);
}

void frmMain::mnuFileSave_Click()
{
    if (refusedUnderWizard(mnuFileSave))
        return;
    AssessmentState& s = TheAssessment();
    // The default path is a working name only: the user chooses where the file really goes.
    if (s.CaseFilePath == defaultCaseFilePath()) {
        mnuFileSaveAs_Click();
        return;
    }
    // The procedure reports its own failure; the result is not needed here since the path does not
    // change.
    CaseFile.Save(forms::frmTALVOfile.get(), s.CaseFilePath);
}

void frmMain::mnuFileSaveAs_Click()
{
    if (refusedUnderWizard(mnuFileSaveAs))
        return;
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = QStringLiteral("Save As");
    request.filter = TalvoFilter;
    request.extension = QStringLiteral("tlv");
    const std::optional<QString> chosen = AskFileName(request);
    if (!chosen || chosen->isEmpty())
        return;
    // The assessment takes the new name only once it is really stored under it.
    if (CaseFile.Save(forms::frmTALVOfile.get(), *chosen))
        TheAssessment().CaseFilePath = *chosen;
}

void frmMain::mnuFileExportTXT_Click()
{
    // Checks the submenu's action, the one the enable rules record, not the text entry itself.
    if (refusedUnderWizard(mnuFileExport->menuAction()))
        return;
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.title = QStringLiteral("Export File As");
    request.filter = TextFilter;
    request.extension = QStringLiteral("txt");
    const std::optional<QString> chosen = AskFileName(request);
    if (!chosen || chosen->isEmpty())
        return;
    CaseFile.Export(forms::frmTALVOfile.get(), *chosen);
}

void frmMain::mnuFileExit_Click()
{
    // Goes through closeEvent, which saves the place and ends the program.
    close();
}

} // namespace talvo
