// The selection wizard's controls and their places.
#include "selection/ui/frmDepoAndAg.h"

#include "platform/core/Twips.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WizardPages.h"
#include "selection/ui/SingleChoiceList.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace talvo {
namespace {

// Each of the four twip values goes through TwipsToPixels on its own, so width and height are
// rounded separately from the position.
QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// Names the control and returns the same pointer with its own type, so creating, naming and
// storing a control fit in one expression; findChild can then reach it by that name.
template <typename Control> Control* named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// Returns a new font on each call, so the bold one given to a title label leaves the window's own
// font unchanged.
QFont baseFont(bool bold)
{
    QFont font;
    // Where MS Sans Serif is missing, a face of its width, so the question texts fit their fixed labels.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans")});
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

// A caption wider than its label wraps onto further lines from the top left; text beyond the fixed
// height is clipped.
QLabel* label(QWidget* parent, const char* name, const QString& caption, const QRect& place, bool bold = false)
{
    auto* control = named(new QLabel(caption, parent), name);
    control->setFont(baseFont(bold));
    control->setWordWrap(true);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    control->setGeometry(place);
    return control;
}

// Children of a frame are placed relative to its top left, so the twip rectangles inside a page
// are counted from the page's corner.
QFrame* frame(QWidget* parent, const char* name, const QRect& place)
{
    auto* control = named(new QFrame(parent), name);
    control->setFrameShape(QFrame::Box);
    control->setFrameShadow(QFrame::Sunken);
    control->setGeometry(place);
    return control;
}

// Sorting is off, so rows stay in the order they are added.
QListWidget* list(QWidget* parent, const char* name, const QRect& place)
{
    auto* control = named(new QListWidget(parent), name);
    control->setSortingEnabled(false);
    control->setGeometry(place);
    return control;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    auto* control = named(new QPushButton(caption, parent), name);
    control->setGeometry(place);
    return control;
}

// Every page frame stands at the same place.
const QRect PageRect = twipsRect(1920, 120, 5775, 4935);
// 120 + 5535 = 5655 of the page's 5775 twips, leaving the same 120-twip margin on the right as on
// the left.
constexpr int InnerLeft = 120;
constexpr int InnerWidth = 5535;

} // namespace

// Sizes the window before ShowNoMaximiseButton changes its flags, so the window is fixed when the
// buttons are settled. In twips the window is 7815 by 5610: the pages end at 120 + 4935 = 5055,
// and the button row runs from 5160 to 5535, leaving 75 below it.
void frmDepoAndAg::buildControls()
{
    setFont(baseFont(false));
    setFixedSize(TwipsToPixels(7815), TwipsToPixels(5610));
    ShowNoMaximiseButton(*this);

    // The left column runs from 120 to 1575 twips, clear of the pages, which start at 1920.
    FrameVariablesSelected = frame(this, "FrameVariablesSelected", twipsRect(120, 120, 1455, 3855));
    LabelSelected = label(FrameVariablesSelected, "LabelSelected", QStringLiteral("Variables Selected:"),
                          twipsRect(120, 240, 1215, 495), true);
    LabelDepositSelected =
        label(FrameVariablesSelected, "LabelDepositSelected", QString(), twipsRect(120, 840, 1215, 1335));
    LabelAgSelected = label(FrameVariablesSelected, "LabelAgSelected", QString(), twipsRect(120, 2160, 1215, 1575));

    // A 1455-twip square under the selection frame, which ends at 120 + 3855 = 3975.
    PictureBoxFarmPix = named(new QLabel(this), "PictureBoxFarmPix");
    PictureBoxFarmPix->setGeometry(twipsRect(120, 4080, 1455, 1455));
    PictureBoxFarmPix->setFrameShape(QFrame::Box);
    PictureBoxFarmPix->setAlignment(Qt::AlignCenter);
    // Ticks every 400 ms once started; each tick calls ShowNextFarmPicture. Nothing here starts
    // it.
    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(400);

    // All seven pages share one rectangle and overlap; applyShownPage keeps only one of them
    // visible.
    FrameDeposition = frame(this, "FrameDeposition", PageRect);
    LabelDepositionTitle =
        label(FrameDeposition, "LabelDepositionTitle", QStringLiteral("Select Deposition Level (kBq m^-2):"),
              twipsRect(InnerLeft, 240, InnerWidth, 495), true);
    ListDeposition = list(FrameDeposition, "ListDeposition", twipsRect(InnerLeft, 840, InnerWidth, 1455));
    LabelDepoDefinition =
        label(FrameDeposition, "LabelDepoDefinition", QString(), twipsRect(InnerLeft, 2520, InnerWidth, 2175));

    FrameAgriculture = frame(this, "FrameAgriculture", PageRect);
    Label1 =
        label(FrameAgriculture, "Label1",
              QStringLiteral("Select the type of agricultural system that you wish to apply the countermeasure to:"),
              twipsRect(InnerLeft, 240, InnerWidth, 495), true);
    ListAgricultureType = list(FrameAgriculture, "ListAgricultureType", twipsRect(InnerLeft, 840, InnerWidth, 1935));
    LabelAgricultureDefinition =
        label(FrameAgriculture, "LabelAgricultureDefinition", QString(), twipsRect(InnerLeft, 2880, InnerWidth, 1815));

    FrameCounterm = frame(this, "FrameCounterm", PageRect);
    LabelCountermeasures = label(FrameCounterm, "LabelCountermeasures",
                                 QStringLiteral("Select from the Available Countermeasures for Further Evaluation:"),
                                 twipsRect(InnerLeft, 240, InnerWidth, 495), true);
    ListCountermeasures = list(FrameCounterm, "ListCountermeasures", twipsRect(InnerLeft, 840, InnerWidth, 2775));
    // Each click toggles one item.
    ListCountermeasures->setSelectionMode(QAbstractItemView::MultiSelection);
    LabelCountermeasureDefinition =
        label(FrameCounterm, "LabelCountermeasureDefinition", QString(), twipsRect(InnerLeft, 3720, InnerWidth, 1095));

    // The three limitation pages get no children here.
    FrameLimitations1 = frame(this, "FrameLimitations1", PageRect);
    FrameLimitations2 = frame(this, "FrameLimitations2", PageRect);
    FrameLimitations3 = frame(this, "FrameLimitations3", PageRect);

    FrameFinalCounterm = frame(this, "FrameFinalCounterm", PageRect);
    Label2 = label(FrameFinalCounterm, "Label2", QStringLiteral("Final Countermeasures Remaining for Your Site:"),
                   twipsRect(InnerLeft, 240, InnerWidth, 495), true);
    ListFinalCounter = list(FrameFinalCounterm, "ListFinalCounter", twipsRect(InnerLeft, 840, InnerWidth, 3975));
    // Only one final countermeasure can be selected at a time, unlike the multi-selection list
    // above.
    ListFinalCounter->setSelectionMode(QAbstractItemView::SingleSelection);

    // Finish has no & in its caption, so no Alt key reaches it, while Back, Next and Cancel answer
    // to Alt+B, Alt+N and Alt+C.
    CommandBack = button(this, "CommandBack", QStringLiteral("<  &Back"), twipsRect(1920, 5160, 1335, 375));
    CommandNext = button(this, "CommandNext", QStringLiteral("&Next  >"), twipsRect(3480, 5160, 1335, 375));
    CommandFinish = button(this, "CommandFinish", QStringLiteral("Finish"), twipsRect(5040, 5160, 1215, 375));
    CommandCancel = button(this, "CommandCancel", QStringLiteral("&Cancel"), twipsRect(6480, 5160, 1215, 375));
    // Must come after the buttons exist: it sets auto-default only on the push buttons found at
    // the time of the call.
    EnterPressesFocusedButton(*this);

    // The final list is left out; events of these three pass first through this window's event
    // filter.
    for (QListWidget* box : {ListDeposition, ListAgricultureType, ListCountermeasures})
        box->installEventFilter(this);
    // The countermeasures list keeps its multiple selection.
    KeepSingleChoice(*ListDeposition);
    KeepSingleChoice(*ListAgricultureType);

    // Filling a list from code is no click; only the user's choices are.
    connect(ListDeposition, &QListWidget::itemSelectionChanged, this, [this] {
        if (!fillingLists_)
            ListDeposition_Click();
    });
    connect(ListAgricultureType, &QListWidget::itemSelectionChanged, this, [this] {
        if (!fillingLists_)
            ListAgricultureType_Click();
    });
    connect(ListCountermeasures, &QListWidget::itemSelectionChanged, this, [this] {
        if (!fillingLists_)
            ListCountermeasures_Click();
    });
    // Moving the current row also counts as a countermeasure click, but only while
    // countermeasureKeys_ is set.
    connect(ListCountermeasures, &QListWidget::currentItemChanged, this, [this] {
        if (!fillingLists_ && countermeasureKeys_)
            ListCountermeasures_Click();
    });
    connect(ListDeposition, &QListWidget::itemDoubleClicked, this, [this] { ListDeposition_DblClick(); });
    connect(ListAgricultureType, &QListWidget::itemDoubleClicked, this, [this] { ListAgricultureType_DblClick(); });

    connect(CommandNext, &QPushButton::clicked, this, [this] { CommandNext_Click(); });
    connect(CommandBack, &QPushButton::clicked, this, [this] { CommandBack_Click(); });
    connect(CommandFinish, &QPushButton::clicked, this, [this] { CommandFinish_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { ShowNextFarmPicture(); });
}

// Each enumerator returns its own frame; the last return is reached only by a value outside the
// enumeration, which falls back to the first page.
QFrame* frmDepoAndAg::frameOf(Page page) const
{
    switch (page) {
    case Page::FrameDeposition:
        return FrameDeposition;
    case Page::FrameAgriculture:
        return FrameAgriculture;
    case Page::FrameCounterm:
        return FrameCounterm;
    case Page::FrameLimitations1:
        return FrameLimitations1;
    case Page::FrameLimitations2:
        return FrameLimitations2;
    case Page::FrameLimitations3:
        return FrameLimitations3;
    case Page::FrameFinalCounterm:
        return FrameFinalCounterm;
    }
    return FrameDeposition;
}

// As above: a value outside the enumeration gives the first limitations frame.
QFrame* frmDepoAndAg::frameOf(LimitationsFrame frame) const
{
    switch (frame) {
    case LimitationsFrame::FrameLimitations1:
        return FrameLimitations1;
    case LimitationsFrame::FrameLimitations2:
        return FrameLimitations2;
    case LimitationsFrame::FrameLimitations3:
        return FrameLimitations3;
    }
    return FrameLimitations1;
}

// While navigationDepth_ is not zero, only the page is recorded and the frames stay as they are,
// so the page shown is whichever was set last when applyShownPage runs.
void frmDepoAndAg::showPage(Page page)
{
    currentPage_ = page;
    if (navigationDepth_ == 0)
        applyShownPage();
}

void frmDepoAndAg::applyShownPage()
{
    const Page page = currentPage_;
    // Read before the loop, which always leaves this page visible.
    const bool arriving = frameOf(page)->isHidden();
    // Hides every other page and shows this one, so exactly one frame is visible afterwards.
    for (Page each : {Page::FrameDeposition, Page::FrameAgriculture, Page::FrameCounterm, Page::FrameLimitations1,
                      Page::FrameLimitations2, Page::FrameLimitations3, Page::FrameFinalCounterm})
        frameOf(each)->setVisible(each == page);
    // A page the user stays on (a refused Next) keeps the focus where it was.
    if (arriving)
        EnterWizardPage(frameOf(page), CommandBack, CommandNext, CommandFinish, CommandCancel);
}

} // namespace talvo
