// The program's windows together: what one wizard leaves for the next save, and which commands wait for a wizard.
#include "casefile/core/EvaluationFile.h"
#include "casefile/ui/TextGrid.h"
#include "casefile/ui/frmEditScores.h"
#include "economics/core/EconomicSession.h"
#include "economics/ui/EconomicWindows.h"
#include "economics/ui/frmEconomic.h"
#include "mcdm/core/RankingSession.h"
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

#include <QComboBox>
#include <QFile>
#include <QSlider>

namespace talvo::test {
namespace {

class AssessmentJoints : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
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
        forms::frmMCDM.Unload();
        forms::frmEconomic.Unload();
        WizardTest::TearDown();
        main_.reset();
    }
    void open(const QString& path)
    {
        files_.answerNext(path);
        main_->mnuFileOpen_Click();
    }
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
    static QString shown(const char* name)
    {
        return forms::frmTALVOfile->findChild<QWidget*>(name)->property("text").toString();
    }

    RecordingFileDialogSeam files_;
    std::unique_ptr<frmMain> main_;
};

// Left by Cancel (0), by the close box (1), or by Cancel after a Finish that could not write (2).
class SelectionLeftUnfinished : public AssessmentJoints, public ::testing::WithParamInterface<int>
{
};

TEST_P(SelectionLeftUnfinished, TheNextSaveIsTheSaveBefore)
{
    const QByteArray before = saveAs(QStringLiteral("before.tlv"));
    if (GetParam() == 2) {
        selectNothingNeeded();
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
    GetParam() == 1 ? void(wizard()->close()) : press("CommandCancel");
    EXPECT_EQ(saveAs(QStringLiteral("after.tlv")), before);
}
INSTANTIATE_TEST_SUITE_P(CancelCloseAndFailedFinish, SelectionLeftUnfinished, ::testing::Values(0, 1, 2));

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
    const QString caseOpen = Gating(*main_);
    main_->mnuRunSelectWizard_Click();
    clickItem("ListDeposition", QStringLiteral("Consider All Scenarios"));
    EXPECT_EQ(Gating(*main_),
              "New- Open- Close- Save- SaveAs- Export- Select+ MCDM- Econ- Graph- | 1- 2- 3- 5+ 6- 7- 9- 11+");
    main_->MDIForm_Activate();
    main_->mnuRunSelectWizard_Click(); // to the front, nothing emptied or moved
    main_->mnuRunMCDM_Click();
    EXPECT_EQ(page(), Page::FrameDeposition);
    EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("Finish or cancel the open wizard first.")});
    press("CommandCancel");
    main_->MDIForm_Activate(); // the focus comes back
    EXPECT_EQ(Gating(*main_), caseOpen);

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

TEST_F(AssessmentJoints, APOfZeroFromAFileOpenedUnderTheRankingWizardRanksNothing)
{
    ShowConnectedWindow(RankingWizardWindow);
    frmMCDM& ranking = *forms::frmMCDM;
    ranking.CommandNext_Click();
    ranking.CommandNext_Click(); // p 1 accepted
    auto content = ParseEvaluationFile(ReadTestData(QStringLiteral("both.tlv")), nullptr);
    content->PValue = 0;
    QFile file(temp_.filePath(QStringLiteral("p0.tlv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(EncodeEvaluationFile(*content)) > 0);
    file.close();
    ASSERT_TRUE(forms::frmTALVOfile->OpenTALVOfile(file.fileName()));
    ranking.CommandNext_Click();
    ranking.CommandNext_Click();
    EXPECT_EQ(messages_.texts(), QStringList{PValueRangeMessage});
    EXPECT_FALSE(state().MCDMDone);
}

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
    EXPECT_NE(before.first, 0);
}

// Enter presses the focused push button of each window that has them, and elsewhere keeps to the control's own rule.
TEST_F(AssessmentJoints, EnterPressesTheFocusedButtonAndNoOther)
{
    const auto enter = [](QWidget* target, bool keypad = false) {
        ASSERT_NE(target, nullptr);
        target->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([target] { return QApplication::activeWindow() == target->window(); }));
        target->setFocus();
        QTest::keyClick(target, keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    };
    const auto in = [](QWidget& window, const char* name) { return window.findChild<QWidget*>(name); };

    main_->mnuRunSelectWizard_Click();
    clickItem("ListDeposition", ScenarioLow);
    EXPECT_FALSE(wizard()->testAttribute(Qt::WA_KeyboardFocusChange));
    enter(list("ListDeposition"));
    EXPECT_EQ(page(), Page::FrameAgriculture);
    EXPECT_TRUE(wizard()->testAttribute(Qt::WA_KeyboardFocusChange)) << "the style draws where the focus went";
    enter(button("CommandBack"), true);
    EXPECT_EQ(page(), Page::FrameDeposition);
    enter(button("CommandNext"));
    clickItem("ListAgricultureType", FarmSheepLowland);
    enter(list("ListAgricultureType"));
    EXPECT_EQ(page(), Page::FrameFinalCounterm);
    enter(button("CommandCancel"));
    EXPECT_FALSE(forms::frmDepoAndAg.Loaded());

    ShowConnectedWindow(RankingWizardWindow);
    frmMCDM& ranking = *forms::frmMCDM;
    enter(in(ranking, "CommandNext"), true);
    auto* p = static_cast<QLineEdit*>(in(ranking, "TextPValue"));
    p->clear();
    enter(p);
    EXPECT_EQ(p->text(), QStringLiteral("1"));
    EXPECT_EQ(ranking.CurrentPage(), frmMCDM::Page::FramePValue);
    enter(p);
    auto* ideal = static_cast<QComboBox*>(in(ranking, "ComboCriteria0"));
    ideal->setCurrentIndex(3);
    enter(ideal);
    EXPECT_EQ(ranking.CurrentPage(), frmMCDM::Page::FrameObjectives);
    enter(in(ranking, "CommandResetObjectives"));
    EXPECT_EQ(ideal->currentIndex(), 6);
    enter(in(ranking, "CommandBack"));
    EXPECT_EQ(ranking.CurrentPage(), frmMCDM::Page::FramePValue);
    for (const char* step : {"TextPValue", "CommandNext", "CommandNext", "CommandFinish"})
        enter(in(ranking, step));
    EXPECT_FALSE(forms::frmMCDM.Loaded());

    ShowConnectedWindow(EconomicWizardWindow);
    frmEconomic& costs = *forms::frmEconomic;
    enter(in(costs, "CommandNext"));
    EXPECT_EQ(costs.CurrentFrame(), EconomicFrame::FrameEcQuestions1);
    const QList<QLineEdit*> answers = costs.findChildren<QLineEdit*>();
    EXPECT_FALSE(answers.isEmpty());
    for (QLineEdit* answer : answers)
        enter(answer); // the key filter lets Enter through, and the question keeps it
    EXPECT_EQ(costs.CurrentFrame(), EconomicFrame::FrameEcQuestions1);
    enter(in(costs, "CommandCancel"));
    EXPECT_FALSE(forms::frmEconomic.Loaded());

    messages_.clear(); // the ranking's, as the results window is not shown
    emit forms::frmTALVOfile->findChild<TextGrid*>("MSFlexGridCountermeasureScores")->cellDoubleClicked(1, 1);
    enter(in(*forms::frmEditScores, "ComboScores"));
    EXPECT_TRUE(messages_.texts().isEmpty());
    enter(in(*forms::frmEditScores, "CommandAccept"), true);
    EXPECT_EQ(messages_.texts().size(), 1) << "nothing chosen";
    enter(in(*forms::frmEditScores, "CommandCancel"));
    EXPECT_FALSE(forms::frmEditScores.Loaded());

    forms::frmGetThresholds.Show();
    static_cast<QSlider*>(in(*forms::frmGetThresholds, "SliderConcordance"))->setValue(10);
    enter(in(*forms::frmGetThresholds, "SliderConcordance"));
    enter(in(*forms::frmGetThresholds, "CommandOK"));
    EXPECT_FALSE(forms::frmGetThresholds.Loaded());
    EXPECT_EQ(TheRankingSession().Thresholds.ConcordanceLevel, 0.5F);
}

} // namespace
} // namespace talvo::test
