/*
 * Drives the selection wizard form `forms::frmDepoAndAg` through its pages with simulated clicks,
 * keys and button presses. After each step it checks the stored choices, label texts, list
 * contents, button states and the message boxes raised. The tests use the `WizardTest` fixture's
 * helpers (`page`, `state`, `clickItem`, `press`, `runTo`, `choose`, `type`, `messages_`), which
 * act on the live wizard and the shared assessment state. The fixture's recorder answers the boxes
 * and keeps their texts. A frame-listing helper and a message-seam wrapper let a test see which
 * page stands behind each box. Later tests cover Finish writing `tmp.txt` into
 * `state().TempFolder` and filling the results window, Cancel and the close box restoring the
 * assessment, and opening the wizard through its window connection.
 */
#include "casefile/ui/TextGrid.h"
#include "selection/core/SelectionTexts.h"
#include "selection/ui/SelectionWindows.h"
#include "shell/core/WindowHooks.h"
#include "tests/selection/WizardTestSupport.h"

#include "platform/core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

#include <unistd.h>

using namespace talvo;
using namespace talvo::test;

namespace {

// Expected final-list text when the scenario and farm type need no countermeasure; the trailing
// blank is part of the text, so comparisons must keep it.
const QString NoneNeeded = QStringLiteral("No countermeasures are needed. ");
// Expected final-list text when the limitation answers rule out every countermeasure that was
// selected.
const QString NoneSuitable = QStringLiteral("There are no suitable countermeasures available.");

// Catalogue indexes.
constexpr int DairyAFCF = 0, SupplyCa = 1, DairyCleanConcentrate = 2, SupplyCaAndConcentrate = 6, DairyForest = 4;

// Which page frames are shown; exactly one should be.
QStringList shownFrames()
{
    // Names are appended in the order of the list below, not in screen order; more than one name
    // means two frames are up at once.
    QStringList shown;
    for (const char* name : {"FrameDeposition", "FrameAgriculture", "FrameCounterm", "FrameLimitations1",
                             "FrameLimitations2", "FrameLimitations3", "FrameFinalCounterm"}) {
        // `findChild`'s result is used directly, so each name must match an object name on the
        // form; `isVisible` is false if the frame or any ancestor is hidden.
        if (forms::frmDepoAndAg->findChild<QWidget*>(QString::fromLatin1(name))->isVisible())
            shown << QString::fromLatin1(name);
    }
    return shown;
}

// Notes which page stands behind each message box, then lets the recorder answer it.
class PageBehindMessages : public MessageSeam
{
public:
    // Captures whatever seam is installed now and puts itself in front, so it must be created
    // after the fixture's recorder is in place and live across the presses it should watch.
    PageBehindMessages() : previous_(CurrentMessageSeam()) { SetMessageSeam(this); }
    // Reinstating the captured seam means nested instances must end in reverse order of creation,
    // which stack scope gives.
    ~PageBehindMessages() override { SetMessageSeam(previous_); }
    MessageAnswer ask(const MessageRequest& request) override
    {
        // Taken before the recorder answers, so the entry shows the frames visible while the box
        // is up; an empty string would mean no frame was shown.
        pages << shownFrames().join(QLatin1Char(','));
        // Delegating keeps the recorder's log complete and lets it choose the answer.
        return previous_->ask(request);
    }
    // One entry per box, in the order they were asked.
    QStringList pages;

private:
    // Not owned; only restored by the destructor.
    MessageSeam* previous_;
};

class SelectionWizardTest : public WizardTest
{
protected:
    // `isEnabled` is also false when a parent is disabled, so this reports whether the button can
    // actually be pressed.
    static bool enabled(const char* name) { return button(name)->isEnabled(); }
};

// A fresh wizard has no scenario chosen, so only Cancel can be used.
TEST_F(SelectionWizardTest, OpensOnTheScenarioPageWithTheListsInTheirOrder)
{
    EXPECT_EQ(page(), Page::FrameDeposition);
    EXPECT_EQ(shownFrames(), QStringList{QStringLiteral("FrameDeposition")});
    EXPECT_FALSE(enabled("CommandNext"));
    EXPECT_FALSE(enabled("CommandBack"));
    EXPECT_FALSE(enabled("CommandFinish"));
    EXPECT_TRUE(enabled("CommandCancel"));
    EXPECT_EQ(items("ListDeposition"), DepositionScenarios());
    // Order matters: later tests pick farm rows by position, e.g. row 4 is the dairy type.
    EXPECT_EQ(items("ListAgricultureType"), (QStringList{FarmSheepLowland, FarmSheepUpland, FarmBeefLowland,
                                                         FarmBeefUpland, FarmDairy, FarmArable, FarmDeer}));
    EXPECT_EQ(button("CommandBack")->text(), QStringLiteral("<  &Back"));
    EXPECT_EQ(button("CommandNext")->text(), QStringLiteral("&Next  >"));
    EXPECT_EQ(labelText("LabelSelected"), QStringLiteral("Variables Selected:"));
}

TEST_F(SelectionWizardTest, FarmPictureStartsAtCellElevenAndCyclesThroughNineteenCells)
{
    // The picture only animates while `Timer1` runs; here it ticks every 400 ms.
    auto* timer = wizard()->findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 400);
    EXPECT_EQ(wizard()->FarmPictureIndex(), 11);
    auto* picture = control<QLabel>("PictureBoxFarmPix");
    const QImage cell11 = picture->pixmap().toImage();
    EXPECT_FALSE(cell11.isNull());

    // From cell 11, seven steps reach 18, the last cell; one more wraps to 0, giving nineteen
    // cells, 0 to 18.
    for (int step = 0; step < 7; ++step)
        wizard()->ShowNextFarmPicture();
    EXPECT_EQ(wizard()->FarmPictureIndex(), 18);
    wizard()->ShowNextFarmPicture();
    EXPECT_EQ(wizard()->FarmPictureIndex(), 0);
    EXPECT_NE(picture->pixmap().toImage(), cell11);
    // From 0, eleven steps come back to cell 11, whose image must match the one captured at the
    // start.
    for (int step = 0; step < 11; ++step)
        wizard()->ShowNextFarmPicture();
    EXPECT_EQ(picture->pixmap().toImage(), cell11);
}

TEST_F(SelectionWizardTest, ClicksStoreTheChoicesAndShowTheirTexts)
{
    // A single click both stores the scenario and enables Next.
    clickItem("ListDeposition", ScenarioLow);
    EXPECT_TRUE(enabled("CommandNext"));
    EXPECT_EQ(state().DepositionScenario, ScenarioLow);
    EXPECT_EQ(labelText("LabelDepoDefinition"), QStringLiteral("Far-field of Chernobyl-like source term"));
    // The scenario's own leading blank makes two after the colon.
    EXPECT_EQ(labelText("LabelDepositSelected"),
              QStringLiteral("Deposition Scenario Selected :  100 Cs137 / 2 Sr90 / 1 Pu241"));

    press("CommandNext");
    EXPECT_EQ(page(), Page::FrameAgriculture);
    EXPECT_TRUE(enabled("CommandBack"));
    clickItem("ListAgricultureType", FarmDairy);
    EXPECT_EQ(state().AgricultureType, FarmDairy);
    EXPECT_EQ(labelText("LabelAgricultureDefinition"), AgricultureDefinition(FarmDairy));
    EXPECT_EQ(labelText("LabelAgSelected"), QStringLiteral("Type of Agriculture Selected : Dairy Production"));

    press("CommandNext");
    EXPECT_EQ(page(), Page::FrameCounterm);
    // The definition label stays empty on arrival until a countermeasure is clicked.
    EXPECT_EQ(labelText("LabelCountermeasureDefinition"), QString());
    // The low scenario with dairy offers exactly one countermeasure, catalogue entry `DairyAFCF`.
    EXPECT_EQ(items("ListCountermeasures"), QStringList{state().Countermeasures(DairyAFCF).Name});
    clickItem("ListCountermeasures", state().Countermeasures(DairyAFCF).Name);
    EXPECT_EQ(labelText("LabelCountermeasureDefinition"), state().Countermeasures(DairyAFCF).Description);
}

TEST_F(SelectionWizardTest, DoubleClickOnAScenarioOrFarmTypeMovesOn)
{
    // A double click reaches an item view as a press and release, then the second press.
    auto doubleClick = [](QListWidget* box, int row) {
        // The centre of the row's rectangle, in viewport coordinates, is where the clicks must
        // land.
        const QPoint at = box->visualItemRect(box->item(row)).center();
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at);
    };
    // Row 2 of the scenario list is the close scenario; the double click stores it and goes to the
    // farm page.
    doubleClick(list("ListDeposition"), 2);
    EXPECT_EQ(page(), Page::FrameAgriculture);
    EXPECT_EQ(state().DepositionScenario, ScenarioClose);

    // Row 4 is dairy, which with the close scenario offers four countermeasures.
    doubleClick(list("ListAgricultureType"), 4);
    EXPECT_EQ(page(), Page::FrameCounterm);
    EXPECT_EQ(state().AgricultureType, FarmDairy);
    EXPECT_EQ(list("ListCountermeasures")->count(), 4);

    // The countermeasure list has no double-click action.
    doubleClick(list("ListCountermeasures"), 1);
    EXPECT_EQ(page(), Page::FrameCounterm);
}

TEST_F(SelectionWizardTest, AChoiceStaysChosenWhateverClicksAndKeysWouldClearIt)
{
    // Under the last row: a click that hit a row there would change the choice and fail the test.
    const auto blank = [](QListWidget* box) { return QPoint(4, box->viewport()->height() - 2); };
    const auto panel = [] { return QStringList{labelText("LabelDepositSelected"), labelText("LabelAgSelected")}; };
    // `stored` is a reference into the state, so each check sees the field as it is after the
    // attempt.
    const auto tryToUnchoose = [&](const char* name, const QString& chosen, const QString& stored) {
        QListWidget* box = list(name);
        QWidget* area = box->viewport();
        const std::pair<const char*, std::function<void()>> attempts[] = {
            {"left click under the last row", [&] { QTest::mouseClick(area, Qt::LeftButton, {}, blank(box)); }},
            {"right click under the last row", [&] { QTest::mouseClick(area, Qt::RightButton, {}, blank(box)); }},
            {"Ctrl-click on the chosen row",
             [&] {
                 QTest::mouseClick(area, Qt::LeftButton, Qt::ControlModifier,
                                   box->visualItemRect(box->currentItem()).center());
             }},
            {"Ctrl+Space", [&] { QTest::keyClick(box, Qt::Key_Space, Qt::ControlModifier); }},
        };
        for (const auto& [what, attempt] : attempts) {
            // Reselecting before each attempt starts every attempt from the same chosen and
            // current row; the Ctrl-click aims at `currentItem`.
            clickItem(name, chosen);
            const QStringList before = panel();
            // The spy is created after the reselect, so only signals caused by the attempt are
            // counted.
            QSignalSpy handled(box, &QListWidget::itemSelectionChanged);
            attempt();
            EXPECT_EQ(box->selectedItems(), box->findItems(chosen, Qt::MatchExactly)) << what;
            EXPECT_EQ(stored, chosen) << what;
            EXPECT_EQ(panel(), before) << what;
            EXPECT_EQ(handled.count(), 0) << what << ": no click handler for a non-change";
        }
    };
    // Not a scenario with a leading blank, which the type-ahead of Space looks for.
    tryToUnchoose("ListDeposition", ScenarioClose, state().DepositionScenario);
    press("CommandNext");
    tryToUnchoose("ListAgricultureType", FarmDairy, state().AgricultureType);

    // The countermeasures keep their rows on a blank click; a Ctrl-click still toggles one.
    press("CommandNext");
    // This list allows several rows: the second click adds to the first instead of replacing it.
    QListWidget* offer = list("ListCountermeasures");
    clickItem("ListCountermeasures", offer->item(0)->text());
    clickItem("ListCountermeasures", offer->item(1)->text());
    QTest::mouseClick(offer->viewport(), Qt::LeftButton, {}, blank(offer));
    EXPECT_EQ(offer->selectedItems().size(), 2);
    // Ctrl on a selected row deselects just that row, leaving row 0 alone.
    QTest::mouseClick(offer->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      offer->visualItemRect(offer->item(1)).center());
    EXPECT_EQ(offer->selectedItems(), QList{offer->item(0)});
}

TEST_F(SelectionWizardTest, EnterBeforeAnyScenarioLeadsToAnEmptyOfferThatRefusesNext)
{
    // Enter is handled by the focused list, so focus is set first.
    list("ListDeposition")->setFocus();
    QTest::keyClick(list("ListDeposition"), Qt::Key_Return);
    EXPECT_EQ(page(), Page::FrameAgriculture);
    // Enter advances even with no scenario, leaving the stored scenario empty.
    EXPECT_EQ(state().DepositionScenario, QString());

    // No farm type yet: the page stays, with its message.
    QTest::keyClick(list("ListAgricultureType"), Qt::Key_Return);
    EXPECT_EQ(page(), Page::FrameAgriculture);
    EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("You must select an agricultural type.")});
    // The box carries no title.
    EXPECT_EQ(messages_.shown().back().title, QString());

    clickItem("ListAgricultureType", FarmArable);
    // The keypad Enter key is handled like Return.
    QTest::keyClick(list("ListAgricultureType"), Qt::Key_Enter);
    EXPECT_EQ(page(), Page::FrameCounterm);
    // An empty scenario with arable offers nothing, yet the no-countermeasures-needed status stays
    // unset, so this page does not skip ahead.
    EXPECT_EQ(list("ListCountermeasures")->count(), 0);
    EXPECT_FALSE(state().NoCountermeasuresNeeded.IsSet);

    // Cleared so the next check sees only the box from this key press.
    messages_.clear();
    QTest::keyClick(list("ListCountermeasures"), Qt::Key_Return);
    EXPECT_EQ(page(), Page::FrameCounterm);
    EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("You must select at least one countermeasure.")});
}

// A scenario and farm pair for which no countermeasure is needed.
struct NoneNeededCase
{
    QString scenario;
    QString farm;
};

class NoneNeededTest : public SelectionWizardTest, public ::testing::WithParamInterface<NoneNeededCase>
{
};

TEST_P(NoneNeededTest, FarmPageGoesStraightToTheFinalPageAndBackReturnsToIt)
{
    // For these pairs, leaving the farm page jumps past the countermeasure and question pages to
    // the final page.
    chooseScenarioAndFarm(GetParam().scenario, GetParam().farm);
    EXPECT_EQ(page(), Page::FrameFinalCounterm);
    EXPECT_EQ(shownFrames(), QStringList{QStringLiteral("FrameFinalCounterm")});
    EXPECT_EQ(items("ListFinalCounter"), QStringList{NoneNeeded});
    EXPECT_TRUE(state().NoCountermeasuresNeeded.IsSet);
    EXPECT_FALSE(state().NoSuitableCountermeasures.IsSet);
    EXPECT_EQ(state().NumberOfCountermeasures, 0);
    EXPECT_TRUE(enabled("CommandFinish"));
    EXPECT_FALSE(enabled("CommandNext"));
    EXPECT_TRUE(messages_.shown().empty());

    // Back from the final page returns to the farm page, not to the skipped countermeasure page.
    press("CommandBack");
    EXPECT_EQ(page(), Page::FrameAgriculture);
    EXPECT_TRUE(enabled("CommandNext"));
    EXPECT_FALSE(enabled("CommandFinish"));
}

// Three pairs are run, each as its own test instance.
INSTANTIATE_TEST_SUITE_P(EmptyPairs, NoneNeededTest,
                         ::testing::Values(NoneNeededCase{ScenarioLow, FarmSheepLowland},
                                           NoneNeededCase{ScenarioLow, FarmBeefLowland},
                                           NoneNeededCase{ScenarioLowSr, FarmBeefLowland}));

TEST_F(SelectionWizardTest, DairyRunEndsInAFinalListAndFinishHandsItToTheResultsWindow)
{
    // Soil type, the energy share from concentrate and clean concentrate are asked on one page.
    runTo(ScenarioClose, FarmDairy, {DairyAFCF, SupplyCa, DairyCleanConcentrate, SupplyCaAndConcentrate});
    EXPECT_EQ(page(), Page::FrameLimitations1);
    EXPECT_EQ(state().NumberOfCountermeasures, 4);
    // Soil type option 1 is stored as "Loamy" followed by two blanks.
    choose(QStringLiteral("ctlSoilType"), 1);
    // 70 is over the 65 % limit named below, so the two clean-concentrate countermeasures drop
    // out.
    type(QStringLiteral("ctlEnrgyConcentrate"), QStringLiteral("70"));
    answerYesNo(QStringLiteral("ctlCleanConcAvailable"), true);
    EXPECT_EQ(answerOf(lq::SoilType), QStringLiteral("Loamy  "));
    EXPECT_EQ(answerOf(lq::EnrgyConcentrate), QStringLiteral("70"));

    press("CommandNext");
    EXPECT_EQ(page(), Page::FrameFinalCounterm);
    // Over 65 % of the energy from concentrate rules out both clean-concentrate countermeasures.
    const QStringList finals{state().Countermeasures(DairyAFCF).Name, state().Countermeasures(SupplyCa).Name};
    EXPECT_EQ(items("ListFinalCounter"), finals);
    EXPECT_EQ(state().NumberOfCountermeasures, 2);
    EXPECT_TRUE(enabled("CommandFinish"));
    EXPECT_FALSE(enabled("CommandNext"));

    // Whatever the ranking showed before goes.
    forms::frmTALVOfile->SetCriteriaWeightsText(QStringLiteral("old weights"));
    forms::frmTALVOfile->SetIdealPtResultsText(QStringLiteral("old ranking"));
    forms::frmTALVOfile->SetIdealPtIdealsText(QStringLiteral("old ideals"));
    // A score of 5 lies outside -1 to 1, so the range check after Finish shows the matrix was
    // recomputed.
    state().ScoreMatrix(0, 0) = 5;
    press("CommandFinish");

    EXPECT_FALSE(forms::frmDepoAndAg.Loaded());
    // The working file is written to the fixture's temporary folder.
    const QString working = JoinPath(temp_.path(), QStringLiteral("tmp.txt"));
    EXPECT_TRUE(QFile::exists(working));
    EXPECT_TRUE(messages_.shown().empty()) << messages_.texts().join(QLatin1Char('\n')).toStdString();
    // Two rows, one per final countermeasure, by ten columns are checked.
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 10; ++col) {
            const Single score = state().ScoreMatrix(row, col);
            EXPECT_TRUE(score >= -1 && score <= 1) << row << ", " << col;
        }
    }
    // The final names, joined with CR LF line ends.
    EXPECT_EQ(resultsText("RichTextBoxCountermeasureList"), finals.join(QStringLiteral("\r\n")));
    EXPECT_EQ(resultsText("RichTextBoxCriteriaWeights"), QString());
    EXPECT_EQ(resultsText("RichTextBoxIdealPtResults"), QString());
    EXPECT_EQ(resultsText("RichTextBoxIdealPtIdeals"), QString());
    // Each answered question appears as its text, five blanks, the answer and CR LF; the yes/no
    // answer is written as "Yes".
    EXPECT_EQ(resultsText("RichTextBoxLimitationsInformation"),
              QStringLiteral("What is the soil type?     Loamy  \r\n"
                             "% of energy intake cows currently recieve from concentrate?     70\r\n"
                             "Is clean concentrate available for purchase?     Yes\r\n"));
    // Row 0 of the grid holds the countermeasure names from column 1 on; row 1 must hold something
    // for the first.
    auto* grid = forms::frmTALVOfile->findChild<TextGrid*>(QStringLiteral("MSFlexGridCountermeasureScores"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->cellText(0, 1), finals[0]);
    EXPECT_EQ(grid->cellText(0, 2), finals[1]);
    EXPECT_FALSE(grid->cellText(1, 1).isEmpty());
    // The results window is filled, not shown.
    EXPECT_FALSE(forms::frmTALVOfile.Visible());
}

TEST_F(SelectionWizardTest, MissingAnswersGiveOneBoxEachAndKeepTheUserOnTheQuestions)
{
    // Afforestation asks slope, soil depth, wetness and drainage.
    runTo(ScenarioVeryClose, FarmDairy, {DairyForest});
    // Only the slope is answered, leaving soil depth, wetness and drainage open: three missing
    // answers, three boxes.
    type(QStringLiteral("ctlSlope"), QStringLiteral("5"));
    // Created after `runTo`, so only boxes from the next press are recorded.
    PageBehindMessages behind;
    press("CommandNext");

    EXPECT_EQ(page(), Page::FrameLimitations1);
    // The boxes stand over the questions they are about, not over the empty pages passed on the way.
    EXPECT_EQ(behind.pages, QStringList(3, QStringLiteral("FrameLimitations1")));
    EXPECT_EQ(shownFrames(), QStringList{QStringLiteral("FrameLimitations1")});
    EXPECT_EQ(messages_.texts(), (QStringList{
                                     QStringLiteral("You must answer the soil depth question before proceeding."),
                                     QStringLiteral("You must answer the soil wetness question before proceeding."),
                                     QStringLiteral("You must answer the soil drainage question before proceeding."),
                                 }));
    // Every missing-answer box has the same title, icon and single OK button.
    for (const MessageRequest& box : messages_.shown()) {
        EXPECT_EQ(box.title, QStringLiteral("Missing Limitation Information"));
        EXPECT_EQ(box.icon, MessageIcon::Exclamation);
        EXPECT_EQ(box.buttons, MessageButtons::OK);
    }
    EXPECT_TRUE(enabled("CommandNext"));
    EXPECT_FALSE(enabled("CommandFinish"));
    // The count is back at the one selected countermeasure after the failed check.
    EXPECT_EQ(state().NumberOfCountermeasures, 1);

    messages_.clear();
    choose(QStringLiteral("ctlSoilDepth"), 2);
    choose(QStringLiteral("ctlSoilWetness"), 0);
    choose(QStringLiteral("ctlDrainage"), 1);
    press("CommandNext");
    EXPECT_TRUE(messages_.shown().empty());
    EXPECT_EQ(page(), Page::FrameFinalCounterm);
    // With all four answers given, afforestation remains feasible and is the only final entry.
    EXPECT_EQ(items("ListFinalCounter"), QStringList{state().Countermeasures(DairyForest).Name});
}

TEST_F(SelectionWizardTest, InAnActiveWindowFocusPicksNoCountermeasureAndMessagesLeaveItOnWhatTheyAsk)
{
    // Focus checks rely on the wizard being the active window.
    wizard()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(wizard()));
    // Giving Next focus first reproduces a real click, so the test sees where focus is moved
    // afterwards.
    const auto pressFromNext = [] {
        button("CommandNext")->setFocus();
        press("CommandNext");
    };
    clickItem("ListDeposition", ScenarioVeryClose);
    pressFromNext();
    // Without a farm type the page stays and focus goes to the farm list.
    pressFromNext(); // no farm type
    EXPECT_EQ(QApplication::focusWidget(), list("ListAgricultureType"));
    clickItem("ListAgricultureType", FarmDairy);
    pressFromNext();
    QListWidget* offer = list("ListCountermeasures");
    // The second pass repeats the check after Back and Next, so arriving again behaves the same.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(QApplication::focusWidget(), offer);
        // Qt makes a row current when the list takes focus; being current is not being selected,
        // so no definition shows and Next refuses.
        EXPECT_NE(offer->currentItem(), nullptr) << "the row Qt makes current is no choice";
        EXPECT_EQ(labelText("LabelCountermeasureDefinition"), QString());
        pressFromNext(); // nothing selected
        EXPECT_EQ(QApplication::focusWidget(), offer);
        press("CommandBack");
        pressFromNext();
    }
    // Down moves to row 1 and shows its definition, or an empty label when it has none.
    QTest::keyClick(offer, Qt::Key_Down);
    EXPECT_EQ(labelText("LabelCountermeasureDefinition"),
              CountermeasureDefinition(state(), offer->item(1)->text()).value_or(QString()));

    clickItem("ListCountermeasures", state().Countermeasures(DairyForest).Name);
    pressFromNext();
    type(QStringLiteral("ctlSlope"), QStringLiteral("5"));
    pressFromNext(); // Next and Finish are disabled on the way; the focus goes to the first question missing
    // Focus goes to the combo box inside the soil-depth question, the first one left unanswered.
    EXPECT_EQ(QApplication::focusWidget(), question(QStringLiteral("ctlSoilDepth"))->findChild<QComboBox*>());
}

TEST_F(SelectionWizardTest, NothingFeasibleShowsTheStatusAndBackPassesTheCountermeasurePage)
{
    runTo(ScenarioVeryClose, FarmDairy, {DairyForest});
    // All four answers are given, so the only thing ruling afforestation out is a slope of 30.
    type(QStringLiteral("ctlSlope"), QStringLiteral("30")); // too steep to plant
    choose(QStringLiteral("ctlSoilDepth"), 2);
    choose(QStringLiteral("ctlSoilWetness"), 0);
    choose(QStringLiteral("ctlDrainage"), 1);
    press("CommandNext");

    EXPECT_EQ(page(), Page::FrameFinalCounterm);
    EXPECT_EQ(items("ListFinalCounter"), QStringList{NoneSuitable});
    EXPECT_TRUE(state().NoSuitableCountermeasures.IsSet);
    EXPECT_EQ(state().NumberOfCountermeasures, 0);

    // Back over the empty pages 3 and 2 to the questions; the selection counts again.
    press("CommandBack");
    EXPECT_EQ(page(), Page::FrameLimitations1);
    // Back restores the count to the one selection and clears final slot 0.
    EXPECT_EQ(state().NumberOfCountermeasures, 1);
    EXPECT_EQ(state().FinalCountermeasures(0), QString());
    // With the no-suitable status set, Back from the questions goes to the farm page, passing the
    // countermeasure page; compare the next test, where no status is set.
    press("CommandBack");
    EXPECT_EQ(page(), Page::FrameAgriculture);
}

TEST_F(SelectionWizardTest, AFailedCheckLeavesNoStatusSoBackKeepsTheSelection)
{
    runTo(ScenarioVeryClose, FarmDairy, {DairyForest});
    // Missing answers stop the check before feasibility is judged, so no status is set.
    type(QStringLiteral("ctlSlope"), QStringLiteral("30")); // nothing feasible, and answers missing
    press("CommandNext");
    EXPECT_FALSE(state().NoSuitableCountermeasures.IsSet);
    // Back goes to the countermeasure page with the one row still selected.
    press("CommandBack");
    EXPECT_EQ(page(), Page::FrameCounterm);
    EXPECT_EQ(list("ListCountermeasures")->selectedItems().size(), 1);
}

TEST_F(SelectionWizardTest, BackFromTheFinalPageAndNextAgainRebuildsTheSameList)
{
    // Chosen as `SupplyCa` then `DairyAFCF`, the final list below has `DairyAFCF` first, following
    // catalogue order rather than click order.
    runTo(ScenarioClose, FarmDairy, {SupplyCa, DairyAFCF});
    choose(QStringLiteral("ctlSoilType"), 0);
    press("CommandNext");
    const QStringList finals = items("ListFinalCounter");
    EXPECT_EQ(finals, (QStringList{state().Countermeasures(DairyAFCF).Name, state().Countermeasures(SupplyCa).Name}));

    press("CommandBack");
    EXPECT_EQ(page(), Page::FrameLimitations1);
    press("CommandNext");
    EXPECT_EQ(page(), Page::FrameFinalCounterm);
    // Going back and forward rebuilds the same list, state slots and count rather than adding to
    // them.
    EXPECT_EQ(items("ListFinalCounter"), finals);
    EXPECT_EQ(state().FinalCountermeasures(0), finals[0]);
    EXPECT_EQ(state().NumberOfCountermeasures, 2);
}

TEST_F(SelectionWizardTest, ASelectionWithoutQuestionsPassesTheEmptyPages)
{
    // `SupplyCa` on its own raises no questions, so Next goes past all three question pages.
    runTo(ScenarioClose, FarmDairy, {SupplyCa});
    EXPECT_EQ(page(), Page::FrameFinalCounterm);
    EXPECT_EQ(items("ListFinalCounter"), QStringList{state().Countermeasures(SupplyCa).Name});
    press("CommandBack");
    EXPECT_EQ(page(), Page::FrameCounterm);
    // Back from the final page lands on the countermeasure page with the choice still selected.
    EXPECT_TRUE(list("ListCountermeasures")->item(1)->isSelected());
}

TEST_F(SelectionWizardTest, NoMoreThanNineteenSelectionsAreKept)
{
    chooseScenarioAndFarm(ScenarioAll, FarmSheepUpland);
    QListWidget* offer = list("ListCountermeasures");
    // The all-scenario, upland-sheep pair offers 16 countermeasures; nine extras give 25 rows.
    ASSERT_EQ(offer->count(), 16);
    // More items than any offer holds.
    for (int i = 16; i < 25; ++i)
        offer->addItem(QStringLiteral("Extra %1").arg(i));
    offer->selectAll();
    press("CommandNext");
    EXPECT_EQ(page(), Page::FrameLimitations1);
    // Only 19 are kept: the 16 offers plus Extra 16, 17 and 18, so slot 18 holds "Extra 18".
    EXPECT_EQ(state().NumberOfCountermeasures, 19);
    EXPECT_EQ(state().SelectedCountermeasures(18), QStringLiteral("Extra 18"));

    // Unanswered: the count is restored from the selection, still within the slots.
    press("CommandNext");
    press("CommandNext");
    press("CommandNext");
    EXPECT_EQ(page(), Page::FrameLimitations3);
    EXPECT_FALSE(messages_.shown().empty());
    EXPECT_EQ(state().NumberOfCountermeasures, 19);
}

TEST_F(SelectionWizardTest, FinishThatCannotWriteTheWorkingFileSaysSoAndStaysOpen)
{
    chooseScenarioAndFarm(ScenarioLow, FarmSheepLowland);
    // A folder that does not exist, so the working file cannot be written.
    state().TempFolder = JoinPath(temp_.path(), QStringLiteral("missing/folder"));
    press("CommandFinish");

    ASSERT_EQ(messages_.shown().size(), 1u);
    EXPECT_EQ(messages_.shown()[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(messages_.shown()[0].text.contains(QStringLiteral("tmp.txt")));
    // Runs pending deletions so that a wizard closed by `deleteLater` would already be gone before
    // `Loaded` is checked.
    ProcessDeferredDeletes();
    ASSERT_TRUE(forms::frmDepoAndAg.Loaded());
    EXPECT_EQ(page(), Page::FrameFinalCounterm);
    EXPECT_TRUE(enabled("CommandFinish"));

    // Once the folder is there, Finish goes through.
    state().TempFolder = temp_.path();
    press("CommandFinish");
    EXPECT_FALSE(forms::frmDepoAndAg.Loaded());
    EXPECT_TRUE(QFile::exists(JoinPath(temp_.path(), QStringLiteral("tmp.txt"))));
    EXPECT_TRUE(state().NoCountermeasuresNeeded.IsSet);
}

// Finish shows the file it wrote, whatever its path leads to afterwards and however long that path is.
QByteArray via, elsewhere;
TEST_F(SelectionWizardTest, FinishReadsBackTheVeryFileItWrote)
{
    const QString other = JoinPath(temp_.path(), QStringLiteral("other"));
    via = QFile::encodeName(JoinPath(temp_.path(), QStringLiteral("via"))), elsewhere = QFile::encodeName(other);
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(via)) && QDir().mkpath(other));
    // The folder that will be swapped in holds its own `tmp.txt`, which Finish must not show.
    ASSERT_TRUE(SaveWholeFile(JoinPath(other, QStringLiteral("tmp.txt")), "another person's file\r\n"));
    QString deep = temp_.path();
    // The path is grown to 4090 characters in pieces of at most 200; e.g. at 4000 characters the
    // piece is min(200, 89) = 89, which with its separator reaches 4090.
    while (deep.size() < 4090)
        deep = JoinPath(deep, QString(std::min<qsizetype>(200, 4090 - deep.size() - 1), QLatin1Char('d')));
    ASSERT_TRUE(QDir().mkpath(deep));
    // rm walks the tree by handles, as paths below it may be longer than the system takes: QTemporaryDir, which
    // removes by path, would leave it without a word.
    const auto removeDeep = qScopeGuard([this, &deep] {
        // `top` is the temporary folder plus the first directory below it, so removing it removes
        // the whole deep chain.
        const QString top = deep.left(deep.indexOf(QLatin1Char('/'), temp_.path().size() + 1));
        EXPECT_EQ(QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-r"), QStringLiteral("--"), top}), 0);
    });

    // `calls` is the shared table of file-system functions; `system` keeps the originals for
    // restoring at the end.
    WholeFileCalls& calls = TheWholeFileCalls();
    const WholeFileCalls system = calls;
    // Runs after the file is in place: `via` is moved to `via.old` and `other` takes its name, so
    // the written path now reaches the other `tmp.txt`. Once `via.old` holds a file, the first
    // rename fails and nothing moves again.
    calls.fsyncFolder = [](int fd) { // the file is in place: the path now leads elsewhere, once
        if (::rename(via.constData(), via + ".old") == 0)
            ::rename(elsewhere.constData(), via.constData());
        return ::fsync(fd);
    };
    // Two runs: one through the folder that gets swapped, one through the very long path.
    for (const QString& folder : {QFile::decodeName(via), deep}) {
        forms::frmDepoAndAg.Show();
        chooseScenarioAndFarm(ScenarioLow, FarmSheepLowland);
        state().TempFolder = folder;
        press("CommandFinish");
        EXPECT_FALSE(forms::frmDepoAndAg.Loaded()) << folder.size();
        EXPECT_TRUE(messages_.shown().empty()) << messages_.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(state().NoCountermeasuresNeeded.IsSet);
        ProcessDeferredDeletes();
    }
    // The originals are put back before the final check so later file calls are unaffected.
    calls = system;
    // The written file is still under the renamed folder, which shows the swap took place after
    // writing.
    EXPECT_TRUE(QFile::exists(QFile::decodeName(via) + QStringLiteral(".old/tmp.txt")));
}

TEST_F(SelectionWizardTest, CancelPutsTheAssessmentBackAsItWasAndCloses)
{
    runTo(ScenarioVeryClose, FarmDairy, {DairyForest});
    // A slope answer is given so the test can see that Cancel clears it again.
    type(QStringLiteral("ctlSlope"), QStringLiteral("7"));
    press("CommandCancel");
    EXPECT_FALSE(forms::frmDepoAndAg.Loaded());
    // Cancel resets every limitation question to not needed.
    for (const LimitationQuestionRecord& question : state().LimitationQuestions)
        EXPECT_FALSE(question.Needed);
    EXPECT_EQ(answerOf(lq::Slope), QString());
    EXPECT_EQ(state().NumberOfCountermeasures, 0);
    EXPECT_TRUE(state().AgricultureType.isEmpty());
    // Cancel writes no working file.
    EXPECT_FALSE(QFile::exists(JoinPath(temp_.path(), QStringLiteral("tmp.txt"))));
}

TEST_F(SelectionWizardTest, TheCloseBoxActsAsCancel)
{
    runTo(ScenarioVeryClose, FarmDairy, {DairyForest});
    // The window's own close is handled like Cancel.
    wizard()->close();
    EXPECT_FALSE(forms::frmDepoAndAg.Loaded());
    EXPECT_FALSE(state().LimitationQuestions(lq::Slope).Needed);
}

TEST_F(SelectionWizardTest, TheMainWindowShowsTheWizardThroughItsConnection)
{
    // The fixture's wizard is unloaded so the connection has to create a fresh one.
    forms::frmDepoAndAg.Unload();
    ProcessDeferredDeletes();
    ConnectSelectionWindows();
    ASSERT_TRUE(IsWindowConnected(SelectionWizardWindow));
    // The wizard is expected to find this window by its `frmMain` object name.
    QWidget mainWindow;
    mainWindow.setObjectName(QStringLiteral("frmMain"));
    mainWindow.setGeometry(250, 150, 300, 200);
    mainWindow.show();
    // No window is active, as right after a file dialog: the wizard still opens over the main window.
    QApplication::setActiveWindow(nullptr);
    ShowConnectedWindow(SelectionWizardWindow);
    EXPECT_TRUE(forms::frmDepoAndAg.Visible());
    EXPECT_EQ(page(), Page::FrameDeposition);
    EXPECT_TRUE(messages_.shown().empty());
    // A window of its own, in front of the main window and centred on it.
    EXPECT_EQ(wizard()->parentWidget(), &mainWindow);
    EXPECT_TRUE(wizard()->isWindow());
    // The two centres may differ by at most one pixel, allowing for rounding when centring.
    EXPECT_LE((wizard()->frameGeometry().center() - mainWindow.frameGeometry().center()).manhattanLength(), 1);

    // Asked again while open: the same wizard, where it stood.
    press("CommandCancel");
    ProcessDeferredDeletes();
    EXPECT_FALSE(forms::frmDepoAndAg.Loaded());
    // After Cancel unloaded it, asking again opens a new wizard on the first page.
    ShowConnectedWindow(SelectionWizardWindow);
    clickItem("ListDeposition", ScenarioAll);
    press("CommandNext");
    // Asked again while open, the wizard keeps its page instead of starting over.
    ShowConnectedWindow(SelectionWizardWindow);
    EXPECT_EQ(page(), Page::FrameAgriculture);
    // The connection is cleared and the wizard unloaded so later tests start without them.
    ConnectWindow(SelectionWizardWindow, {});
    forms::frmDepoAndAg.Unload();
    ProcessDeferredDeletes();
}

} // namespace
