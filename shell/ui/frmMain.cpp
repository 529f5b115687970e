/*
 * Builds the multiple-document main window and keeps its commands in step with the assessment. The
 * constructor creates the working area, the menus, an eleven-slot toolbar, a two-panel status bar
 * and a help prompt timer, then loads the stored place. Every enable or disable goes through
 * setCommandEnabled, which records the rule's state in ruleEnabled_ and shows it masked by
 * heldByWizard; formLoadedChanged re-masks every recorded command when a wizard loads or unloads.
 * Each WindowActivate reapplies the countermeasure-count rules, except when the focus is only
 * coming back from a message box or file dialog, which focusWindowChanged tracks. The place is
 * checked against the real frame on the first activation and saved on close.
 */
#include "shell/ui/frmMain.h"

#include "casefile/ui/frmTALVOfile.h"
#include "platform/core/ScreenFit.h"
#include "platform/core/Seams.h"
#include "platform/core/ShownName.h"
#include "platform/core/Twips.h"
#include "platform/ui/FormHandle.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/SettingsStore.h"
#include "platform/ui/WindowPlacement.h"
#include "selection/core/SelectionCancelPoint.h"
#include "shell/core/AppInfo.h"
#include "shell/core/MainGeometry.h"
#include "shell/core/WindowHooks.h"
#include "shell/ui/ToolbarIcons.h"
#include "shell/ui/frmAbout.h"
#include "shell/ui/frmOptions.h"
#include "tables/core/AssessmentState.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace talvo {
namespace {

// Shown when a command is refused: the scores chart needs a visible results window, the weights
// chart also needs MCDMDone, help needs a help file, and held commands need the wizards closed.
const QString GraphScoresNeedsFileText = QStringLiteral("You must load a *.tlv file in order to graph scores!");
const QString GraphWeightsNeedsRankingText =
    QStringLiteral("You must load a *.tlv file and run an MCDM assessment in order to graph weights!");
const QString NoHelpText =
    QStringLiteral("Unable to display Help Contents. There is no Help associated with this project.");
const QString HelpPromptText = QStringLiteral("Would you like help getting started with your TalvoDSS assessment?");
const QString HelpPromptTitle = QStringLiteral("Need some help?");
const QString WizardOpenText = QStringLiteral("Finish or cancel the open wizard first.");

// One toolbar slot; key is used at once as the icon name, the object name suffix, the action's
// data and the value tbToolBar_ButtonClick dispatches on.
struct ButtonDefinition
{
    const char* key; // empty for a separator
    // Also used as the action's text.
    const char* toolTip;
};

// Buttons 1 to 11 in order.
constexpr ButtonDefinition ButtonDefinitions[] = {
    {"New", "New"},
    {"Open", "Open"},
    {"Save", "Save"},
    {"", ""},
    {"RunTalvoWizard", "Run Countermeasure Selection Wizard"},
    {"RunMCDMWizard", "Run MCDM Wizard"},
    {"RunEconomicWizard", "Run Cost/Benefit Wizard"},
    {"", ""},
    {"Graph", "Graph "},
    {"", ""},
    {"Help", "Help"},
};

// Rounds to the nearest whole twip (halves away from zero) before converting, e.g. 6900.4 becomes
// 6900 and 6900.5 becomes 6901.
int toPixels(Single twips)
{
    return TwipsToPixels(static_cast<int>(std::lround(twips)));
}

// The screens' available areas in pixels, the primary screen first: a window that lost its screen goes there.
QList<QRect> availableAreas()
{
    // Qt's available geometry leaves out the areas reserved for task bars and docks.
    QList<QScreen*> all = QGuiApplication::screens();
    // Stable, so the other screens keep Qt's order; with no match the list is unchanged.
    std::stable_partition(all.begin(), all.end(), [](QScreen* s) { return s == QGuiApplication::primaryScreen(); });
    QList<QRect> areas;
    for (const QScreen* screen : all)
        areas << screen->availableGeometry();
    return areas;
}

} // namespace

// The order matters: createToolbar must fill buttons_ and createMenus the menu actions before
// MDIForm_Load sets button states and heldByWizard compares against them.
frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("TalvoDSS"));

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MDIClient"));
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The area's scroll bars reach the parts of the results window that fitResultsWindow leaves
    // larger than the viewport.
    setCentralWidget(mdiArea_);
    // The working area changes with the window, and with the toolbar or status bar shown or hidden.
    mdiArea_->viewport()->installEventFilter(this);

    createMenus();
    createToolbar();
    createStatusBar();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // 4300 ms counted from construction, not from showing; Timer1_Timer stops it at its first
    // timeout, so the question is asked once.
    Timer1->setInterval(4300);
    connect(Timer1, &QTimer::timeout, this, &frmMain::Timer1_Timer);
    // Lets focusWindowChanged note when the focus goes to a message box or file dialog, so the
    // activation on return is not treated as a real one.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &frmMain::focusWindowChanged);

    // The results window opens inside this window, with no close button of its own: File Close unloads it.
    forms::frmTALVOfile.onCreate = [this](frmTALVOfile& window) {
        // The frame is the QMdiSubWindow that fitResultsWindow later finds as the results window's
        // parent widget.
        QMdiSubWindow* frame = mdiArea_->addSubWindow(&window, Qt::SubWindow | Qt::CustomizeWindowHint |
                                                                   Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
        // Created is not shown: Show does that.
        frame->hide();
        // Restored from maximised, it is shown from its top left corner, fitted to the working area as it is now.
        connect(frame, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates was, Qt::WindowStates is) {
            // Only a change out of maximised into the normal state refits: maximised to minimised,
            // or normal to normal, returns at once.
            if (!(was & Qt::WindowMaximized) || (is & (Qt::WindowMaximized | Qt::WindowMinimized)))
                return;
            // With both scroll bars at 0 the origin fitResultsWindow computes from their negated
            // values is (0, 0).
            mdiArea_->horizontalScrollBar()->setValue(0);
            mdiArea_->verticalScrollBar()->setValue(0);
            MDIForm_Resize();
        });
    };

    // The file commands go through these; Open and Save As act on the bool they return, taking a
    // new path only on true.
    CaseFile.Save = [](frmTALVOfile& window, const QString& path) { return window.SaveTALVOfile(path); };
    CaseFile.Open = [](frmTALVOfile& window, const QString& path) { return window.OpenTALVOfile(path); };
    CaseFile.Export = [](frmTALVOfile& window, const QString& path) { return window.ExportTALVOfileAsText(path); };

    // Only the three wizard names change openWizards_; the hook captures this, so the destructor
    // clears it.
    FormLoadedChanged = [this](const QString& FormName, bool Loaded) { formLoadedChanged(FormName, Loaded); };

    // Places the window and sets the load-time button states; starting the timer after it keeps
    // the prompt from arriving before the window is set up.
    MDIForm_Load();
    Timer1->start();
}

frmMain::~frmMain()
{
    // Both hooks capture this: clearing them keeps a later creation of the results window or a
    // form load from calling into a destroyed window.
    forms::frmTALVOfile.onCreate = nullptr;
    FormLoadedChanged = nullptr;
}

void frmMain::createMenus()
{
    // Adds, names and connects one menu entry, returning it so the caller keeps it in the member
    // of that name.
    auto action = [this](QMenu* menu, const char* name, const QString& caption, void (frmMain::*handler)()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto menu = [this](const char* name, const QString& caption) {
        QMenu* m = menuBar()->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        // The menu and its menu action share the name, so either can be looked up by it.
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };

    mnuFile = menu("mnuFile", QStringLiteral("&File"));
    mnuFileNew = action(mnuFile, "mnuFileNew", QStringLiteral("&New"), &frmMain::mnuFileNew_Click);
    mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpen = action(mnuFile, "mnuFileOpen", QStringLiteral("&Open"), &frmMain::mnuFileOpen_Click);
    mnuFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileClose = action(mnuFile, "mnuFileClose", QStringLiteral("&Close"), &frmMain::mnuFileClose_Click);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBar1"));
    mnuFileSave = action(mnuFile, "mnuFileSave", QStringLiteral("&Save"), &frmMain::mnuFileSave_Click);
    mnuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFileSaveAs = action(mnuFile, "mnuFileSaveAs", QStringLiteral("Save &As..."), &frmMain::mnuFileSaveAs_Click);
    // A submenu: its menuAction is what the enable rules and mnuFileExportTXT_Click's refusal
    // check act on.
    mnuFileExport = mnuFile->addMenu(QStringLiteral("&Export File As..."));
    mnuFileExport->setObjectName(QStringLiteral("mnuFileExport"));
    mnuFileExport->menuAction()->setObjectName(QStringLiteral("mnuFileExport"));
    mnuFileExportTXT = action(mnuFileExport, "mnuFileExportTXT", QStringLiteral("Text Format (*.txt)"),
                              &frmMain::mnuFileExportTXT_Click);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileBar4"));
    mnuFileExit = action(mnuFile, "mnuFileExit", QStringLiteral("E&xit"), &frmMain::mnuFileExit_Click);

    mnuView = menu("mnuView", QStringLiteral("&View"));
    mnuViewToolbar = action(mnuView, "mnuViewToolbar", QStringLiteral("&Toolbar"), &frmMain::mnuViewToolbar_Click);
    mnuViewToolbar->setCheckable(true);
    mnuViewStatusBar =
        action(mnuView, "mnuViewStatusBar", QStringLiteral("Status &Bar"), &frmMain::mnuViewStatusBar_Click);
    mnuViewStatusBar->setCheckable(true);

    mnuRun = menu("mnuRun", QStringLiteral("&Run"));
    mnuRunSelectWizard = action(mnuRun, "mnuRunSelectWizard", QStringLiteral("&TALVO Selection Wizard"),
                                &frmMain::mnuRunSelectWizard_Click);
    mnuRunMCDM = action(mnuRun, "mnuRunMCDM", QStringLiteral("&Multicriteria Decision Making Wizard"),
                        &frmMain::mnuRunMCDM_Click);
    mnuRunEconomic = action(mnuRun, "mnuRunEconomic", QStringLiteral("&Farm Level Cost/Benefit Wizard"),
                            &frmMain::mnuRunEconomic_Click);

    mnuGraph = menu("mnuGraph", QStringLiteral("&Graph"));
    mnuGraphScores =
        action(mnuGraph, "mnuGraphScores", QStringLiteral("Countermeasure Scores"), &frmMain::mnuGraphScores_Click);

    mnuHelp = menu("mnuHelp", QStringLiteral("&Help"));
    mnuHelpContents = action(mnuHelp, "mnuHelpContents", QStringLiteral("&Contents"), &frmMain::mnuHelpContents_Click);
    mnuHelpSearch =
        action(mnuHelp, "mnuHelpSearch", QStringLiteral("&Search For Help On..."), &frmMain::mnuHelpSearch_Click);
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuHelpBar1"));
    mnuHelpAbout = action(mnuHelp, "mnuHelpAbout", QStringLiteral("&About TalvoDSS..."), &frmMain::mnuHelpAbout_Click);

    // The states at load.
    setCommandEnabled(mnuFileNew, true);
    setCommandEnabled(mnuFileOpen, true);
    // Set through setCommandEnabled rather than directly, so each state is recorded in
    // ruleEnabled_ and comes back as set here after a wizard closes.
    setCommandEnabled(mnuFileClose, false);
    setCommandEnabled(mnuFileSave, false);
    setCommandEnabled(mnuFileSaveAs, false);
    setCommandEnabled(mnuFileExport->menuAction(), false);
    // Checked because the toolbar and status bar start shown; the click handlers then follow real
    // visibility.
    mnuViewToolbar->setChecked(true);
    mnuViewStatusBar->setChecked(true);
    setCommandEnabled(mnuRunSelectWizard, false);
    setCommandEnabled(mnuRunMCDM, false);
    setCommandEnabled(mnuRunEconomic, false);
    setCommandEnabled(mnuGraphScores, false);
}

void frmMain::createToolbar()
{
    tbToolBar = addToolBar(QStringLiteral("Toolbar"));
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    tbToolBar->setIconSize(QSize(24, 24));
    // Keeps the toolbar out of the main window's context menu, so the View entry and its check
    // stay the only way to hide it.
    tbToolBar->toggleViewAction()->setVisible(false);
    // Starts at 1 so buttons_[1] to buttons_[11] match ButtonDefinitions in order; slot 0 stays
    // nullptr and separators (4, 8, 10) are stored too.
    int index = 1;
    for (const ButtonDefinition& definition : ButtonDefinitions) {
        const QString key = QLatin1String(definition.key);
        QAction* button = nullptr;
        if (key.isEmpty()) {
            button = tbToolBar->addSeparator();
        } else {
            button = tbToolBar->addAction(ToolbarIcon(key), QLatin1String(definition.toolTip));
            button->setObjectName(QStringLiteral("tbToolBar_") + key);
            button->setData(key);
            button->setToolTip(QLatin1String(definition.toolTip));
            // key is captured by value, one copy per button.
            connect(button, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
        }
        buttons_[static_cast<std::size_t>(index++)] = button;
    }
}

void frmMain::createStatusBar()
{
    sbStatusBar = statusBar();
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    sbStatusBar->setSizeGripEnabled(true);
    // Stretch factor 1 gives the path panel the spare width; the date panel is permanent, at the
    // right.
    panels_[1] = new QLabel(this);
    panels_[1]->setObjectName(QStringLiteral("sbStatusBarPanel1"));
    panels_[1]->setTextFormat(Qt::PlainText); // the evaluation file's path
    panels_[1]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panels_[1]->setMinimumWidth(40);
    panels_[2] = new QLabel(this);
    panels_[2]->setObjectName(QStringLiteral("sbStatusBarPanel2"));
    panels_[2]->setAlignment(Qt::AlignCenter);
    panels_[2]->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    // Wide enough for the date as shown at creation plus 16 pixels.
    panels_[2]->setMinimumWidth(panels_[2]->fontMetrics().horizontalAdvance(panels_[2]->text()) + 16);
    sbStatusBar->addWidget(panels_[1], 1);
    sbStatusBar->addPermanentWidget(panels_[2]);
}

void frmMain::MDIForm_Load()
{
    // A missing setting is read as the default's own text, so with nothing stored the window asks
    // for 100, 100, 6900 by 8700 twips, fitted to the screens.
    const AppInfo& app = App();
    const MainGeometry defaults;
    QList<QRect> screens;
    // Converted to twips because MainGeometryFromSettings works in the units the settings are kept
    // in.
    for (const QRect& r : availableAreas())
        screens.append(
            QRect(PixelsToTwips(r.x()), PixelsToTwips(r.y()), PixelsToTwips(r.width()), PixelsToTwips(r.height())));
    const MainGeometry g = MainGeometryFromSettings(
        GetSetting(app.Title, SettingsSection, MainLeftKey, GeometrySettingText(defaults.Left)),
        GetSetting(app.Title, SettingsSection, MainTopKey, GeometrySettingText(defaults.Top)),
        GetSetting(app.Title, SettingsSection, MainWidthKey, GeometrySettingText(defaults.Width)),
        GetSetting(app.Title, SettingsSection, MainHeightKey, GeometrySettingText(defaults.Height)), screens);
    // For a top-level widget move places the frame's corner while resize sets the inner size; the
    // frame is checked later by bringFrameInside.
    move(toPixels(g.Left), toPixels(g.Top));
    resize(toPixels(g.Width), toPixels(g.Height));

    // Separators 4, 8 and 10 are left alone; 3, 5, 6, 7 and 9 wait for New or Open.
    for (int i : {1, 2, 11})
        setButtonEnabled(i, true);
    for (int i : {3, 5, 6, 7, 9})
        setButtonEnabled(i, false);
    caseWindowOpen_ = false;
}

// Only enables MCDM, never disables it. With one or more countermeasures and neither flag set,
// Economic and buttons 7 and 9 follow the scenario: e.g. two countermeasures under Consider All
// Scenarios turn all three off and MCDM on; with a flag set they are left as they were; with none
// all three go off.
void frmMain::MDIForm_Activate()
{
    AssessmentState& s = TheAssessment();
    if (s.NumberOfCountermeasures > 1) {
        setCommandEnabled(mnuRunMCDM, true);
        setButtonEnabled(6, true);
    }
    if (s.NumberOfCountermeasures > 0 && !s.NoSuitableCountermeasures.IsSet && !s.NoCountermeasuresNeeded.IsSet) {
        const bool costable = s.DepositionScenario != ConsiderAllScenarios;
        setCommandEnabled(mnuRunEconomic, costable);
        setButtonEnabled(7, costable);
        setButtonEnabled(9, costable);
    }
    if (s.NumberOfCountermeasures == 0) {
        setCommandEnabled(mnuRunEconomic, false);
        setButtonEnabled(7, false);
        setButtonEnabled(9, false);
    }
    showCaseFilePath();
}

void frmMain::MDIForm_Resize()
{
    if (caseWindowOpen_)
        fitResultsWindow();
}

// A minimised window's geometry is not stored; the values from the last save stay.
void frmMain::MDIForm_Unload()
{
    if (isMinimized())
        return;
    const QString& title = App().Title;
    // x() and y() give the frame's corner, as move takes it at load, and width and height the
    // inner size, so save and load agree.
    SaveSetting(title, SettingsSection, MainLeftKey, GeometrySettingText(Single(PixelsToTwips(x()))));
    SaveSetting(title, SettingsSection, MainTopKey, GeometrySettingText(Single(PixelsToTwips(y()))));
    SaveSetting(title, SettingsSection, MainWidthKey, GeometrySettingText(Single(PixelsToTwips(width()))));
    SaveSetting(title, SettingsSection, MainHeightKey, GeometrySettingText(Single(PixelsToTwips(height()))));
}

bool frmMain::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // std::exchange returns the old value and sets the flag, so the frame check runs on the
        // first activation only, when the frame is known.
        if (!std::exchange(frameChecked_, true))
            bringFrameInside();
        NoteFrame(*this);
        if (!focusCameFromDialog_)
            MDIForm_Activate();
        // Cleared on every activation, so a dialog only spares the one activation that follows it.
        focusCameFromDialog_ = false;
    }
    return QMainWindow::event(event);
}

// The stored size is the inner one, and the window manager's frame is known only once the window is shown: the frame
// goes by the rule the stored place went by, so a window spread over two screens stays as it is.
void frmMain::bringFrameInside()
{
    // In pixels, while the stored place was handled in twips: both go through the same title-bar
    // rule.
    const QRect frame = frameGeometry();
    const QRect placed = PlacedOnScreens(frame, TitleBarPixels, availableAreas());
    if (placed == frame)
        return;
    // The outer size becomes the placed size: frame 820 by 640 around 800 by 600 is 20 by 40
    // extra, so a placed 700 by 500 gives resize(680, 460).
    resize(placed.size() - (frame.size() - size()));
    move(placed.topLeft());
}

void frmMain::focusWindowChanged(QWindow* focus)
{
    // No focus (the application left) or the main window itself leaves the flag as the last dialog
    // set it, so it is still true when WindowActivate arrives.
    if (!focus || focus == windowHandle())
        return;
    focusCameFromDialog_ = false;
    // Any other window getting the focus sets the flag to false.
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == focus)
            focusCameFromDialog_ = widget->inherits("QMessageBox") || widget->inherits("QFileDialog");
    }
}

void frmMain::showCaseFilePath()
{
    panels_[1]->setText(ShownName(TheAssessment().CaseFilePath));
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Catches viewport changes from the toolbar or status bar as well; the event is always passed
    // on, never consumed.
    if (watched == mdiArea_->viewport() && event->type() == QEvent::Resize && caseWindowOpen_)
        fitResultsWindow();
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    // The base class first, so the new size is in place before the results window is fitted.
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // Guards against saving the place a second time if a close arrives again.
    if (!unloaded_) {
        unloaded_ = true;
        MDIForm_Unload();
    }
    event->accept();
    // The program ends with its main window, whatever wizards or charts are still open.
    QCoreApplication::quit();
}

void frmMain::tbToolBar_ButtonClick(const QString& Key)
{
    // The Help button opens the search, not the contents; an unknown key does nothing.
    if (Key == QLatin1String("New"))
        mnuFileNew_Click();
    else if (Key == QLatin1String("Open"))
        mnuFileOpen_Click();
    else if (Key == QLatin1String("Save"))
        mnuFileSave_Click();
    else if (Key == QLatin1String("RunTalvoWizard"))
        mnuRunSelectWizard_Click();
    else if (Key == QLatin1String("RunMCDMWizard"))
        mnuRunMCDM_Click();
    else if (Key == QLatin1String("RunEconomicWizard"))
        mnuRunEconomic_Click();
    else if (Key == QLatin1String("Graph"))
        mnuGraphScores_Click();
    else if (Key == QLatin1String("Help"))
        mnuHelpSearch_Click();
}

void frmMain::Timer1_Timer()
{
    // Stopped first: the question is modal, and the timer must not ask again while it waits.
    Timer1->stop();
    // Yes opens the contents; No or closing the box does nothing more.
    if (MsgBox(HelpPromptText, MessageButtons::YesNo, MessageIcon::None, HelpPromptTitle) == MessageAnswer::Yes)
        mnuHelpContents_Click();
}

void frmMain::mnuViewToolbar_Click()
{
    // The check is taken from the visibility afterwards rather than toggled, so the two cannot
    // drift apart.
    tbToolBar->setVisible(!tbToolBar->isVisible());
    mnuViewToolbar->setChecked(tbToolBar->isVisible());
}

void frmMain::mnuViewStatusBar_Click()
{
    sbStatusBar->setVisible(!sbStatusBar->isVisible());
    mnuViewStatusBar->setChecked(sbStatusBar->isVisible());
}

void frmMain::mnuRunSelectWizard_Click()
{
    // Asked again while it is open: the same wizard comes to the front, with its answers as they are.
    if (openWizards_.contains(SelectionWizardWindow)) {
        ShowConnectedWindow(SelectionWizardWindow);
        return;
    }
    // A selection wizard already open was handled above; this refuses only when a ranking or
    // costing wizard is open.
    if (refusedUnderWizard(mnuRunSelectWizard))
        return;
    AssessmentState& s = TheAssessment();
    // Made before the limitation answers are cleared, so it holds them as they were; it is pending
    // only while ShowConnectedWindow runs and reset after.
    PendingSelectionCancelPoint() = KeepSelectionCancelPoint(s, TheSelectionSession());
    for (LimitationQuestionRecord& question : s.LimitationQuestions)
        question.AnswerText.clear();
    ShowConnectedWindow(SelectionWizardWindow);
    PendingSelectionCancelPoint().reset();
    setCommandEnabled(mnuGraphScores, true);
}

void frmMain::mnuRunMCDM_Click()
{
    // Held only while the selection wizard is open, so it may run beside the costing wizard.
    if (!refusedUnderWizard(mnuRunMCDM))
        ShowConnectedWindow(RankingWizardWindow);
}
void frmMain::mnuRunEconomic_Click()
{
    if (!refusedUnderWizard(mnuRunEconomic))
        ShowConnectedWindow(EconomicWizardWindow);
}

void frmMain::mnuGraphScores_Click()
{
    if (refusedUnderWizard(mnuGraphScores))
        return;
    // Checked after the wizard rule, so under a wizard the wizard message is the one shown.
    if (!forms::frmTALVOfile.Visible()) {
        MsgBox(GraphScoresNeedsFileText);
        return;
    }
    ShowConnectedWindow(ScoresChartWindow);
}

void frmMain::ShowGraphResults()
{
    ShowConnectedWindow(RankingChartWindow);
}

void frmMain::ShowGraphWeights()
{
    // Needs both a visible results window and a finished MCDM run; otherwise one message covers
    // both.
    if (forms::frmTALVOfile.Visible() && TheAssessment().MCDMDone)
        ShowConnectedWindow(WeightsChartWindow);
    else
        MsgBox(GraphWeightsNeedsRankingText);
}

void frmMain::ShowOptions()
{
    frmOptions& options = forms::frmOptions.get();
    // Passing its own flags keeps it a separate dialog window: setParent without them makes it a
    // child widget.
    if (options.parentWidget() != this)
        options.setParent(this, options.windowFlags());
    options.exec();
}

void frmMain::mnuHelpContents_Click()
{
    showHelp(HELP_CONTENTS);
}
void frmMain::mnuHelpSearch_Click()
{
    showHelp(HELP_PARTIALKEY);
}

void frmMain::showHelp(int command)
{
    // An empty help file name gives an information box titled with this window's title; a failed
    // display shows the error text ShowHelp filled in.
    const QString& file = App().HelpFile;
    if (file.isEmpty()) {
        MsgBox(NoHelpText, MessageButtons::OK, MessageIcon::Information, windowTitle());
        return;
    }
    QString error;
    if (!ShowHelp(this, file, command, QString(), &error))
        MsgBox(error);
}

void frmMain::mnuHelpAbout_Click()
{
    // Owned by this window, so it stays in front of it and goes with it.
    frmAbout& about = forms::frmAbout.get();
    if (about.parentWidget() != this)
        about.setParent(this, about.windowFlags());
    forms::frmAbout.Show();
}

QAction* frmMain::Button(int index) const
{
    // Indexes 4, 8 and 10 return their separators; anything outside 1 to 11 gives nullptr.
    return index >= 1 && index <= 11 ? buttons_[static_cast<std::size_t>(index)] : nullptr;
}

void frmMain::setButtonEnabled(int index, bool enabled)
{
    setCommandEnabled(Button(index), enabled);
}

void frmMain::setCommandEnabled(QAction* command, bool enabled)
{
    // A nullptr from Button is ignored, so an out-of-range index changes nothing.
    if (!command)
        return;
    // The rule's state is kept even while held, so it is what comes back when the wizards close.
    ruleEnabled_.insert(command, enabled);
    command->setEnabled(enabled && !heldByWizard(command));
}

// E.g. with only the ranking wizard open, New, Open, Close and the selection command are held and
// Save is not; with the selection wizard open its own command stays enabled so it can be brought
// to the front.
bool frmMain::heldByWizard(const QAction* command) const
{
    const bool selection = openWizards_.contains(SelectionWizardWindow);
    // File New, Open and Close would replace or drop the assessment any wizard works on.
    if (command == mnuFileNew || command == mnuFileOpen || command == mnuFileClose || command == Button(1) ||
        command == Button(2))
        return !openWizards_.isEmpty();
    // One selection at a time, and none under a ranking or costing of the list it would replace.
    if (command == mnuRunSelectWizard || command == Button(5))
        return !selection && !openWizards_.isEmpty();
    // What the selection wizard is rebuilding is neither saved, exported, ranked, costed nor charted meanwhile.
    const QAction* underSelection[] = {mnuFileSave,    Button(3), mnuFileSaveAs,  mnuFileExport->menuAction(),
                                       mnuRunMCDM,     Button(6), mnuRunEconomic, Button(7),
                                       mnuGraphScores, Button(9)};
    return selection &&
           std::find(std::begin(underSelection), std::end(underSelection), command) != std::end(underSelection);
}

bool frmMain::refusedUnderWizard(const QAction* command)
{
    // Shows WizardOpenText only when the command is held; otherwise the caller goes on.
    if (!heldByWizard(command))
        return false;
    MsgBox(WizardOpenText);
    return true;
}

void frmMain::formLoadedChanged(const QString& FormName, bool Loaded)
{
    // Charts, options and other forms change nothing here.
    if (FormName != SelectionWizardWindow && FormName != RankingWizardWindow && FormName != EconomicWizardWindow)
        return;
    // A set, so loading the same wizard twice is one entry and one unload removes it.
    if (Loaded)
        openWizards_.insert(FormName);
    else
        openWizards_.remove(FormName);
    // Every command ever set through setCommandEnabled is shown again as its rule left it, masked
    // by the new set of wizards.
    for (auto it = ruleEnabled_.cbegin(); it != ruleEnabled_.cend(); ++it)
        it.key()->setEnabled(it.value() && !heldByWizard(it.key()));
}

QString frmMain::StatusPanelText(int panel) const
{
    // Any other panel number gives an empty string.
    return panel == 1 || panel == 2 ? panels_[static_cast<std::size_t>(panel)]->text() : QString();
}

} // namespace talvo
