/*
 * A fixed-size wizard that walks the user through the farm-level cost/benefit assessment of the
 * assessment's final countermeasures. Six frames share one window area; only one is visible at a
 * time, and current_ records which. Next checks the page being left, then builds the next one:
 * cost questions from the countermeasures, the economic-variable pages, and finally
 * CalculateFinalEconomics with the summary grid. Finish writes the outcome into the results
 * window's cost/benefit grid and economic text. Cancel disables the costs. Both then unload the
 * window, so the next opening starts fresh.
 */
#include "economics/ui/frmEconomic.h"

#include "casefile/ui/ResultsTextBox.h"
#include "casefile/ui/TextGrid.h"
#include "casefile/ui/frmTALVOfile.h"
#include "economics/core/CalculateEconomics.h"
#include "economics/core/EconomicAnswers.h"
#include "economics/core/EconomicQuestionSelection.h"
#include "economics/core/EconomicSession.h"
#include "economics/core/EconomicSummary.h"
#include "platform/core/Twips.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WizardPages.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace talvo {
namespace {

// Converts a rectangle given in twips to pixels, one value at a time.
QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// Names and places the control and returns the same pointer, so a control can be created, placed
// and stored in one expression.
template <typename Control> Control* named(Control* control, const char* name, const QRect& place)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

// Each page: its heading at 240, 240 in bold Arial 9.75 point, a rule under it at 600 twips.
QLabel* heading(QWidget* page, const char* name, const char* caption, int width, int height)
{
    auto* label = named(new QLabel(QString::fromLatin1(caption), page), name, twipsRect(240, 240, width, height));
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSizeF(9.75);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The rule is 5640 twips wide whatever the heading's width.
    auto* rule = new QFrame(page);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(twipsRect(240, 585, 5640, 30));
    return label;
}

// Every page gets the same rectangle, so the pages overlap exactly and showFrame decides which one
// is seen.
QFrame* page(QWidget* window, const char* name)
{
    auto* frame = named(new QFrame(window), name, twipsRect(120, 120, 6135, 5295));
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

// All buttons sit on one row at 5640 twips, 375 high; only the left edge and width vary.
QPushButton* button(QWidget* window, const char* name, const char* caption, int left, int width)
{
    return named(new QPushButton(QString::fromLatin1(caption), window), name, twipsRect(left, 5640, width, 375));
}

const QString IntroTitle = QStringLiteral("Final Countermeasures for Economic Assessment");
// Line separator used in the introduction text.
const QString CrLf = QStringLiteral("\r\n");

} // namespace

frmEconomic::frmEconomic(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmEconomic"));
    setWindowTitle(QStringLiteral("Farm Level Cost/Benefit Wizard"));
    // The question widgets take their container's font; the long questions were worded for a narrow 8 point face.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    buildControls();
    // Fixed after the controls are built; the window is 6375 by 6090 twips.
    setFixedSize(TwipsToPixels(6375), TwipsToPixels(6090));
    ShowNoMaximiseButton(*this);
}

void frmEconomic::buildControls()
{
    FrameIntro = page(this, "FrameIntro");
    LabelIntro = heading(FrameIntro, "LabelIntro", "Farm Level Costs and Benefits Assessment Wizard", 5055, 255);
    RichTextBoxIntro = named(new ResultsTextBox(FrameIntro), "RichTextBoxIntro", twipsRect(240, 840, 5655, 4215));

    FrameEcQuestions1 = page(this, "FrameEcQuestions1");
    // The first question page scrolls vertically only, and its scroll area covers the whole frame
    // that page() has already sized.
    ScrollEcQuestions1 =
        named(new QScrollArea(FrameEcQuestions1), "ScrollEcQuestions1", QRect(QPoint(0, 0), FrameEcQuestions1->size()));
    ScrollEcQuestions1->setFrameShape(QFrame::NoFrame);
    ScrollEcQuestions1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollEcQuestions1->setWidgetResizable(true);
    // Questions on this page go onto this surface rather than the frame, which is why container()
    // returns the surface for FrameEcQuestions1.
    SurfaceEcQuestions1 = new QWidget();
    SurfaceEcQuestions1->setObjectName(QStringLiteral("SurfaceEcQuestions1"));
    ScrollEcQuestions1->setWidget(SurfaceEcQuestions1);
    LabelQuestions =
        heading(SurfaceEcQuestions1, "LabelQuestions", "Please answer the following questions:", 5175, 255);

    FrameEcQuestions2 = page(this, "FrameEcQuestions2");
    LabelChangeVariables1 = heading(FrameEcQuestions2, "LabelChangeVariables1", "Economic Variables ", 4095, 375);
    FrameEcQuestions3 = page(this, "FrameEcQuestions3");
    LabelChangeVariables2 =
        heading(FrameEcQuestions3, "LabelChangeVariables2", "Economic Variables (cont.)", 5175, 255);
    FrameEcQuestions4 = page(this, "FrameEcQuestions4");
    Label1 = heading(FrameEcQuestions4, "Label1", "Economic Variables (cont.)", 3735, 255);

    FrameFinal = page(this, "FrameFinal");
    LabelSummary = heading(FrameFinal, "LabelSummary", "Summary of Economic Costs and Benefits:", 4935, 255);
    MSFlexGridSummary = named(new TextGrid(FrameFinal), "MSFlexGridSummary", twipsRect(120, 720, 5895, 4455));

    CommandBack = button(this, "CommandBack", "<< &Back", 120, 1335);
    CommandNext = button(this, "CommandNext", "&Next >>", 1680, 1335);
    CommandFinish = button(this, "CommandFinish", "&Finish", 3240, 1335);
    CommandCancel = button(this, "CommandCancel", "&Cancel", 4800, 1455);
    EnterPressesFocusedButton(*this);
    connect(CommandBack, &QPushButton::clicked, this, &frmEconomic::CommandBack_Click);
    connect(CommandNext, &QPushButton::clicked, this, &frmEconomic::CommandNext_Click);
    connect(CommandFinish, &QPushButton::clicked, this, &frmEconomic::CommandFinish_Click);
    connect(CommandCancel, &QPushButton::clicked, this, &frmEconomic::CommandCancel_Click);
    // Starts on the introduction; Form_Load sets it again on first show.
    showFrame(EconomicFrame::FrameIntro);
}

void frmEconomic::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // loaded_ makes Form_Load run on the first show only, not each time the window is shown again.
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
}

void frmEconomic::closeEvent(QCloseEvent* event)
{
    // Closed from its title bar: unloaded like any other window, so the next opening starts afresh.
    event->accept();
    unloadWindow();
}

// A window held by the form handle is unloaded through it. Any other instance is hidden and
// deleted later, so the slot that called this can still finish.
void frmEconomic::unloadWindow()
{
    if (forms::frmEconomic.existing() == this) {
        forms::frmEconomic.Unload();
        return;
    }
    hide();
    deleteLater();
}

// Returns the widget that holds a frame's question controls, which for FrameEcQuestions1 is the
// scroll surface.
QWidget* frmEconomic::container(EconomicFrame frame) const
{
    switch (frame) {
    case EconomicFrame::FrameIntro:
        return FrameIntro;
    case EconomicFrame::FrameEcQuestions1:
        return SurfaceEcQuestions1;
    case EconomicFrame::FrameEcQuestions2:
        return FrameEcQuestions2;
    case EconomicFrame::FrameEcQuestions3:
        return FrameEcQuestions3;
    case EconomicFrame::FrameEcQuestions4:
        return FrameEcQuestions4;
    case EconomicFrame::FrameFinal:
        return FrameFinal;
    }
    // Reached only for a value outside the listed frames.
    return nullptr;
}

void frmEconomic::showFrame(EconomicFrame frame)
{
    // current_ is set before visibility changes, and exactly one frame is left visible.
    current_ = frame;
    FrameIntro->setVisible(frame == EconomicFrame::FrameIntro);
    FrameEcQuestions1->setVisible(frame == EconomicFrame::FrameEcQuestions1);
    FrameEcQuestions2->setVisible(frame == EconomicFrame::FrameEcQuestions2);
    FrameEcQuestions3->setVisible(frame == EconomicFrame::FrameEcQuestions3);
    FrameEcQuestions4->setVisible(frame == EconomicFrame::FrameEcQuestions4);
    FrameFinal->setVisible(frame == EconomicFrame::FrameFinal);
}

void frmEconomic::Form_Load()
{
    const AssessmentState& state = TheAssessment();
    QString names;
    for (int i = 0; i < state.NumberOfCountermeasures; ++i)
        names += CrLf + state.FinalCountermeasures(i);
    RichTextBoxIntro->setText(IntroTitle + CrLf + names);
    // Decided once per load and used later when checking the cost page.
    askCrop_ = CropQuestionNeeded(state);
    showFrame(EconomicFrame::FrameIntro);
    CommandFinish->setEnabled(false);
    CommandBack->setEnabled(false);
    CommandCancel->setEnabled(true);
    CommandNext->setEnabled(true);
    enterPage(FrameIntro);
}

void frmEconomic::enterPage(QWidget* page)
{
    EnterWizardPage(page, CommandBack, CommandNext, CommandFinish, CommandCancel,
                    WizardButtonOrder::NextFinishCancelBack);
}

// enterPage runs only when the page actually changed.
void frmEconomic::enterFrameIfNew(EconomicFrame before)
{
    // Once the buttons are set for the page: a page the user stays on keeps the focus where it was.
    if (current_ != before)
        enterPage(container(current_));
}

// Collects, in placement order, the records of the economic variables placed on the given frame.
std::vector<int> frmEconomic::variableRecordsOn(EconomicFrame frame) const
{
    std::vector<int> records;
    for (const EconomicQuestionPlacement& place : variablePlaces_) {
        if (place.Frame == frame)
            records.push_back(place.Record);
    }
    return records;
}

std::vector<UnansweredQuestion> frmEconomic::unansweredOnPage() const
{
    // The cost page is checked against the cost questions, with askCrop_ deciding whether the crop
    // question counts; every other page is checked by the variable records placed on it.
    if (current_ == EconomicFrame::FrameEcQuestions1)
        return UnansweredCostQuestions(TheAssessment(), askCrop_);
    return UnansweredEconomicVariables(TheAssessment(), variableRecordsOn(current_));
}

// Gathers the widgets of the unanswered questions and picks the topmost shown one in the current
// page's container; CommandNext_Click's lambda hands it to FocusAfterMessages.
QWidget* frmEconomic::messageSubject() const
{
    QList<QWidget*> questions;
    for (const UnansweredQuestion& question : unansweredOnPage())
        questions << host_.Find(question.ControlName).Widget();
    return TopmostShownQuestion(questions, container(current_));
}

void frmEconomic::CommandNext_Click()
{
    const FocusAfterMessages focus(CommandNext, CommandFinish, [this] { return messageSubject(); });
    AssessmentState& state = TheAssessment();
    EconomicSession& session = TheEconomicSession();
    // Kept so enterFrameIfNew can tell whether the page changed.
    const EconomicFrame before = current_;
    // Each question of the page left must hold an answer, and a variable one a number; the page stays otherwise,
    // with its buttons as they were.
    const std::vector<UnansweredQuestion> unanswered = unansweredOnPage();
    for (const UnansweredQuestion& question : unanswered)
        ShowMessage(question.Message);
    if (!unanswered.empty())
        return;
    // Button states are set for the page being left, before the switch moves on.
    if (current_ == EconomicFrame::FrameIntro)
        CommandBack->setEnabled(true);
    if (current_ == EconomicFrame::FrameEcQuestions4) {
        CommandFinish->setEnabled(true);
        CommandNext->setEnabled(false);
    }
    // Each case advances one page. Pages 3 and 4 are skipped by calling Next again when the
    // session marks them unused, and that call checks and leaves the skipped page in turn. For
    // example, from page 2 with neither used: page 3 is shown, Next moves to 4, and Next again
    // goes to the summary and runs the calculation.
    switch (current_) {
    case EconomicFrame::FrameEcQuestions4: {
        showFrame(EconomicFrame::FrameFinal);
        const std::vector<MessageRequest> messages = CalculateFinalEconomics(state, session);
        FillEcSpreadSheet(*MSFlexGridSummary);
        // The grid stands behind the boxes, so the user sees which amounts the messages speak of.
        for (const MessageRequest& message : messages)
            ShowMessage(message);
        break;
    }
    case EconomicFrame::FrameEcQuestions3:
        showFrame(EconomicFrame::FrameEcQuestions4);
        if (!session.FrameEcQuestions4Used)
            CommandNext_Click();
        break;
    case EconomicFrame::FrameEcQuestions2:
        showFrame(EconomicFrame::FrameEcQuestions3);
        if (!session.FrameEcQuestions3Used)
            CommandNext_Click();
        break;
    case EconomicFrame::FrameEcQuestions1: {
        showFrame(EconomicFrame::FrameEcQuestions2);
        // Cleared before filling, so the fill decides afresh whether pages 3 and 4 are used.
        session.FrameEcQuestions3Used = false;
        session.FrameEcQuestions4Used = false;
        if (!FillEconomicQuestionsFrames())
            showFrame(EconomicFrame::FrameEcQuestions1);
        break;
    }
    case EconomicFrame::FrameIntro:
        showFrame(EconomicFrame::FrameEcQuestions1);
        // All costs and variables are disabled first, then WhichCosts is run for each final
        // countermeasure, so choices from an earlier pass through this page do not carry over.
        DisableAllCosts(state);
        DisableAllEconomicVars(state);
        for (int i = 0; i < state.NumberOfCountermeasures; ++i)
            WhichCosts(state, state.FinalCountermeasures(i));
        if (!FillCostQuestionsFrame()) {
            // Back was enabled above on leaving the introduction, so it is disabled again when the
            // wizard stays there.
            showFrame(EconomicFrame::FrameIntro);
            CommandBack->setEnabled(false);
        }
        break;
    case EconomicFrame::FrameFinal:
        break;
    }
    enterFrameIfNew(before);
}

void frmEconomic::CommandBack_Click()
{
    const EconomicSession& session = TheEconomicSession();
    const EconomicFrame before = current_;
    switch (current_) {
    case EconomicFrame::FrameEcQuestions1:
        CommandBack->setEnabled(false);
        showFrame(EconomicFrame::FrameIntro);
        // Leaving the cost page or page 2 backwards empties the questions built for it, so Next
        // rebuilds them.
        EmptyCostQuestionsFrame();
        break;
    case EconomicFrame::FrameEcQuestions2:
        showFrame(EconomicFrame::FrameEcQuestions1);
        EmptyEconomicQuestionsFrames();
        break;
    case EconomicFrame::FrameEcQuestions3:
        showFrame(EconomicFrame::FrameEcQuestions2);
        break;
    case EconomicFrame::FrameEcQuestions4:
        showFrame(EconomicFrame::FrameEcQuestions3);
        break;
    case EconomicFrame::FrameFinal:
        CommandNext->setEnabled(true);
        CommandFinish->setEnabled(false);
        showFrame(EconomicFrame::FrameEcQuestions4);
        // Walks back past unused pages by calling Back again. For example, with neither page 3 nor
        // 4 used, Back from the summary goes to 4, then 3, then settles on 2.
        if (!session.FrameEcQuestions3Used)
            CommandBack_Click();
        if (!session.FrameEcQuestions4Used)
            CommandBack_Click();
        break;
    case EconomicFrame::FrameIntro:
        break;
    }
    // Buttons are fixed after the switch because the recursive calls may have moved current_.
    if (current_ == EconomicFrame::FrameIntro)
        CommandBack->setEnabled(false);
    if (current_ == EconomicFrame::FrameEcQuestions1)
        CommandNext->setEnabled(true);
    enterFrameIfNew(before);
}

void frmEconomic::CommandCancel_Click()
{
    // Cancel only disables the costs; the results window is left untouched.
    DisableAllCosts(TheAssessment());
    unloadWindow();
}

void frmEconomic::CommandFinish_Click()
{
    const EconomicFinish finish = FinishEconomicAssessment(TheAssessment(), TheEconomicSession());
    // The results window is fetched through its form handle, its cost/benefit grid is filled and
    // its economic text set, all before this wizard unloads.
    frmTALVOfile& results = forms::frmTALVOfile.get();
    results.FillCostBenefitGrid();
    results.SetEconomicInformationText(finish.InformationText);
    unloadWindow();
}

} // namespace talvo
