/*
 * Implements the results window: saving and opening evaluation files, filling its texts and grids
 * from the single assessment, exporting a text report and routing score edits. Saving runs
 * ContentFromState, then EncodeEvaluationFile, then a size check, then SaveWholeFile. Opening runs
 * a handle, a bounded read, fstat for the modification time, LooksLikeEvaluationFile,
 * ParseEvaluationFile and finally ApplyEvaluationFile; showUpdate copies the ResultsWindowUpdate
 * it returns into the controls. editRow_ and editCol_ carry state from a double-click on the score
 * grid to the later WriteNewScore call made by the non-modal score editor.
 */
#include "casefile/ui/frmTALVOfile.h"

#include "casefile/core/EvaluationFileApply.h"
#include "casefile/core/ResultsGrids.h"
#include "casefile/core/TextReport.h"
#include "casefile/ui/ResultsTextBox.h"
#include "casefile/ui/TextGrid.h"
#include "casefile/ui/frmEditScores.h"

#include "platform/core/RegularFile.h"
#include "platform/core/Seams.h"
#include "platform/core/ShownName.h"
#include "platform/core/Twips.h"
#include "platform/core/WholeFile.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/core/ScoreScale.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>

#include <cerrno>

#include <sys/stat.h>

namespace talvo {

frmTALVOfile::frmTALVOfile(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTALVOfile"));
    buildControls();
    // The window starts at LoadWidth by LoadHeight twips, and applySizes is called with both flags
    // set only after that resize.
    resize(TwipsToPixels(LoadWidth), TwipsToPixels(LoadHeight));
    applySizes(true, true);
}

bool frmTALVOfile::SaveTALVOfile(const QString& FileName)
{
    return saveFile(FileName, SaveRole::UserFile, nullptr);
}

bool frmTALVOfile::SaveWorkingFile(const QString& FileName, FileDescriptor* written)
{
    return saveFile(FileName, SaveRole::WorkingFile, written);
}

// Shared by both save entry points, which differ only in the role and written they pass through to
// SaveWholeFile. Both kinds of failure end in one reportFailure call with their reason: content
// that cannot be built, or encoded bytes over MaxFileSize.
bool frmTALVOfile::saveFile(const QString& FileName, SaveRole role, FileDescriptor* written)
{
    EvaluationFileContent content;
    QString error;
    QByteArray bytes;
    if (ContentFromState(TheAssessment(), content, &error)) {
        bytes = EncodeEvaluationFile(content);
        // The limit is checked on the encoded bytes before SaveWholeFile is called, so nothing is
        // written for an oversized assessment.
        if (bytes.size() <= EvaluationFileContent::MaxFileSize)
            return SaveWholeFile(FileName, bytes, EvaluationFileKind, role, written);
        // The shift gives whole MiB; for example, a limit of 16777216 bytes would read as 16.
        error = QStringLiteral("It would be larger than %1 MiB, the most an evaluation file may hold.")
                    .arg(EvaluationFileContent::MaxFileSize >> 20);
    }
    // Reached with ContentFromState's own error, or with the size message set just above.
    reportFailure(CouldNotBeWrittenText(EvaluationFileKind, FileName), error);
    return false;
}

bool frmTALVOfile::OpenTALVOfile(const QString& FileName)
{
    return openFile(FileName, OpenPurpose::UserOpen);
}

bool frmTALVOfile::ReadBackWorkingFile(const QString& FileName, FileDescriptor written)
{
    return openFile(FileName, OpenPurpose::WorkingFileReadBack, std::move(written));
}

// A file opened by name, or the handle of a working file just written.
bool frmTALVOfile::openFile(const QString& FileName, OpenPurpose purpose, FileDescriptor written)
{
    QFile file(FileName);
    QString reason;
    // The same bound is used both when adopting the file and when reading it.
    constexpr qint64 bound = EvaluationFileContent::MaxFileSize;
    bool opened = false;
    // A descriptor passed in from SaveWorkingFile is read directly. DontCloseHandle leaves closing
    // it to written rather than to file.
    if (written.valid())
        opened = file.open(written.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle);
    else if (FileDescriptor fd = OpenToRead(FileName, &reason); fd.valid())
        opened = AdoptRegularFile(file, fd.release(), &reason, bound, EvaluationFileKind);
    if (!opened) {
        reportFailure(QStringLiteral("The evaluation file \"%1\" could not be opened.").arg(ShownName(FileName)),
                      reason.isEmpty() ? file.errorString() : reason);
        return false;
    }
    // Never more than the bound: a file that grew since it was opened would otherwise be read whole.
    const std::optional<QByteArray> read = ReadAtMost(file, bound, EvaluationFileKind, &reason);
    struct stat info
    {
    };
    // fstat uses the same handle that was read, so the time belongs to the bytes actually read.
    if (!read || ::fstat(file.handle(), &info) != 0) {
        reportFailure(QStringLiteral("The evaluation file \"%1\" could not be read.").arg(ShownName(FileName)),
                      read ? qt_error_string(errno) : reason);
        return false;
    }
    const QByteArray& bytes = *read;
    // From the handle: the name may lead elsewhere by now.
    const QDateTime modified =
        QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000);
    // Everything needed from the file is now in bytes and modified, so the handle is closed before
    // checking and parsing.
    file.close();

    // This test runs before parsing, so a file of another kind gets its own message rather than a
    // parse error.
    if (!LooksLikeEvaluationFile(bytes)) {
        reportFailure(NotAnEvaluationFileText(FileName));
        return false;
    }
    // Checked whole before anything changes, so a bad file leaves the assessment and this window as they were.
    QString error;
    const auto content = ParseEvaluationFile(bytes, &error);
    if (!content) {
        reportFailure(QStringLiteral("The evaluation file \"%1\" could not be read.").arg(ShownName(FileName)), error);
        return false;
    }
    // This is the only step that changes the assessment. purpose is passed on so a user open and a
    // working-file read-back can differ in what they keep.
    showUpdate(ApplyEvaluationFile(*content, TheAssessment(), TheCaseFileCallbacks(), purpose, modified));
    return true;
}

// The always-present texts are set unconditionally. Optional fields and the two grid flags act
// only when the update carries them, so an absent field leaves the window's current text in place.
void frmTALVOfile::showUpdate(const ResultsWindowUpdate& update)
{
    RichTextBoxAssessmentCriteria->setText(update.AssessmentCriteria);
    LabelLastModified->setText(update.LastModified);
    LabelDepositionSelectedName->setText(update.DepositionSelectedName);
    LabelFarmTypeSelectedName->setText(update.FarmTypeSelectedName);
    RichTextBoxCountermeasureList->setText(update.CountermeasureList);
    if (update.FillScoreGrid)
        FillScoreGrid();
    RichTextBoxLimitationsInformation->setText(update.LimitationsInformation);
    if (update.CriteriaWeights)
        RichTextBoxCriteriaWeights->setText(*update.CriteriaWeights);
    if (update.IdealPtResults)
        RichTextBoxIdealPtResults->setText(*update.IdealPtResults);
    if (update.IdealPtIdeals)
        RichTextBoxIdealPtIdeals->setText(*update.IdealPtIdeals);
    if (update.PUsed)
        LabelPUsed->setText(*update.PUsed);
    if (update.FillCostBenefitGrid)
        FillCostBenefitGrid();
    if (update.EconomicInformation)
        RichTextBoxEconomicInformation->setText(*update.EconomicInformation);
}

// Made visible and enabled, then filled from the assessment as it is now, which includes any
// scores already edited.
void frmTALVOfile::FillScoreGrid()
{
    MSFlexGridCountermeasureScores->setVisible(true);
    MSFlexGridCountermeasureScores->setEnabled(true);
    MSFlexGridCountermeasureScores->showContent(ScoreGridContent(TheAssessment()));
}

void frmTALVOfile::FillCostBenefitGrid()
{
    MSFlexGridCostBenefit->setVisible(true);
    MSFlexGridCostBenefit->setEnabled(true);
    MSFlexGridCostBenefit->showContent(CostBenefitGridContent(TheAssessment()));
}

// Only visibility and enabled state change; the grid's content is left as it was.
void frmTALVOfile::HideCostBenefitGrid()
{
    MSFlexGridCostBenefit->setVisible(false);
    MSFlexGridCostBenefit->setEnabled(false);
}

// The five texts are read back from the boxes, so the report holds whatever the window currently
// shows, including texts the wizards set.
bool frmTALVOfile::ExportTALVOfileAsText(const QString& FileName)
{
    ReportWindowTexts texts;
    texts.CountermeasureList = RichTextBoxCountermeasureList->text();
    texts.IdealPtIdeals = RichTextBoxIdealPtIdeals->text();
    texts.CriteriaWeights = RichTextBoxCriteriaWeights->text();
    texts.IdealPtResults = RichTextBoxIdealPtResults->text();
    texts.LimitationsInformation = RichTextBoxLimitationsInformation->text();
    const QString report = BuildTextReport(TheAssessment(), texts, TheCaseFileCallbacks());
    return SaveWholeFile(FileName, EncodeTextReport(report), TextReportKind);
}

void frmTALVOfile::MSFlexGridCountermeasureScores_DblClick(int row, int col)
{
    // A header cell is not remembered: an editor already open must still write to the score cell it was
    // opened on, not lose the user's choice to a header.
    if (row < 1 || col < 1)
        return;
    editRow_ = row;
    editCol_ = col;
    // The editor is placed over the main window and shown without blocking; its choice comes back
    // later through WriteNewScore.
    PlaceOverMainWindow(forms::frmEditScores.get());
    forms::frmEditScores.Show();
}

void frmTALVOfile::WriteNewScore(const QString& NewScoreString)
{
    // The editor is not modal: the grid may have been refilled since, so the cell must still be a score cell.
    AssessmentState& state = TheAssessment();
    const int r = editRow_;
    const int k = editCol_;
    // The check covers both the grid's current size and the assessment's counts. With 0, 0 (no
    // cell clicked yet) it returns at once.
    if (r < 1 || k < 1 || r >= MSFlexGridCountermeasureScores->rows() || k >= MSFlexGridCountermeasureScores->cols() ||
        k > state.NumberOfCountermeasures || r > state.NumberOfCriteria)
        return;
    // Columns are countermeasures and rows are criteria, both offset by the header. For example,
    // cell row 2, column 3 sets ScoreMatrix(2, 1). The number goes into the matrix and the word
    // into the cell.
    state.ScoreMatrix(k - 1, r - 1) = ConvertScoreNametoNum(NewScoreString);
    MSFlexGridCountermeasureScores->setCellText(r, k, NewScoreString);
}

// The setters below each replace the whole text of one control.
void frmTALVOfile::SetLimitationsInformationText(const QString& text)
{
    RichTextBoxLimitationsInformation->setText(text);
}
void frmTALVOfile::SetEconomicInformationText(const QString& text)
{
    RichTextBoxEconomicInformation->setText(text);
}
void frmTALVOfile::SetCriteriaWeightsText(const QString& text)
{
    RichTextBoxCriteriaWeights->setText(text);
}
void frmTALVOfile::SetIdealPtIdealsText(const QString& text)
{
    RichTextBoxIdealPtIdeals->setText(text);
}
void frmTALVOfile::SetIdealPtResultsText(const QString& text)
{
    RichTextBoxIdealPtResults->setText(text);
}
void frmTALVOfile::SetPUsedCaption(const QString& caption)
{
    LabelPUsed->setText(caption);
}

} // namespace talvo
