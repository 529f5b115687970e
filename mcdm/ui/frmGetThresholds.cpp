/*
 * Shows a fixed-size window with two slider rows, one for the concordance threshold and one for
 * the discordance threshold, placed in twips. OK turns each slider's position into a fraction of
 * Steps, stores both in the ranking session's thresholds and unloads the form. ConcordanceLevel
 * and DiscordanceLevel read the session, not the sliders, so they keep the last stored values
 * after the window has gone.
 */
#include "mcdm/ui/frmGetThresholds.h"

#include "mcdm/core/RankingSession.h"
#include "platform/core/Twips.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WizardPages.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace talvo {
namespace {

// A slider position p from 0 to Steps gives the level p / Steps, so levels go from 0 to 1 in steps
// of 0.05.
constexpr int Steps = 20; // a level moves in twentieths

// Each of the four twips values is converted on its own, so rounding applies to each edge and size
// separately.
QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    auto* control = new QLabel(caption, parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

// One position per arrow key or page key, with a tick at every position.
QSlider* slider(QWidget* parent, const char* name, int start, const QRect& place)
{
    auto* control = new QSlider(Qt::Horizontal, parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setRange(0, Steps);
    control->setSingleStep(1);
    control->setPageStep(1);
    control->setTickPosition(QSlider::TicksBelow);
    control->setTickInterval(1);
    control->setValue(start);
    control->setGeometry(place);
    return control;
}

} // namespace

frmGetThresholds::frmGetThresholds(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmGetThresholds"));
    setWindowTitle(QStringLiteral("Set Threshold Levels"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsToPixels(5655), TwipsToPixels(2880));
    ShowNoMaximiseButton(*this);

    QLabel* heading =
        label(this, "LabelHeading", QStringLiteral("Please Set Threshold Levels:"), twipsRect(240, 180, 5175, 300));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    label(this, "LabelConcordance", QStringLiteral("Concordance Threshold:"), twipsRect(240, 780, 2535, 255));
    // Starts at 14, which gives 14 / 20 = 0.7 when OK is pressed without a change.
    SliderConcordance = slider(this, "SliderConcordance", 14, twipsRect(2880, 720, 2535, 435));
    label(this, "LabelDiscordance", QStringLiteral("Discordance Threshold:"), twipsRect(240, 1440, 2535, 255));
    // Starts at 6, which gives 0.3.
    SliderDiscordance = slider(this, "SliderDiscordance", 6, twipsRect(2880, 1380, 2535, 435));
    CommandOK = new QPushButton(QStringLiteral("&OK"), this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandOK->setGeometry(twipsRect(4080, 2160, 1335, 375));
    EnterPressesFocusedButton(*this);
    connect(CommandOK, &QPushButton::clicked, this, &frmGetThresholds::CommandOK_Click);
}

void frmGetThresholds::CommandOK_Click()
{
    ThresholdLevels& levels = TheRankingSession().Thresholds;
    // The division is done in double before narrowing to Single, because integer division would
    // give 14 / 20 = 0.
    levels.ConcordanceLevel = static_cast<Single>(static_cast<double>(SliderConcordance->value()) / Steps);
    levels.DiscordanceLevel = static_cast<Single>(static_cast<double>(SliderDiscordance->value()) / Steps);
    // The levels are stored before the form unloads, so the session holds them once the sliders
    // are gone.
    forms::frmGetThresholds.Unload();
}

// A window closed without OK leaves the stored value unchanged.
Single frmGetThresholds::ConcordanceLevel()
{
    return TheRankingSession().Thresholds.ConcordanceLevel;
}

Single frmGetThresholds::DiscordanceLevel()
{
    return TheRankingSession().Thresholds.DiscordanceLevel;
}

} // namespace talvo
