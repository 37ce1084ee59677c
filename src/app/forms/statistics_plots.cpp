/*
 * Draws the player's figures as five charts and a breakdown table, each with a line of text that
 * says how to read it. Show passes one Statistics to a method per panel. A chart's method empties
 * its chart, then either hides it behind an invitation when there is too little to draw or adds
 * new axes and series, and sets the text through Reading. Since the axes are made anew, Show
 * applies the fonts after all panels are filled. SetScale keeps the scale in scale_, which later
 * draws use as well.
 */
#include "app/forms/statistics_plots.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "app/forms/statistics_breakdown_table.h"
#include "app/shell/screen_fonts.h"
#include "history/skill.h"

namespace velmora::app {
namespace {

// The least a plot takes at 100 %, its titles and labels whole.
constexpr QSize kPlotMinimum(240, 160);

const QColor kReturnColour(255, 221, 0);
const QColor kBandColour(90, 110, 160);
const QColor kCellColour(120, 200, 255);
const QColor kCoinColour(255, 221, 0);
const QColor kTextColour(230, 230, 230);
const QColor kGridColour(60, 60, 60);

// Makes a black chart in a view that bears the given object name. The chart belongs to the view,
// so the callers keep just the view and reach the chart through it.
QChartView* MakeView(QWidget* parent, const char* name, const QString& title) {
    auto* chart = new QChart();
    chart->setTheme(QChart::ChartThemeDark);
    chart->setBackgroundBrush(Qt::black);
    chart->setBackgroundRoundness(0);
    chart->setTitle(title);
    chart->setTitleBrush(kTextColour);
    chart->legend()->setLabelColor(kTextColour);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(2, 2, 2, 2));
    // Plots change all at once; animation would only delay the figures.
    chart->setAnimationOptions(QChart::NoAnimation);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setStyleSheet(QStringLiteral("background: black;"));
    return view;
}

// Empties a chart of its series and axes before it is drawn again.
QChart* Cleared(QChartView* view) {
    QChart* chart = view->chart();
    // Also deletes the series, as the chart owns them.
    chart->removeAllSeries();
    // Several plots hide their legend at the end of drawing; each draw starts with it shown again.
    chart->legend()->setVisible(true);
    for (QAbstractAxis* axis : chart->axes()) {
        // removeAxis hands the axis back to the caller, so it has to be deleted here or each
        // redraw would leak a pair. axes() returns a list of its own, so removing while walking it
        // is fine.
        chart->removeAxis(axis);
        delete axis;
    }
    return chart;
}

// Makes an axis that shows at least low to high; rounding to even ticks may widen it a little. The
// caller has to add it to a chart, which then owns it.
QValueAxis* ValueAxis(const QString& title, double low, double high) {
    auto* axis = new QValueAxis();
    axis->setTitleText(title);
    // A figure with no coins behind it yet is not a number; the axis keeps a
    // plain range rather than none.
    if (!std::isfinite(low) || !std::isfinite(high) || !(low < high)) {
        // Equal ends, ends in the wrong order and values that are not numbers all end here, with a
        // range of 0 to 1.
        low = 0;
        high = 1;
    }
    axis->setRange(low, high);
    // Round ticks: 0.5 steps rather than the range cut in equal parts.
    axis->applyNiceNumbers();
    axis->setLabelsColor(kTextColour);
    axis->setTitleBrush(kTextColour);
    axis->setGridLineColor(kGridColour);
    return axis;
}

// The series must join the chart before it can take axes, and both axes must already have been
// added with addAxis. The chart owns the series from here on. Series attached later are drawn over
// earlier ones, so the order of the calls matters.
void Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

QLineSeries* Line(const QString& name, const QColor& colour, Qt::PenStyle style = Qt::SolidLine) {
    auto* line = new QLineSeries();
    line->setName(name);
    QPen pen(colour);
    pen.setWidth(2);
    pen.setStyle(style);
    line->setPen(pen);
    return line;
}

// A bar set of return per coin; a figure that does not exist shows as 0.
QBarSet* ReturnBars(const std::vector<std::optional<double>>& values) {
    // This is a free function without tr(), so the context is named by hand to find the
    // translations of StatisticsPlots.
    auto* set = new QBarSet(QCoreApplication::translate("StatisticsPlots", "return per coin"));
    set->setColor(kReturnColour);
    set->setLabelColor(kTextColour);
    for (const std::optional<double>& v : values) {
        set->append(v.value_or(0));
    }
    return set;
}

// A return in the one style of every figure on the screen, "-" for none.
QString Figure(const std::optional<double>& value) {
    return value ? QString::fromStdString(history::FixedTwo(*value)) : QStringLiteral("-");
}

QString ModeWord(history::Mode mode) {
    return mode == history::Mode::Trainer
               ? QCoreApplication::translate("StatisticsPlots", "trainer")
               : QCoreApplication::translate("StatisticsPlots", "classic");
}

// A band between two lines, drawn as an area that owns its edges.
QAreaSeries* Band(const QString& name, const QList<QPointF>& lows, const QList<QPointF>& highs,
                  const QColor& colour) {
    auto* band = new QAreaSeries();
    // Both edges are children of the band, because the area series does not delete its edges
    // itself; removing the band from a chart then frees all three.
    auto* high = new QLineSeries(band);
    high->replace(highs);
    auto* low = new QLineSeries(band);
    low->replace(lows);
    band->setUpperSeries(high);
    band->setLowerSeries(low);
    band->setName(name);
    QColor fill = colour;
    // Half see-through, so that grid lines and overlapping bands still show.
    fill.setAlpha(140);
    band->setBrush(fill);
    band->setPen(QPen(colour));
    return band;
}

}  // namespace

QLabel* StatisticsPlots::MakeReading(const char* name) {
    const std::string reading = std::string("reading") + name;
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(reading.c_str()));
    label->setWordWrap(true);
    label->setFont(ScreenFont(11));
    label->setStyleSheet(QStringLiteral("color: rgb(230, 230, 230); background: transparent;"));
    return label;
}

// Makes a chart and its text as a pair. The name Skill gives the object names chartSkill and
// readingSkill, by which the widgets can be found. The layout is left to the constructor.
StatisticsPlots::Panel StatisticsPlots::MakePanel(const char* name) {
    Panel panel;
    const std::string chart = std::string("chart") + name;
    panel.view = MakeView(this, chart.c_str(), QString());
    // Five plots share the screen: each may shrink so that the buttons stay in view.
    panel.view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A picture to look at: no stop for Tab.
    panel.view->setFocusPolicy(Qt::NoFocus);
    panel.reading = MakeReading(name);
    return panel;
}

// Makes the panels, the table and their texts first, then the layouts. Retranslate and SetScale
// touch all of them, so neither may run before the last one exists.
StatisticsPlots::StatisticsPlots(QWidget* parent) : QWidget(parent) {
    skill_ = MakePanel("Skill");
    rating_ = MakePanel("Rating");
    pit_ = MakePanel("Pit");
    stakeCalibration_ = MakePanel("StakeCalibration");
    strategies_ = MakePanel("Strategies");
    breakdownsTitle_ = new QLabel(this);
    breakdownsTitle_->setObjectName(QStringLiteral("titleBreakdowns"));
    breakdownsTitle_->setAlignment(Qt::AlignHCenter);
    breakdownsTitle_->setStyleSheet(
        QStringLiteral("color: rgb(230, 230, 230); background: transparent;"));
    breakdowns_ = new BreakdownTable(this);
    breakdowns_->setObjectName(QStringLiteral("tableBreakdowns"));
    breakdownsReading_ = MakeReading("Breakdowns");
    Retranslate();
    // The two plots over time above, three below, in what is left beside the
    // table, which takes the height of both rows and the width its texts need.
    auto* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    const auto place = [grid](const Panel& panel, int row, int column, int span) {
        auto* cell = new QVBoxLayout();
        cell->setSpacing(2);
        cell->addWidget(panel.view, 1);
        cell->addWidget(panel.reading);
        grid->addLayout(cell, row, column, 1, span);
    };
    // Six equal columns let rows of two and of three plots share one grid: the upper plots span
    // three columns each, the lower ones two.
    place(skill_, 0, 0, 3);
    place(rating_, 0, 3, 3);
    place(stakeCalibration_, 1, 0, 2);
    place(pit_, 1, 2, 2);
    place(strategies_, 1, 4, 2);
    // Equal stretch keeps the columns the same width whatever the plots in them ask for.
    for (int column = 0; column < 6; ++column) {
        grid->setColumnStretch(column, 1);
    }
    auto* table = new QVBoxLayout();
    table->setSpacing(4);
    table->addWidget(breakdownsTitle_);
    table->addWidget(breakdowns_, 0, Qt::AlignHCenter);
    table->addWidget(breakdownsReading_);
    table->addStretch(1);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // The grid takes the spare width and the table column stays at the width it asks for.
    row->addLayout(grid, 1);
    row->addLayout(table, 0);
    SetScale(1);
}

// Renews the fixed titles alone. Axis titles, legends and readings are made while drawing, so they
// change language at the next Show.
void StatisticsPlots::Retranslate() {
    skill_.view->chart()->setTitle(tr("Your score per answer, over time"));
    rating_.view->chart()->setTitle(tr("Your rating"));
    pit_.view->chart()->setTitle(tr("Where the answers fell in your stakes"));
    stakeCalibration_.view->chart()->setTitle(tr("How often the bands you backed came in"));
    strategies_.view->chart()->setTitle(tr("You against simple strategies"));
    breakdownsTitle_->setText(tr("Where you are good"));
}

void StatisticsPlots::Show(const history::Statistics& statistics) {
    ShowSkill(statistics);
    ShowRating(statistics);
    ShowPit(statistics);
    ShowStakeCalibration(statistics);
    ShowStrategies(statistics);
    ShowBreakdowns(statistics);
    // The axes are new after each draw and start with default fonts, so this cannot be done once
    // in the constructor.
    for (const Panel* panel : {&skill_, &rating_, &pit_, &stakeCalibration_, &strategies_}) {
        ApplyFonts(panel->view);
    }
}

// Sets the text of a panel and shows or hides its chart. With the chart hidden the text stands
// centred as an invitation; beside a chart it starts at the top left.
void StatisticsPlots::Reading(const Panel& panel, bool shown, const QString& reading) {
    panel.view->setVisible(shown);
    panel.reading->setText(reading);
    panel.reading->setAlignment(shown ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);
}

void StatisticsPlots::SetScale(double scale) {
    // Stored before the loop, since ApplyFonts reads scale_ and not the parameter.
    scale_ = scale;
    const auto pixels = [scale](int size) {
        return ScreenFont(std::max(1, static_cast<int>(std::lround(size * scale))));
    };
    for (const Panel* panel : {&skill_, &rating_, &pit_, &stakeCalibration_, &strategies_}) {
        ApplyFonts(panel->view);
        panel->reading->setFont(pixels(11));
        // Room that grows with the text: on a small screen a zoomed page
        // scrolls rather than squeeze its plots' titles and labels to "...".
        panel->view->setMinimumSize(static_cast<int>(std::lround(kPlotMinimum.width() * scale)),
                                    static_cast<int>(std::lround(kPlotMinimum.height() * scale)));
    }
    breakdownsTitle_->setFont(pixels(13));
    breakdowns_->SetScale(scale);
    breakdownsReading_->setFont(pixels(11));
    // The invitation alone keeps a readable width.
    breakdownsReading_->setMinimumWidth(static_cast<int>(std::lround(220 * scale)));
}

// Sets the chart's fonts in pixels for the present scale. Charts take no font from the widget
// around them, so title, legend and axes are each set here.
void StatisticsPlots::ApplyFonts(QChartView* view) const {
    const auto font = [this](int pixels, bool bold = false) {
        QFont f = this->font();
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * scale_))));
        f.setBold(bold);
        return f;
    };
    QChart* chart = view->chart();
    chart->setTitleFont(font(13));
    chart->legend()->setFont(font(10));
    for (QAbstractAxis* axis : chart->axes()) {
        // Names under or beside bars share little room: a smaller size.
        axis->setLabelsFont(font(qobject_cast<QBarCategoryAxis*>(axis) != nullptr ? 10 : 11));
        axis->setTitleFont(font(11, true));
    }
}

// Plots the running score per answer as a line within its interval, against a dashed line at 0.
void StatisticsPlots::ShowSkill(const history::Statistics& s) {
    QChart* chart = Cleared(skill_.view);
    QList<QPointF> means, lows, highs, zero;
    double bottom = -0.5, top = 0.5;
    for (std::size_t i = 0; i < s.skillRunning.size(); ++i) {
        const history::SkillPoint& p = s.skillRunning[i];
        // A point without both ends of its interval is left out of all three lists, so the line
        // and the band keep the same x values.
        if (!p.figures.low || !p.figures.high) {
            continue;
        }
        const double x = p.answers;
        means.append({x, p.figures.logEdgePerAnswer});
        lows.append({x, *p.figures.low});
        highs.append({x, *p.figures.high});
        // The first answers swing wildly; the scale follows the later ones.
        if (i >= s.skillRunning.size() / 10) {
            bottom = std::min(bottom, *p.figures.low * 1.1);
            top = std::max(top, *p.figures.high * 1.1);
        }
    }
    // A line needs two points. The chart has been emptied by now, so the early return leaves no
    // old curve behind.
    if (means.size() < 2) {
        Reading(skill_, false,
                tr("Answer a few questions and your score per answer shows here with how sure "
                   "it is."));
        return;
    }
    // The dashed line runs from the first drawn point to the last.
    zero = {{means.front().x(), 0}, {means.back().x(), 0}};
    // The upper end is at least 2, so the range from 1 cannot be empty.
    auto* x = ValueAxis(tr("answers"), 1, std::max(2.0, means.back().x()));
    x->setLabelFormat(QStringLiteral("%d"));
    auto* y = ValueAxis(tr("score per answer"), bottom, top);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // The band goes in first, so that the dashed line and the player's line lie on top of it.
    Attach(chart, Band(tr("95 % interval"), lows, highs, kBandColour), x, y);
    auto* model = Line(tr("the model (0)"), kTextColour, Qt::DashLine);
    model->replace(zero);
    Attach(chart, model, x, y);
    auto* line = Line(tr("you"), kReturnColour);
    line->replace(means);
    Attach(chart, line, x, y);
    // The reading names the line, the band and the dashed 0: the room goes to the plot.
    chart->legend()->setVisible(false);
    QString reading = QString::fromStdString(s.skillLine);
    // A verdict in the statistics comes first. Without one the text depends on the number of
    // answers: below kAnswersForAVerdict it says there are too few, otherwise that the band still
    // holds 0.
    reading += QStringLiteral(". ") +
               (s.skillVerdict.empty()
                    ? (s.skill.answers < history::kAnswersForAVerdict
                           ? tr("Too few answers to tell skill from luck yet.")
                           : tr("The band still holds 0: not yet distinguishable from luck."))
                    : QString::fromStdString(s.skillVerdict));
    Reading(skill_, true, reading);
}

// Plots one rating line per mode, each inside a band of two RD either way, on axes shared by the
// modes.
void StatisticsPlots::ShowRating(const history::Statistics& s) {
    QChart* chart = Cleared(rating_.view);
    if (s.ratings.empty()) {
        Reading(rating_, false, tr("Your rating starts at 1500 with your first answer."));
        return;
    }
    // The scale starts at 1400 to 1600 and 10 answers, so that a short history is not blown up to
    // fill the plot. A point at 1620 with an RD of 60 reaches from 1500 to 1740 and raises the top
    // to 1740.
    double bottom = 1400, top = 1600, last = 10;
    for (const history::ModeRating& r : s.ratings) {
        for (const history::RatingPoint& p : r.history) {
            bottom = std::min(bottom, p.rating.value - 2 * p.rating.rd);
            top = std::max(top, p.rating.value + 2 * p.rating.rd);
            last = std::max(last, double(p.answers));
        }
        // The present count can be beyond the last point of the history, and the line is drawn up
        // to it.
        last = std::max(last, double(r.answers));
    }
    auto* x = ValueAxis(tr("answers in the mode"), 0, last);
    x->setLabelFormat(QStringLiteral("%d"));
    // A rating axis below zero would mean nothing, so a wide band is cut off there.
    auto* y = ValueAxis(tr("rating"), std::max(0.0, bottom), top);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    QStringList parts;
    const QColor colours[] = {kReturnColour, kCellColour};
    for (std::size_t m = 0; m < s.ratings.size(); ++m) {
        const history::ModeRating& r = s.ratings[m];
        // Each line starts at 0 answers with 1500 and a band of 700 either way, so a mode with a
        // single answer still has two points to join.
        QList<QPointF> values{{0, 1500}}, lows{{0, 1500 - 700}}, highs{{0, 1500 + 700}};
        for (const history::RatingPoint& p : r.history) {
            values.append({double(p.answers), p.rating.value});
            lows.append({double(p.answers), p.rating.value - 2 * p.rating.rd});
            highs.append({double(p.answers), p.rating.value + 2 * p.rating.rd});
        }
        // Ends the line at the present rating, the same one the reading gives.
        values.append({double(r.answers), r.rating.value});
        lows.append({double(r.answers), r.rating.value - 2 * r.rating.rd});
        highs.append({double(r.answers), r.rating.value + 2 * r.rating.rd});
        QAreaSeries* band = Band(tr("%1 ± 2 RD").arg(ModeWord(r.mode)), lows, highs, kBandColour);
        Attach(chart, band, x, y);
        // The band's entry is hidden because the line already names the mode. Markers exist only
        // for series in the chart, so this has to follow Attach.
        for (QLegendMarker* marker : chart->legend()->markers(band)) {
            marker->setVisible(false);
        }
        // The two colours alternate by position in the list, not by mode.
        auto* line = Line(ModeWord(r.mode), colours[m % 2]);
        line->replace(values);
        Attach(chart, line, x, y);
        // A rating of 1620 with an RD of 60 reads as 1620 ± 120, the same two RD as the band. The
        // modes are joined with semicolons below.
        parts.append((r.rating.provisional() ? tr("%1 %2 ± %3, provisional") : tr("%1 %2 ± %3"))
                         .arg(ModeWord(r.mode))
                         .arg(std::lround(r.rating.value))
                         .arg(std::lround(2 * r.rating.rd)));
    }
    Reading(rating_, true,
            parts.join(QStringLiteral("; ")) + QStringLiteral(". ") +
                tr("1500 is the model; above it your stakes beat its odds."));
}

// Plots, for each bin of stakes, how often the backed bands came in against the share they were
// given. Points on the diagonal mean that the two agree.
void StatisticsPlots::ShowStakeCalibration(const history::Statistics& s) {
    QChart* chart = Cleared(stakeCalibration_.view);
    if (s.stakeCalibration.empty()) {
        Reading(stakeCalibration_, false,
                tr("Stake some coins and this shows how often the bands you back come in."));
        return;
    }
    // Both axes are shares from 0 to 1, whatever the bins hold, so the diagonal always runs from
    // corner to corner.
    auto* x = ValueAxis(tr("your stakes' share"), 0, 1);
    auto* y = ValueAxis(tr("came in"), 0, 1);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    auto* diagonal = Line(tr("as your stakes said"), kTextColour, Qt::DashLine);
    diagonal->append(0, 0);
    diagonal->append(1, 1);
    Attach(chart, diagonal, x, y);
    auto* hits = new QScatterSeries();
    hits->setName(tr("bands you backed"));
    hits->setColor(kCoinColour);
    hits->setMarkerSize(10);
    // Tracks the bin with the most cells, which the reading quotes as the best supported one. The
    // list is not empty here, so front() is valid.
    const history::StakeCalibrationBin* most = &s.stakeCalibration.front();
    for (const history::StakeCalibrationBin& bin : s.stakeCalibration) {
        hits->append(bin.meanShare, bin.hitRate);
        // One upright segment per bin, its interval; the legend names the first.
        auto* range = Line(tr("95 % interval"), kBandColour);
        range->append(bin.meanShare, bin.low);
        range->append(bin.meanShare, bin.high);
        Attach(chart, range, x, y);
        // Compares addresses, which works because the loop takes the bins by reference; with a
        // copy no bin would match the first.
        if (&bin != &s.stakeCalibration.front()) {
            for (QLegendMarker* marker : chart->legend()->markers(range)) {
                marker->setVisible(false);
            }
        }
        // On a tie the earlier bin stays.
        if (bin.cells > most->cells) {
            most = &bin;
        }
    }
    // Added after the segments, so that the dots lie on top of them.
    Attach(chart, hits, x, y);
    chart->legend()->setVisible(false);
    // A bin with a mean share of 0.3, a hit rate of 0.25 and 40 cells reads as about 30 % that
    // came in 25 % of 40 times.
    Reading(stakeCalibration_, true,
            tr("Bands your stakes gave about %1 % came in %2 % of %3 times. On the diagonal "
               "your stakes say what happens; below it you were too sure.")
                .arg(std::lround(most->meanShare * 100))
                .arg(std::lround(most->hitRate * 100))
                .arg(most->cells));
}

// Plots how many answers fell in each tenth of the player's stakes, and puts the shape of the bars
// into words.
void StatisticsPlots::ShowPit(const history::Statistics& s) {
    QChart* chart = Cleared(pit_.view);
    if (s.pitAnswers == 0) {
        Reading(pit_, false,
                tr("Stake some coins and this shows whether your stakes are as sure as they "
                   "should be."));
        return;
    }
    auto* set = new QBarSet(tr("answers"));
    set->setColor(kCellColour);
    QStringList names;
    double top = 1;
    for (std::size_t i = 0; i < s.pit.size(); ++i) {
        set->append(s.pit[i]);
        // Leaves 15 % of room over the tallest bar: 20 answers give a top of 23. The start at 1
        // keeps the range open when the bars are all zero.
        top = std::max(top, s.pit[i] * 1.15);
        // Every other bin is named: ten names do not fit under a narrow plot,
        // and a category's name must differ from the others'.
        names.append(i % 2 == 0 ? QString::number(static_cast<int>(i) * 10)
                                : QString(static_cast<qsizetype>(i), QLatin1Char(' ')));
    }
    auto* series = new QBarSeries();
    series->setName(QStringLiteral("pit"));
    series->append(set);
    series->setBarWidth(0.95);
    auto* x = new QBarCategoryAxis();
    x->append(names);
    x->setTitleText(tr("% of your stakes below the answer"));
    x->setLabelsColor(kTextColour);
    x->setTitleBrush(kTextColour);
    auto* y = ValueAxis(tr("answers"), 0, top);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    Attach(chart, series, x, y);
    chart->legend()->setVisible(false);
    // Compares the mean of the two outer bins with the mean of the four middle ones, so it needs
    // ten bins. Ends of 6 and 4 give 5; a middle of 2, 3, 3 and 2 gives 2.5. As 5 is more than 1.5
    // times 2.5, the shape counts as higher at the ends.
    const double ends = (s.pit[0] + s.pit[9]) / 2;
    double middle = 0;
    for (std::size_t i = 3; i <= 6; ++i) {
        middle += s.pit[i] / 4;
    }
    QString reading;
    // Comes before the shape tests, since a few answers make uneven bars by chance.
    if (s.pitAnswers < history::kAnswersForAVerdict) {
        reading = tr("%1 answers with stakes: too few to read the shape yet.").arg(s.pitAnswers);
    } else if (ends > 1.5 * middle) {
        reading =
            tr("Higher at the ends: the answers often fall outside what you backed, so "
               "your stakes are too sure.");
    } else if (middle > 1.5 * ends) {
        reading = tr("Higher in the middle: you spread your coins wider than needed.");
    } else {
        // Neither side is more than one and a half times the other.
        reading = tr("About flat: your stakes are as sure as they should be.");
    }
    Reading(pit_, true, reading);
}

// Plots the player's return per coin beside that of each simple strategy, one bar each.
void StatisticsPlots::ShowStrategies(const history::Statistics& s) {
    QChart* chart = Cleared(strategies_.view);
    QStringList names{tr("you")};
    // names and values run side by side with the player first; the loops below match them by
    // index, so an entry added to one needs its partner in the other.
    std::vector<std::optional<double>> values{s.overall.returnPerCoin};
    double top = 1.5;
    for (const history::StrategyResult& r : s.strategies) {
        names.append(QString::fromStdString(r.name));
        values.push_back(r.returnPerCoin);
    }
    // The figure under the name: side by side they do not fit under a bar.
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A missing return has a bar of height 0, and the dash written here tells it from a real
        // zero.
        names[static_cast<qsizetype>(i)] += QStringLiteral("<br>") + Figure(values[i]);
    }
    for (const std::optional<double>& v : values) {
        // The axis reaches at least 1.5, so a return of 1 can be judged by eye; a return of 2
        // raises it to 2.3.
        top = std::max(top, v.value_or(0) * 1.15);
    }
    auto* series = new QBarSeries();
    series->setName(QStringLiteral("strategies"));
    series->append(ReturnBars(values));
    auto* x = new QBarCategoryAxis();
    x->append(names);
    x->setLabelsColor(kTextColour);
    // Qt cuts a name by the length of both its lines together; each line
    // alone fits under its bar.
    x->setTruncateLabels(false);
    auto* y = ValueAxis(tr("return per coin"), 0, top);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    Attach(chart, series, x, y);
    chart->legend()->setVisible(false);
    Reading(strategies_, true,
            tr("Coins back per coin staked, yours and those of one coin staked the same way "
               "on every question."));
}

// Fills the table beside the charts, or leaves just an invitation when no group has a return.
void StatisticsPlots::ShowBreakdowns(const history::Statistics& s) {
    const bool staked =
        std::any_of(s.breakdowns.begin(), s.breakdowns.end(), [](const history::Breakdown& b) {
            return std::any_of(b.groups.begin(), b.groups.end(),
                               [](const history::BreakdownGroup& g) {
                                   return g.figures.returnPerCoin.has_value();
                               });
        });
    // Without a return in any group the table gets an empty list, so no old lines are kept and it
    // asks for less room.
    breakdowns_->Show(staked ? s.breakdowns : std::vector<history::Breakdown>{});
    breakdowns_->setVisible(staked);
    breakdownsTitle_->setVisible(staked);
    // Follows the same rule as Reading, which cannot be used here because the table is not a
    // Panel.
    breakdownsReading_->setAlignment(staked ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);
    breakdownsReading_->setText(
        staked ? tr("Coins back per coin staked with each indicator shown or not, by the trend "
                    "before and by mode; the bar puts it beside chance's band (the white line: "
                    "no skill).")
               : tr("Stake some coins and this shows where your return per coin is best."));
}

}  // namespace velmora::app
