// The program's windows together: what one wizard leaves for the next save, and which commands wait for a wizard.
#include "casefile/core/EvaluationFile.h"
#include "casefile/ui/TextGrid.h"
#include "casefile/ui/frmEditScores.h"
#include "economics/core/EconomicSession.h"
#include "economics/ui/EconomicWindows.h"
#include "economics/ui/frmEconomic.h"
#include "mcdm/core/RankingWizardRules.h"
#include "mcdm/ui/RankingWindows.h"
#include "mcdm/ui/frmGetThresholds.h"
#include "mcdm/ui/frmMCDM.h"
#include "selection/core/SelectionTexts.h"
#include "selection/ui/SelectionWindows.h"
#include "shell/core/WindowHooks.h"
#include "shell/ui/frmMain.h"
#include "tests/casefile/CaseFileTestSupport.h"
#include "tests/selection/WizardTestSupport.h"
#include "tests/shell/ShellTestSupport.h"

#include <QFile>

namespace talvo::test {
namespace {

// Each test starts from a fresh main window that has opened both.tlv through its own File Open
// command, so every wizard here works over a case that already holds a ranking and costs.
class AssessmentJoints : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        // The selection wizard and the economic session are globals, so both are cleared before
        // the wizards are connected, the main window is made and the case is opened.
        forms::frmDepoAndAg.Unload();
        TheEconomicSession() = EconomicSession();
        ConnectSelectionWindows();
        ConnectRankingWindows();
        ConnectEconomicWindows();
        main_ = std::make_unique<frmMain>();
        open(TestDataPath(QStringLiteral("both.tlv"))); // ranked and costed, three countermeasures
    }
    void TearDown() override
    {
        // A test may leave the ranking or economic wizard open; they are unloaded before the base
        // teardown, and the main window goes last.
        forms::frmMCDM.Unload();
        forms::frmEconomic.Unload();
        WizardTest::TearDown();
        main_.reset();
    }
    // The path must be queued before the click, since the Open command asks its dialog at once and
    // takes the next queued answer.
    void open(const QString& path)
    {
        files_.answerNext(path);
        main_->mnuFileOpen_Click();
    }
    // Saves through Save As into the test's temp folder and returns the bytes written, or an empty
    // array when no file can be read there, so two calls compare whole files.
    QByteArray saveAs(const QString& name)
    {
        files_.answerNext(temp_.filePath(name));
        main_->mnuFileSaveAs_Click();
        QFile file(temp_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // To the final page of a pair that needs no countermeasure.
    void selectNothingNeeded()
    {
        main_->mnuRunSelectWizard_Click();
        chooseScenarioAndFarm(QStringLiteral(" 100 Cs137 / 2 Sr90 / 1 Pu241"), QStringLiteral("Sheep on Lowland Farm"));
    }
    // Reads the text property rather than a typed getter, so it serves any named widget in the
    // results window that has text.
    static QString shown(const char* name)
    {
        return forms::frmTALVOfile->findChild<QWidget*>(name)->property("text").toString();
    }

    // Each dialog takes the next queued path; a dialog asked with nothing queued counts as
    // cancelled, as the file tests rely on.
    RecordingFileDialogSeam files_;
    std::unique_ptr<frmMain> main_;
};

// Left by Cancel (0), by the close box (1), or by Cancel after a Finish that could not write (2).
class SelectionLeftUnfinished : public AssessmentJoints, public ::testing::WithParamInterface<int>
{
};

// The case is saved once before any wizard work and once after leaving the wizard, and the two
// files must match byte for byte, so an unfinished wizard leaves nothing in the assessment.
TEST_P(SelectionLeftUnfinished, TheNextSaveIsTheSaveBefore)
{
    const QByteArray before = saveAs(QStringLiteral("before.tlv"));
    if (GetParam() == 2) {
        selectNothingNeeded();
        // before.tlv was just written by saveAs, so this path names a regular file, and Finish
        // fails when it tries to write under it; the wizard then stays loaded for the Cancel
        // below.
        state().TempFolder = temp_.filePath(QStringLiteral("before.tlv")); // a file: no folder to write in
        press("CommandFinish");
        ASSERT_TRUE(forms::frmDepoAndAg.Loaded());
    } else { // every page changed
        main_->mnuRunSelectWizard_Click();
        chooseScenarioAndFarm(QStringLiteral("1000 Cs137 / 200 Sr90 / 10 Pu241"), QStringLiteral("Dairy Production"));
        clickItem("ListCountermeasures", items("ListCountermeasures").at(0));
        press("CommandNext");
        for (QLineEdit* box : wizard()->findChildren<QLineEdit*>())
            QTest::keyClicks(box, QStringLiteral("7"));
    }
    // Case 1 closes the window with its close box; cases 0 and 2 press Cancel, which for case 2
    // follows the failed Finish.
    GetParam() == 1 ? void(wizard()->close()) : press("CommandCancel");
    EXPECT_EQ(saveAs(QStringLiteral("after.tlv")), before);
}
// The values 0, 1 and 2 match the three ways named above the class.
INSTANTIATE_TEST_SUITE_P(CancelCloseAndFailedFinish, SelectionLeftUnfinished, ::testing::Values(0, 1, 2));

// both.tlv was ranked and costed, so a finished selection that needs no countermeasure must clear
// both flags in the saved file, empty the ranking and economic texts and hide the cost-benefit
// grid.
TEST_F(AssessmentJoints, FinishOfANewSelectionLeavesNoOldRankingOrCosts)
{
    selectNothingNeeded();
    press("CommandFinish");
    const auto content = ParseEvaluationFile(saveAs(QStringLiteral("new.tlv")), nullptr);
    EXPECT_FALSE(content->MCDMDone || content->EconomicDone);
    for (const char* name : {"RichTextBoxIdealPtResults", "LabelPUsed", "RichTextBoxEconomicInformation"})
        EXPECT_EQ(shown(name), QString()) << name;
    EXPECT_TRUE(forms::frmTALVOfile->findChild<TextGrid*>("MSFlexGridCostBenefit")->isHidden());
}

TEST_F(AssessmentJoints, CommandsWaitForTheOpenWizardAndComeBackAsTheyWere)
{
    // Gating marks each command and toolbar button number with + or -, as the strings below read;
    // the string taken here, with only the case open, is the one each wizard must give back.
    const QString caseOpen = Gating(*main_);
    main_->mnuRunSelectWizard_Click();
    clickItem("ListDeposition", QStringLiteral("Consider All Scenarios"));
    EXPECT_EQ(Gating(*main_),
              "New- Open- Close- Save- SaveAs- Export- Select+ MCDM- Econ- Graph- | 1- 2- 3- 5+ 6- 7- 9- 11+");
    // Activation runs the gating again while the selection wizard is still open.
    main_->MDIForm_Activate();
    main_->mnuRunSelectWizard_Click(); // to the front, nothing emptied or moved
    // MCDM is refused while the selection wizard is open: that wizard stays on its first page and
    // one message asks to finish it.
    main_->mnuRunMCDM_Click();
    EXPECT_EQ(page(), Page::FrameDeposition);
    EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("Finish or cancel the open wizard first.")});
    press("CommandCancel");
    main_->MDIForm_Activate(); // the focus comes back
    EXPECT_EQ(Gating(*main_), caseOpen);

    // With either the ranking or the economic wizard shown, Select is disabled and File Close
    // leaves the case window open; cancelling that wizard restores the gating the case had.
    for (const QString& name : {RankingWizardWindow, EconomicWizardWindow}) {
        ShowConnectedWindow(name);
        EXPECT_EQ(Gating(*main_),
                  "New- Open- Close- Save+ SaveAs+ Export+ Select- MCDM+ Econ+ Graph+ | 1- 2- 3+ 5- 6+ 7+ 9+ 11+");
        main_->mnuFileClose_Click();
        EXPECT_TRUE(main_->CaseWindowOpen());
        name == RankingWizardWindow ? forms::frmMCDM->CommandCancel_Click() : forms::frmEconomic->CommandCancel_Click();
        EXPECT_EQ(Gating(*main_), caseOpen);
    }
}

// The ranking wizard is taken past its p page with p 1, then a copy of both.tlv with p 0 is opened
// beneath it; the next steps must report the p range and leave the ranking undone.
TEST_F(AssessmentJoints, APOfZeroFromAFileOpenedUnderTheRankingWizardRanksNothing)
{
    ShowConnectedWindow(RankingWizardWindow);
    frmMCDM& ranking = *forms::frmMCDM;
    ranking.CommandNext_Click();
    ranking.CommandNext_Click(); // p 1 accepted
    auto content = ParseEvaluationFile(ReadTestData(QStringLiteral("both.tlv")), nullptr);
    content->PValue = 0;
    QFile file(temp_.filePath(QStringLiteral("p0.tlv")));
    // The encoded copy must be written with at least one byte, or the open below would test
    // nothing.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(EncodeEvaluationFile(*content)) > 0);
    file.close();
    ASSERT_TRUE(forms::frmTALVOfile->OpenTALVOfile(file.fileName()));
    ranking.CommandNext_Click();
    ranking.CommandNext_Click();
    EXPECT_EQ(messages_.texts(), QStringList{PValueRangeMessage});
    EXPECT_FALSE(state().MCDMDone);
}

// The state is made an arable case with two chosen countermeasures and Winter Wheat as the crop
// answer, costed, saved, closed and reopened; costing again must give the same pair.
TEST_F(AssessmentJoints, AReopenedArableAssessmentIsCostedThroughTheCropQuestion)
{
    AssessmentState& s = state();
    s.AgricultureType = QStringLiteral("Arable Production");
    s.FinalCountermeasures(0) = s.Countermeasures(54).Name;
    s.FinalCountermeasures(1) = s.Countermeasures(58).Name;
    s.NumberOfCountermeasures = 2;
    s.LimitationQuestions(33).AnswerText = QStringLiteral("Winter Wheat");
    // Costed through the wizard; the second time the answers come from the file, the crop from its question.
    const auto cost = [this](bool reopened) {
        ShowConnectedWindow(EconomicWizardWindow);
        frmEconomic& wizard = *forms::frmEconomic;
        wizard.CommandNext_Click();
        for (QLineEdit* box : wizard.findChildren<QLineEdit*>())
            QTest::keyClicks(box, reopened ? QString() : QStringLiteral("12"));
        QWidget* crop = wizard.findChild<QWidget*>(QStringLiteral("ctlExistCrop"));
        EXPECT_EQ(crop != nullptr, reopened);
        wizard.CommandNext_Click();
        if (crop && messages_.texts() == QStringList{QStringLiteral("You must select the crop before proceeding.")})
            crop->setProperty("Answer", 2); // "Winter Wheat"
        // At most five more Nexts, so a page that never reaches the final frame ends the loop
        // instead of hanging the test.
        for (int step = 0; step < 5 && wizard.CurrentFrame() != EconomicFrame::FrameFinal; ++step)
            wizard.CommandNext_Click();
        wizard.CommandFinish_Click();
        return std::pair(state().EconomicResults(0).Benefit, state().EconomicResults(1).Cost);
    };
    const auto before = cost(false);
    saveAs(QStringLiteral("arable.tlv"));
    main_->mnuFileClose_Click();
    open(temp_.filePath(QStringLiteral("arable.tlv")));
    EXPECT_EQ(cost(true), before);
    // A zero benefit would let the equality above hold with nothing costed.
    EXPECT_NE(before.first, 0);
}

// Enter presses the focused push button of each window that has them; elsewhere the control's own rule holds.
TEST_F(AssessmentJoints, EnterPressesTheFocusedButtonAndNoOther)
{
    // Each key goes to the named child of an active window with the focus on it; a failed ASSERT
    // returns from this lambda only, and the test goes on.
    const auto enter = [](QWidget* window, const char* name, bool keypad = false) {
        auto* target = window->findChild<QWidget*>(name);
        ASSERT_NE(target, nullptr) << name;
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
        target->setFocus();
        QTest::keyClick(target, keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    };
    main_->mnuRunSelectWizard_Click();
    clickItem("ListDeposition", ScenarioLow);
    // With a scenario clicked, Enter in the scenario list moves the wizard on to the agriculture
    // page.
    enter(wizard(), "ListDeposition");
    EXPECT_EQ(page(), Page::FrameAgriculture);
    EXPECT_TRUE(wizard()->testAttribute(Qt::WA_KeyboardFocusChange)) << "the style draws where the focus went";
    enter(wizard(), "CommandBack", true);
    EXPECT_EQ(page(), Page::FrameDeposition);
    enter(wizard(), "CommandCancel");

    ShowConnectedWindow(RankingWizardWindow);
    enter(&*forms::frmMCDM, "CommandNext", true);
    forms::frmMCDM->findChild<QLineEdit*>("TextPValue")->clear();
    // With the p box emptied, Enter in it leaves the wizard on the p page and the box holds 1
    // again.
    enter(&*forms::frmMCDM, "TextPValue");
    EXPECT_EQ(forms::frmMCDM->findChild<QLineEdit*>("TextPValue")->text(), QStringLiteral("1"));
    EXPECT_EQ(forms::frmMCDM->CurrentPage(), frmMCDM::Page::FramePValue);
    enter(&*forms::frmMCDM, "CommandCancel");

    ShowConnectedWindow(EconomicWizardWindow);
    enter(&*forms::frmEconomic, "CommandNext");
    enter(&*forms::frmEconomic, "TextAnswer"); // the key filter lets Enter through, and the question keeps it
    EXPECT_EQ(forms::frmEconomic->CurrentFrame(), EconomicFrame::FrameEcQuestions1);
    enter(&*forms::frmEconomic, "CommandCancel");

    // A double click on a score cell opens the score editor; Accept with nothing chosen gives
    // exactly one message.
    emit forms::frmTALVOfile->findChild<TextGrid*>("MSFlexGridCountermeasureScores")->cellDoubleClicked(1, 1);
    enter(&*forms::frmEditScores, "CommandAccept");
    EXPECT_EQ(messages_.texts().size(), 1) << "nothing chosen";
    enter(&*forms::frmEditScores, "CommandCancel");
    forms::frmGetThresholds.Show();
    enter(&*forms::frmGetThresholds, "CommandOK");
    // Every window the test opened must be unloaded by the last key it got.
    for (bool loaded : {forms::frmDepoAndAg.Loaded(), forms::frmMCDM.Loaded(), forms::frmEconomic.Loaded(),
                        forms::frmEditScores.Loaded(), forms::frmGetThresholds.Loaded()})
        EXPECT_FALSE(loaded);
}

} // namespace
} // namespace talvo::test
