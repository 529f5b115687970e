#include "mcdm/ui/BarChartPane.h"

#include "platform/core/ShownText.h"
#include "platform/ui/WindowPlacement.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QPen>
#include <QStackedBarSeries>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <memory>

namespace talvo {
namespace {

constexpr int LegendColumns = 2;
// Room the value axis and the margins take from the width of the plot.
constexpr int PlotMargin = 110;
constexpr int MinimumLabelPointSize = 6;
// The chart's height when its window opens, and the least it keeps where a short screen leaves the legend no room.
constexpr int OpeningChartHeight = 440;
constexpr int ChartHeightFloor = 220;

// A label shows at most a few lines, and no line more characters than anyone could read in a bar's width.
constexpr int MaxCategoryLines = 12;
constexpr int MaxLineCharacters = 200;
// What a line of this width can hold: no visible character is narrower than two pixels.
qsizetype charactersPerLine(int width)
{
    return std::min(width / 2 + 1, MaxLineCharacters);
}

// A legend entry shows a few lines of a name at most.
constexpr qsizetype MaxLegendCharacters = 150;

QColor toColor(const ChartColourRecord& colour)
{
    return QColor(colour.Red, colour.Green, colour.Blue);
}

QFont titleFont(int pointSize)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setBold(true);
    font.setUnderline(true);
    font.setPointSize(pointSize);
    return font;
}

} // namespace

QStringList DistinctCategoryLabels(const QStringList& labels)
{
    QStringList distinct;
    for (const QString& label : labels) {
        QString candidate = label.isNull() ? QStringLiteral("") : label;
        while (distinct.contains(candidate))
            candidate += QChar(0x200B); // zero width space
        distinct << candidate;
    }
    return distinct;
}

QString WrappedCategoryLabel(const QString& label, const QFont& font, int width, int maxLines)
{
    if (width <= 0 || maxLines <= 0)
        return QString();
    // Only the start of a long label can show: the lines are laid out from that start alone.
    const QString start = label.left(qsizetype(maxLines) * charactersPerLine(width));
    QTextLayout layout(start, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere); // a word wider than the bar is cut
    layout.setTextOption(option);
    QStringList lines;
    bool cut = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const bool last = lines.size() + 1 == maxLines || line.textStart() + line.textLength() >= start.size();
        cut = last && HasTextFrom(label, line.textStart() + line.textLength());
        // The last line leaves room for the ellipsis when more of the label follows.
        if (cut)
            line.setLineWidth(std::max(1, width - QFontMetrics(font).horizontalAdvance(Ellipsis)));
        lines << start.mid(line.textStart(), line.textLength()).trimmed();
        if (last)
            break;
    }
    layout.endLayout();
    if (cut)
        lines.last() += Ellipsis;
    for (QString& text : lines)
        text = text.toHtmlEscaped();
    return lines.join(QStringLiteral("<br>"));
}

BarChartPane::BarChartPane(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    view_ = new QChartView(this);
    view_->setObjectName(QStringLiteral("ChartView"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumHeight(ChartHeightFloor);
    legend_ = new QWidget(this);
    legend_->setObjectName(QStringLiteral("Legend"));
    legendGrid_ = new QGridLayout(legend_);
    legendGrid_->setContentsMargins(24, 0, 24, 12);
    legendGrid_->setHorizontalSpacing(18);
    legendGrid_->setVerticalSpacing(4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_, 1);
    layout->addWidget(legend_);
}

QChart* BarChartPane::chart() const
{
    return view_->chart();
}

BarChartPane* BarChartPane::SetUpChartWindow(QWidget& window, const QString& windowName, const QString& title,
                                             const QString& chartName)
{
    window.setObjectName(windowName);
    window.setWindowTitle(title);
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.resize(900, 620);
    auto* pane = new BarChartPane(&window);
    pane->setObjectName(chartName);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pane);
    return pane;
}

void BarChartPane::ShowContentsInWindow(const ChartContents& contents)
{
    ShowContents(contents);
    QWidget* top = window();
    // No larger than the screen: the least width is one at which the whole legend fits below a chart at its floor.
    const QSize room = RoomOver(MainWindow());
    int least = std::min(top->minimumSizeHint().width(), room.width());
    for (int most = room.width(); least < most;) {
        const int width = (least + most) / 2;
        if (ChartHeightFloor + legendHeight(width) > room.height())
            least = width + 1;
        else
            most = width;
    }
    top->setMinimumSize(least, std::min(ChartHeightFloor + legendHeight(least), room.height()));
    top->resize(QSize(top->width(), std::max(top->height(), NeededHeight(top->width()))).boundedTo(room));
    // The pane takes its place now, shown or not, so that the labels are built for its width.
    if (top->layout())
        top->layout()->activate();
    wrapCategories();
}

int BarChartPane::NeededHeight(int width) const
{
    return OpeningChartHeight + legendHeight(width);
}

int BarChartPane::legendHeight(int width) const
{
    if (legend_->isHidden())
        return 0;
    legendGrid_->activate();
    const int height = legend_->heightForWidth(width);
    return height > 0 ? height : legend_->sizeHint().height();
}

QStringList BarChartPane::LegendLabels() const
{
    QStringList labels;
    for (const QLabel* label : legendLabels_)
        labels << label->text();
    return labels;
}

QList<QColor> BarChartPane::LegendColours() const
{
    return legendColours_;
}

bool BarChartPane::LegendShown() const
{
    return !legend_->isHidden();
}

void BarChartPane::ShowContents(const ChartContents& contents)
{
    auto chart = std::make_unique<QChart>();
    chart->setTitle(contents.Title);
    chart->setTitleFont(titleFont(contents.TitlePointSize));
    chart->setTitleBrush(Qt::black);
    // The pane's own legend replaces the chart's, which cuts long names short.
    chart->legend()->setVisible(false);

    QAbstractBarSeries* series = nullptr;
    if (contents.OneBarPerCategory)
        series = new QStackedBarSeries();
    else
        series = new QBarSeries();
    for (const ChartSeries& bars : contents.Series) {
        auto* set = new QBarSet(bars.Label);
        for (double value : bars.Values)
            set->append(value);
        series->append(set);
    }
    chart->addSeries(series);
    // After addSeries: adding a series gives its sets the theme's colours.
    const QList<QBarSet*> sets = series->barSets();
    for (qsizetype i = 0; i < sets.size(); ++i) {
        sets.at(i)->setColor(toColor(contents.Series.at(i).Colour));
        // No border: the empty bars of a one-bar-per-category chart would show as lines.
        sets.at(i)->setPen(QPen(Qt::NoPen));
    }

    categoryAxis_ = new QBarCategoryAxis();
    categoryAxis_->setTruncateLabels(false);
    labelFont_ = categoryAxis_->labelsFont();
    categoryAxis_->setTitleText(contents.CategoryTitle);
    categories_ = contents.Categories;
    chart->addAxis(categoryAxis_, Qt::AlignBottom);

    auto* values = new QValueAxis();
    values->setRange(contents.AxisMinimum, contents.AxisMaximum);
    values->applyNiceNumbers();
    values->setLabelFormat(values->max() - values->min() > 4 ? QStringLiteral("%.0f") : QStringLiteral("%.2f"));
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);

    QChart* previous = view_->chart();
    view_->setChart(chart.release());
    delete previous;
    fillLegend(contents);
    wrapCategories();
    series->attachAxis(categoryAxis_);
}

int BarChartPane::categoryWidth() const
{
    // Until the pane has a place its width is no more than a default: nothing is built for it.
    if (!testAttribute(Qt::WA_Resized) || categories_.isEmpty())
        return 0;
    return std::max(1, static_cast<int>((width() - PlotMargin) / categories_.size()) - 8);
}

int BarChartPane::categoryLines(const QFont& font) const
{
    // The labels take no more than a third of the chart's height.
    const int chartHeight = std::max(0, height() - legendHeight(width()));
    return std::clamp(chartHeight / 3 / QFontMetrics(font).lineSpacing(), 1, MaxCategoryLines);
}

void BarChartPane::wrapCategories()
{
    const int width = categoryWidth();
    if (!categoryAxis_ || width <= 0)
        return;
    // A smaller type while a word that shows is wider than its bar.
    QFont font = labelFont_;
    for (int size = labelFont_.pointSize(); size > MinimumLabelPointSize; --size) {
        const QFontMetrics metrics(font);
        const qsizetype shown = qsizetype(categoryLines(font)) * charactersPerLine(width);
        int widestWord = 0;
        for (const QString& label : categories_) {
            for (const QStringView word : QStringView(label).left(shown).split(u' ', Qt::SkipEmptyParts))
                widestWord = std::max(widestWord, metrics.horizontalAdvance(word.toString()));
        }
        if (widestWord <= width)
            break;
        font.setPointSize(size - 1);
    }
    categoryAxis_->setLabelsFont(font);
    const int lines = categoryLines(font);
    QStringList wrapped;
    for (const QString& label : categories_)
        wrapped << WrappedCategoryLabel(label, font, width, lines);
    // Distinct as shown: two long labels may begin alike.
    wrapped = DistinctCategoryLabels(wrapped);
    for (QString& label : wrapped)
        label = QStringLiteral("<center>") + label + QStringLiteral("</center>");
    categoryAxis_->setCategories(wrapped);
}

void BarChartPane::fillLegend(const ChartContents& contents)
{
    qDeleteAll(legend_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    legendLabels_.clear();
    legendColours_.clear();
    legend_->setVisible(contents.LegendVisible);
    if (!contents.LegendVisible)
        return;
    QFont font = legend_->font();
    font.setPointSize(12);
    for (qsizetype i = 0; i < contents.Series.size(); ++i) {
        const QColor colour = toColor(contents.Series.at(i).Colour);
        auto* swatch = new QFrame(legend_);
        swatch->setFixedSize(14, 14);
        swatch->setFrameShape(QFrame::Box);
        swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(colour.name()));
        auto* label = new QLabel(ShownStart(contents.Series.at(i).Label, MaxLegendCharacters), legend_);
        label->setFont(font);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        QPalette black = label->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(black);
        auto* entry = new QWidget(legend_);
        auto* line = new QHBoxLayout(entry);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(6);
        swatch->setParent(entry);
        label->setParent(entry);
        line->addWidget(swatch, 0, Qt::AlignVCenter);
        line->addWidget(label, 1);
        legendGrid_->addWidget(entry, static_cast<int>(i / LegendColumns), static_cast<int>(i % LegendColumns));
        // Shown now, not later by the layout, so that the legend's height counts at once.
        entry->show();
        legendLabels_ << label;
        legendColours_ << colour;
    }
    for (int column = 0; column < LegendColumns; ++column)
        legendGrid_->setColumnStretch(column, 1);
}

void BarChartPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    wrapCategories();
}

} // namespace talvo
