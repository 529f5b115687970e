/*
 * A small fixed-size dialog for choosing a new score word and handing it to the results window.
 * The combo box is filled from ScoreWordsForLists and starts with nothing selected, so Accept
 * refuses to go on until the user picks a word. Accept passes the word to
 * frmTALVOfile::WriteNewScore, which decides which grid cell it lands in. Both buttons close the
 * dialog through its form handle.
 */
#include "casefile/ui/frmEditScores.h"

#include "casefile/ui/frmTALVOfile.h"

#include "platform/core/Seams.h"
#include "platform/core/Twips.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WizardPages.h"
#include "tables/core/ScoreScale.h"

#include <QComboBox>
#include <QPushButton>

namespace talvo {
namespace {

// Converts a rectangle given in twips to pixels, one value at a time.
QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

} // namespace

frmEditScores::frmEditScores(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmEditScores"));
    setWindowTitle(QStringLiteral("Edit Scores"));
    // The dialog cannot be resized; it is 3015 by 1095 twips.
    setFixedSize(TwipsToPixels(3015), TwipsToPixels(1095));
    ShowNoMaximiseButton(*this);

    ComboScores = new QComboBox(this);
    ComboScores->setObjectName(QStringLiteral("ComboScores"));
    ComboScores->addItems(ScoreWordsForLists());
    // Index -1 leaves no current item, so currentText() stays empty until the user chooses a word,
    // and CommandAccept_Click relies on that.
    ComboScores->setCurrentIndex(-1);
    ComboScores->setGeometry(twipsRect(120, 120, 2775, 315));

    CommandAccept = new QPushButton(QStringLiteral("&Accept"), this);
    CommandAccept->setObjectName(QStringLiteral("CommandAccept"));
    CommandAccept->setGeometry(twipsRect(120, 600, 1335, 375));
    CommandCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    CommandCancel->setGeometry(twipsRect(1560, 600, 1335, 375));
    EnterPressesFocusedButton(*this);

    connect(CommandAccept, &QPushButton::clicked, this, &frmEditScores::CommandAccept_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &frmEditScores::CommandCancel_Click);
}

void frmEditScores::CommandAccept_Click()
{
    const QString choice = ComboScores->currentText();
    // Empty text means no word was picked; the dialog stays open so the user can choose one.
    if (choice.isEmpty()) {
        MsgBox(QStringLiteral("Please Select a new relationship before pushing the accept button."));
        return;
    }
    // The results window may have been closed while the editor was open; then there is no cell to write.
    if (frmTALVOfile* results = forms::frmTALVOfile.existing())
        results->WriteNewScore(choice);
    // The dialog is unloaded whether or not a results window was there to take the score.
    forms::frmEditScores.Unload();
}

void frmEditScores::CommandCancel_Click()
{
    forms::frmEditScores.Unload();
}

} // namespace talvo
