/*
 * Tests the chart windows of the ranking step (raw scores, criteria weights and ranking results),
 * the wrapping and separating of their category labels, and the threshold dialog. Each test sets
 * the shared assessment through the fixture's helpers, loads a window through its form holder and
 * reads back what its chart pane draws through Drawn(), which collects the pane's single bar
 * series and its horizontal category labels, both raw and squeezed. Windows and dialogs unload on
 * close or OK and reread the assessment the next time they load; connected windows are
 * disconnected again at the end of the test that connects them.
 */
#include "tests/mcdm/RankingWindowTest.h"

#include "casefile/ui/TextGrid.h"
#include "mcdm/core/ChartContents.h"
#include "mcdm/ui/BarChartPane.h"
#include "mcdm/ui/RankingWindows.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/core/WindowHooks.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QClipboard>
#include <QProxyStyle>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QStackedBarSeries>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTest>

namespace talvo::test {
namespace {

// What one chart pane has drawn; fields stay null when the lookup fails, so tests assert on series
// before using it.
struct DrawnChart
{
    BarChartPane* pane = nullptr;
    QChart* chart = nullptr;
    QAbstractBarSeries* series = nullptr;
    QStringList categories; // squeezed
    // The category labels as the axis holds them, markup included.
    QStringList rawCategories;

    // The bar sets of the series, one per drawn colour.
    QList<QBarSet*> sets() const { return series->barSets(); }
    QStringList setLabels() const
    {
        QStringList labels;
        for (QBarSet* set : sets())
            labels << set->label();
        return labels;
    }
};

// A category label without its markup and blanks: where the lines of a wrapped label break depends on the
// window's width.
QString Squeezed(QString label)
{
    // Strips the wrapping markup and all spaces, so "<center>Lime the<br>soil</center>" becomes
    // "Limethesoil" whatever the width.
    for (const char* markup : {"<br>", "<center>", "</center>", " "})
        label.remove(QString::fromLatin1(markup));
    return label;
}

QStringList Squeezed(const QStringList& labels)
{
    QStringList squeezed;
    for (const QString& label : labels)
        squeezed << Squeezed(label);
    return squeezed;
}

// With no view name, the widget passed in is taken to be the pane itself.
DrawnChart Drawn(QWidget& window, const char* viewName)
{
    DrawnChart drawn;
    drawn.pane = viewName ? window.findChild<BarChartPane*>(QString::fromLatin1(viewName))
                          : qobject_cast<BarChartPane*>(&window);
    if (!drawn.pane) {
        ADD_FAILURE() << "no chart " << viewName;
        return drawn;
    }
    drawn.chart = drawn.pane->chart();
    const QList<QAbstractSeries*> series = drawn.chart->series();
    if (series.size() != 1) {
        ADD_FAILURE() << "expected one series";
        return drawn;
    }
    // Null when the only series is not a bar series, which callers catch with their ASSERT_TRUE on
    // series.
    drawn.series = qobject_cast<QAbstractBarSeries*>(series.at(0));
    // The labels come from the horizontal bar-category axis; if there were several, the last would
    // win.
    for (QAbstractAxis* axis : drawn.chart->axes(Qt::Horizontal))
        if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis))
            drawn.rawCategories = categories->categories();
    drawn.categories = Squeezed(drawn.rawCategories);
    return drawn;
}

QColor Colour(int r, int g, int b)
{
    return QColor(r, g, b);
}

class ChartWindows : public RankingWindowTest
{
};

TEST_F(ChartWindows, TheScoreChartGroupsTheCriteriaBarsByCountermeasure)
{
    // Three countermeasures, named A, B and C on the axis; ScoreMatrix(1, 4) then appears as set
    // 4's bar for B, and the -Third as set 0's bar for C.
    SetFinalCountermeasures({1, 0, -Third});
    TheAssessment().ScoreMatrix(1, 4) = 2 * Third;
    frmViewScores& window = forms::frmViewScores.get();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Raw Countermeasure / Alternative Scores"));
    const DrawnChart drawn = Drawn(window, "MSChart1");
    ASSERT_TRUE(drawn.series);
    EXPECT_TRUE(qobject_cast<QBarSeries*>(drawn.series));
    EXPECT_EQ(drawn.chart->title(), QStringLiteral("Graph of Alternative/Criteria Scores"));
    EXPECT_EQ(drawn.categories, (QStringList{"A", "B", "C"}));
    // Ten sets, one per criterion, each with one bar per countermeasure.
    ASSERT_EQ(drawn.sets().size(), 10);
    EXPECT_EQ(drawn.setLabels().at(0), QStringLiteral("Soil Erosion and Sedimentation"));
    EXPECT_EQ(drawn.setLabels().at(9), QStringLiteral("Landscape Quality"));
    EXPECT_EQ(drawn.sets().at(0)->color(), Colour(20, 255, 12));
    EXPECT_EQ(drawn.sets().at(1)->color(), Colour(67, 251, 163));
    EXPECT_EQ(drawn.sets().at(2)->color(), Colour(253, 120, 41));
    EXPECT_EQ(drawn.sets().at(6)->color(), Colour(0, 1, 238));
    EXPECT_EQ(drawn.sets().at(4)->count(), 3);
    EXPECT_DOUBLE_EQ(drawn.sets().at(4)->at(1), 0.6666667);
    EXPECT_DOUBLE_EQ(drawn.sets().at(0)->at(2), -0.3333333);
    // The legend lists the sets in order, with the same labels and colours.
    EXPECT_TRUE(drawn.pane->LegendShown());
    EXPECT_EQ(drawn.pane->LegendLabels(), drawn.setLabels());
    EXPECT_EQ(drawn.pane->LegendColours().at(2), Colour(253, 120, 41));
    const QFont title = drawn.chart->titleFont();
    EXPECT_TRUE(title.bold());
    EXPECT_TRUE(title.underline());
    EXPECT_EQ(title.pointSize(), 18);
}

TEST_F(ChartWindows, ChartColoursComeFromTheAssessment)
{
    SetFinalCountermeasures({1, 0});
    // Overriding chart colour 1 changes the colour of set 1, so colours are read from the
    // assessment, not fixed.
    TheAssessment().ChartColours(1) = ChartColourRecord{1, 2, 3};
    const DrawnChart drawn = Drawn(forms::frmViewScores.get(), "MSChart1");
    ASSERT_TRUE(drawn.series);
    EXPECT_EQ(drawn.sets().at(1)->color(), Colour(1, 2, 3));
}

TEST_F(ChartWindows, TheWeightsChartShowsOneBarPerCriterionTheFirstGrey)
{
    // Every weight is 5 except criterion 3, which is 8, so the test can tell which category holds
    // which weight.
    for (int j = 0; j < 10; ++j)
        TheAssessment().Criteria(j).Weight = 5;
    TheAssessment().Criteria(3).Weight = 8;
    frmGraphWeights& window = forms::frmGraphWeights.get();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Weights Graph"));
    const DrawnChart drawn = Drawn(window, "MSChart1");
    ASSERT_TRUE(drawn.series);
    EXPECT_TRUE(qobject_cast<QStackedBarSeries*>(drawn.series));
    EXPECT_EQ(drawn.chart->title(), QStringLiteral("Graph of Criteria Weights"));
    EXPECT_FALSE(drawn.pane->LegendShown());
    ASSERT_EQ(drawn.categories.size(), 10);
    EXPECT_EQ(drawn.categories.at(1), QStringLiteral("SoilOrganicMatter"));
    ASSERT_EQ(drawn.sets().size(), 10);
    // Set 0 is drawn grey, not in the colour it has in the score chart.
    EXPECT_EQ(drawn.sets().at(0)->color(), Colour(50, 50, 50));
    EXPECT_EQ(drawn.sets().at(1)->color(), Colour(67, 251, 163));
    // Set j carries the weight of criterion j in its own category and nothing elsewhere.
    EXPECT_DOUBLE_EQ(drawn.sets().at(3)->at(3), 8);
    EXPECT_DOUBLE_EQ(drawn.sets().at(3)->at(2), 0);
    EXPECT_DOUBLE_EQ(drawn.sets().at(0)->at(0), 5);
}

TEST_F(ChartWindows, TheRankingChartShowsTheRankingWorstFirst)
{
    SetFinalCountermeasures({0, 0, 0, 0});
    AssessmentState& s = TheAssessment();
    s.MCDMDone = true;
    // Rank r holds a score of 40 - 10r and countermeasure order[r], so the categories read C, A,
    // D, B.
    const int order[] = {2, 0, 3, 1};
    for (int r = 0; r < 4; ++r)
        s.FinalScores(r) = FinalScoreRecord{static_cast<Single>(40 - 10 * r), static_cast<Integer>(order[r])};
    frmGraphResults& window = forms::frmGraphResults.get();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("MCDM Results"));
    window.LoadGraphData(1);
    const DrawnChart drawn = Drawn(window, "MSChartResults");
    ASSERT_TRUE(drawn.series);
    EXPECT_EQ(drawn.chart->title(), QStringLiteral("Ideal Point Analysis"));
    EXPECT_EQ(drawn.chart->titleFont().pointSize(), 14);
    EXPECT_EQ(drawn.categories, (QStringList{"C", "A", "D", "B"}));
    ASSERT_EQ(drawn.sets().size(), 4);
    // Each ranking bar takes the colour of its countermeasure's index: C, index 2, has the score
    // chart's third colour and A the first.
    EXPECT_EQ(drawn.sets().at(0)->color(), Colour(253, 120, 41));
    EXPECT_EQ(drawn.sets().at(1)->color(), Colour(20, 255, 12));
    EXPECT_DOUBLE_EQ(drawn.sets().at(0)->at(0), 40);
    // Set r carries a value only in category r, so the last set's bar is at index 3.
    EXPECT_DOUBLE_EQ(drawn.sets().at(3)->at(3), 10);
    EXPECT_TRUE(drawn.pane->LegendShown());
    EXPECT_EQ(drawn.pane->LegendLabels(), (QStringList{"C", "A", "D", "B"}));

    // The chart keeps its copy: a later ranking shows only after the window is loaded again.
    s.FinalScores(0).Score = 99;
    // A changed score is not seen by the loaded chart.
    EXPECT_DOUBLE_EQ(Drawn(window, "MSChartResults").sets().at(0)->at(0), 40);
}

TEST_F(ChartWindows, WithoutARankingTheRankingChartShowsZerosUnderTheFirstName)
{
    SetFinalCountermeasures({0, 0, 0});
    frmGraphResults& window = forms::frmGraphResults.get();
    // Without a ranking there is no title and each bar is zero and coloured as countermeasure 0.
    window.LoadGraphData(1);
    const DrawnChart drawn = Drawn(window, "MSChartResults");
    ASSERT_TRUE(drawn.series);
    EXPECT_EQ(drawn.chart->title(), QString());
    // Three categories all named "A": each keeps its own place on the axis.
    ASSERT_EQ(drawn.categories.size(), 3);
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(drawn.categories.at(r).startsWith(QLatin1Char('A')));
        EXPECT_EQ(drawn.sets().at(r)->color(), Colour(20, 255, 12));
        EXPECT_DOUBLE_EQ(drawn.sets().at(r)->at(r), 0);
    }
}

TEST_F(ChartWindows, TheConnectedWindowsOpenWithTheirData)
{
    // The four window names are connected here and disconnected at the end, so other tests see
    // them unconnected.
    ConnectRankingWindows();
    for (const QString& name : {RankingWizardWindow, ScoresChartWindow, RankingChartWindow, WeightsChartWindow})
        EXPECT_TRUE(IsWindowConnected(name)) << name.toStdString();

    QWidget mainWindow;
    // The windows look for their owner by this object name; the checks below expect each to be
    // parented to this widget.
    mainWindow.setObjectName(QStringLiteral("frmMain"));
    mainWindow.show();
    SetFinalCountermeasures({1, 0});
    TheAssessment().MCDMDone = true;
    // Rank 0 is countermeasure 1 with score 7 and rank 1 countermeasure 0, so the ranking chart
    // reads B then A.
    TheAssessment().FinalScores(0) = FinalScoreRecord{7, 1};
    TheAssessment().FinalScores(1) = FinalScoreRecord{3, 0};
    ShowConnectedWindow(RankingChartWindow);
    ASSERT_TRUE(forms::frmGraphResults.Visible());
    EXPECT_EQ(Drawn(*forms::frmGraphResults.existing(), "MSChartResults").categories, (QStringList{"B", "A"}));

    ShowConnectedWindow(ScoresChartWindow);
    ShowConnectedWindow(WeightsChartWindow);
    ShowConnectedWindow(RankingWizardWindow);
    EXPECT_TRUE(forms::frmViewScores.Visible());
    EXPECT_TRUE(forms::frmGraphWeights.Visible());
    EXPECT_TRUE(forms::frmMCDM.Visible());
    // Opening the four windows must show no messages.
    EXPECT_TRUE(messages.texts().isEmpty());
    // Each a window of the main window's own, so it stays in front of it.
    for (QWidget* window :
         {static_cast<QWidget*>(forms::frmViewScores.existing()),
          static_cast<QWidget*>(forms::frmGraphWeights.existing()),
          static_cast<QWidget*>(forms::frmGraphResults.existing()), static_cast<QWidget*>(forms::frmMCDM.existing())})
        EXPECT_TRUE(window->isWindow() && window->parentWidget() == &mainWindow) << window->objectName().toStdString();
    for (const QString& name : {RankingWizardWindow, ScoresChartWindow, RankingChartWindow, WeightsChartWindow})
        ConnectWindow(name, nullptr);
}

// Nineteen countermeasures over a main window: the score chart opens inside the screen, frame and all, at its least
// size too, and every legend entry shows whole at either size (on 800 x 800 here, on 960 x 540 in the small run).
TEST_F(ChartWindows, TheScoreChartFitsItsScreenWithTheWholeLegend)
{
    QWidget mainWindow;
    mainWindow.setObjectName(QStringLiteral("frmMain"));
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    // Nineteen countermeasures make the widest score chart and the longest legend of these tests.
    SetFinalCountermeasures({1, 0, -1, 1, 0, -1, 1, 0, -1, 1, 0, -1, 1, 0, -1, 1, 0, -1, 1});
    QWidget& chart = forms::frmViewScores.get();
    PlaceOverMainWindow(chart);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    // The fit is checked at the size the window opens with and again at its least size.
    for (const QSize& size : {chart.size(), chart.minimumSize()}) {
        chart.resize(size);
        QCoreApplication::processEvents();
        EXPECT_TRUE(chart.screen()->availableGeometry().contains(chart.frameGeometry()));
        for (const QLabel* label : chart.findChild<QWidget*>(QStringLiteral("Legend"))->findChildren<QLabel*>())
            EXPECT_TRUE(chart.rect().contains(QRect(label->mapTo(&chart, QPoint()), label->size())) &&
                        label->height() >= label->heightForWidth(label->width()));
    }
}

TEST_F(ChartWindows, ClosingAChartUnloadsItSoTheNextShowingReadsTheDataAgain)
{
    SetFinalCountermeasures({1, 0});
    forms::frmViewScores.Show();
    forms::frmViewScores->close();
    // close() only schedules deletion; delivering the deferred deletes completes the unload.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(forms::frmViewScores.Loaded());
    SetFinalCountermeasures({1, 0, 1});
    // The reloaded window reads the new list of three countermeasures.
    EXPECT_EQ(Drawn(forms::frmViewScores.get(), "MSChart1").categories.size(), 3);
}

TEST_F(ChartWindows, LongCategoryLabelsWrapToTheirCategory)
{
    SetFinalCountermeasures({1, 0, 1, 0});
    AssessmentState& s = TheAssessment();
    s.FinalCountermeasures(0) = QStringLiteral("Administer AFCF to upland sheep & intensify improved land.");
    forms::frmViewScores.Show();
    frmViewScores& window = forms::frmViewScores.get();
    const DrawnChart drawn = Drawn(window, "MSChart1");
    ASSERT_EQ(drawn.categories.size(), 4);
    // The ampersand appears escaped as &amp;, since the labels are markup.
    EXPECT_EQ(drawn.categories.at(0), QStringLiteral("AdministerAFCFtouplandsheep&amp;intensifyimprovedland."));
    // At the window's width the name breaks between its words only.
    QString raw = drawn.rawCategories.at(0);
    raw.remove(QStringLiteral("<center>")).remove(QStringLiteral("</center>"));
    const QStringList lines = raw.split(QStringLiteral("<br>"));
    EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(QLatin1Char(' ')),
              QStringLiteral("Administer AFCF to upland sheep &amp; intensify improved land."));
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    // A short label with ample width comes back as it is, without any markup.
    EXPECT_EQ(WrappedCategoryLabel(QStringLiteral("a b"), font, 1000, 3), QStringLiteral("a b"));
    const QString name = QStringLiteral("Administer AFCF to upland sheep and intensify improved land.");
    // Three widths: 1 pixel, the width of "Admin", and a third of the whole name; each must give
    // more than two pieces.
    for (int width : {1, metrics.horizontalAdvance(QStringLiteral("Admin")), metrics.horizontalAdvance(name) / 3}) {
        SCOPED_TRACE(width);
        const QStringList pieces = WrappedCategoryLabel(name, font, width, 100).split(QStringLiteral("<br>"));
        EXPECT_GT(pieces.size(), 2);
        for (const QString& piece : pieces)
            EXPECT_TRUE(piece.size() == 1 || metrics.horizontalAdvance(piece) <= width) << piece.toStdString();
        // Joined back without spaces, the pieces must equal the name: wrapping loses no
        // characters.
        EXPECT_EQ(pieces.join(QString()).remove(QLatin1Char(' ')), QString(name).remove(QLatin1Char(' ')));
    }
}

// A name as long as a file holds, one word or many: only the lines there is room for, the last ending in "…"; and
// nothing at all for a width that is not known.
TEST_F(ChartWindows, ALongLabelGetsAFewLinesEndingInAnEllipsis)
{
    const QFont font = QApplication::font();
    // One word of 32767 characters and "ab " repeated 10922 times, which is 32766 characters; both
    // are cut to three lines of at most 60 pixels.
    for (const QString& label : {QString(32767, u'x'), QStringLiteral("ab ").repeated(10922)}) {
        const QStringList lines = WrappedCategoryLabel(label, font, 60, 3).split(QStringLiteral("<br>"));
        ASSERT_EQ(lines.size(), 3);
        EXPECT_TRUE(lines.last().endsWith(u'\u2026'));
        for (const QString& line : lines)
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(line), 60) << line.toStdString();
    }
    // A width of 0 gives an empty label.
    EXPECT_EQ(WrappedCategoryLabel(QStringLiteral("a b"), font, 0, 3), QString());
}

TEST_F(ChartWindows, NoLabelIsBuiltBeforeThePaneHasItsWidth)
{
    SetFinalCountermeasures({1, 0});
    TheAssessment().FinalCountermeasures(0) = QStringLiteral("Lime the soil");
    BarChartPane pane;
    pane.ShowContents(ScoresChartContents(TheAssessment()));
    // The pane has not been shown, so it has no width yet and its labels carry no centring markup.
    const QStringList unplaced = Drawn(pane, nullptr).rawCategories;
    EXPECT_FALSE(unplaced.join(QString()).contains(QStringLiteral("<center>"))) << unplaced.join(u'|').toStdString();
    pane.resize(800, 500);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    // Once shown at 800 pixels across, the short name is centred on a single line.
    EXPECT_EQ(Drawn(pane, nullptr).rawCategories.value(0), QStringLiteral("<center>Lime the soil</center>"));
}

// Notes the longest text an item view measured.
class MeasuringStyle : public QProxyStyle
{
public:
    // Mutable because sizeFromContents is const; it keeps the largest text length measured.
    mutable qsizetype longest = 0;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        // Only item-view items are noted; every request still goes to the base style.
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option); item && type == CT_ItemViewItem)
            longest = std::max(longest, item->text.size());
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
};

// Three names of 32,767 characters, in short words or one word, read from a file: the score grid and the chart lay out
// only the lines of them that they show, and the results window keeps each name whole.
TEST_F(ChartWindows, LongNamesFromAFileAreLaidOutOnlyAsFarAsTheyShow)
{
    SetFinalCountermeasures({1, 0, -1});
    QStringList names;
    for (int i = 0; i < 3; ++i)
        names << (TheAssessment().FinalCountermeasures(i) =
                      i < 2 ? QStringLiteral("%1 sheep").arg(i).repeated(5000).left(32767) : QString(32767, u'x'));
    frmTALVOfile& results = forms::frmTALVOfile.get();
    auto* grid = Control<TextGrid>(results, "MSFlexGridCountermeasureScores");
    // The grid and any table views inside it are all measured.
    const QList<QTableView*> views = grid->findChildren<QTableView*>() << grid;
    MeasuringStyle style;
    for (QTableView* view : views)
        view->setStyle(&style);
    const QString file = folder.filePath(QStringLiteral("long.tlv"));
    // Saving then opening runs the names through the file, as a read file would give them.
    ASSERT_TRUE(results.SaveTALVOfile(file) && results.OpenTALVOfile(file));
    results.show();
    auto* tabs = results.findChild<QTabWidget*>();
    // Each tab is shown and grabbed so that every control lays itself out and draws.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        results.grab();
    }
    EXPECT_EQ(grid->cellText(0, 1), names.at(0));
    auto* list = Control<ResultsTextBox>(results, "RichTextBoxCountermeasureList");
    list->selectAll();
    list->copy();
    // The list keeps each name whole, one per line.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), names.join(u'\n'));
    // Some text was measured, but never more than 999 characters of a 32767-character name.
    EXPECT_TRUE(style.longest > 0 && style.longest < 1000) << style.longest;
    EXPECT_LT(grid->rowHeight(0), 10 * grid->fontMetrics().lineSpacing());
    for (const QString& label : Drawn(forms::frmViewScores.get(), "MSChart1").rawCategories)
        EXPECT_TRUE(label.size() < 3000 && label.contains(u'\u2026')) << label.size();
    // The style is reset before the local MeasuringStyle is destroyed, so no view keeps a pointer
    // to it.
    for (QTableView* view : views)
        view->setStyle(nullptr);
}

TEST(DistinctCategoryLabels, RepeatedAndNullLabelsKeepTheirPlaces)
{
    // Two repeats of "A" and two null labels must become four distinct labels while keeping their
    // places.
    const QStringList labels = DistinctCategoryLabels({QStringLiteral("A"), QString(), QStringLiteral("A"), QString()});
    ASSERT_EQ(labels.size(), 4);
    EXPECT_EQ(labels.at(0), QStringLiteral("A"));
    EXPECT_FALSE(labels.at(1).isNull());
    // The repeat still reads as "A" once trimmed, so it is told apart only by its spacing.
    EXPECT_EQ(labels.at(2).trimmed().left(1), QStringLiteral("A"));
    EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), 4);
}

class ThresholdDialog : public RankingWindowTest
{
};

TEST_F(ThresholdDialog, OKTurnsTheSlidersIntoLevels)
{
    frmGetThresholds& dialog = forms::frmGetThresholds.get();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Set Threshold Levels"));
    auto* concordance = Control<QSlider>(dialog, QStringLiteral("SliderConcordance"));
    auto* discordance = Control<QSlider>(dialog, QStringLiteral("SliderDiscordance"));
    ASSERT_TRUE(concordance && discordance);
    // The defaults are 14 and 6 out of a maximum of 20, and no level is set before OK.
    EXPECT_EQ(concordance->value(), 14);
    EXPECT_EQ(discordance->value(), 6);
    EXPECT_EQ(concordance->maximum(), 20);
    EXPECT_EQ(frmGetThresholds::ConcordanceLevel(), 0);

    dialog.CommandOK_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // OK unloads the dialog, which completes once the deferred deletes are delivered.
    EXPECT_FALSE(forms::frmGetThresholds.Loaded());
    // The levels are the slider values over 20: 14 / 20 = 0.7 and 6 / 20 = 0.3.
    EXPECT_FLOAT_EQ(frmGetThresholds::ConcordanceLevel(), 0.7F);
    EXPECT_FLOAT_EQ(frmGetThresholds::DiscordanceLevel(), 0.3F);

    frmGetThresholds& again = forms::frmGetThresholds.get();
    Control<QSlider>(again, QStringLiteral("SliderConcordance"))->setValue(20);
    Control<QSlider>(again, QStringLiteral("SliderDiscordance"))->setValue(1);
    // Clicking the button takes the same path as calling CommandOK_Click directly.
    Control<QPushButton>(again, QStringLiteral("CommandOK"))->click();
    EXPECT_FLOAT_EQ(frmGetThresholds::ConcordanceLevel(), 1.0F);
    // 20 / 20 gives 1.0 and 1 / 20 gives 0.05.
    EXPECT_FLOAT_EQ(frmGetThresholds::DiscordanceLevel(), 0.05F);

    // The outranking takes the chosen levels as its thresholds.
    SetFinalCountermeasures({1, 0});
    AssessmentState& s = TheAssessment();
    // The outranking run stores the session's thresholds in the assessment, which the checks below
    // read.
    ASSERT_TRUE(ConcordanceDiscordance(s, TheRankingSession().Workspace, 2, TheRankingSession().Thresholds));
    EXPECT_FLOAT_EQ(s.ConcordanceThreshold, 1.0F);
    EXPECT_FLOAT_EQ(s.DiscordanceThreshold, 0.05F);
}

} // namespace
} // namespace talvo::test
