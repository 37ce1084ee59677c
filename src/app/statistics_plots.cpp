/*
 * Draws the statistics screen's four charts from one set of figures. The constructor makes the
 * views once, and they stay; each Show clears the charts of their series and axes, builds new ones
 * and then sets the fonts, because new axes know nothing of the scale. SetScale keeps the scale
 * for such later draws and applies it to what is already there. The drawing methods share one
 * order: clear, work out the range, add the axes, then add the series and attach them.
 */
#include "app/statistics_plots.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace velmora::app {
namespace {

const QColor kReturnColour(255, 221, 0);
const QColor kBandColour(90, 110, 160);
const QColor kCellColour(120, 200, 255);
const QColor kCoinColour(255, 221, 0);
const QColor kTextColour(230, 230, 230);
const QColor kGridColour(60, 60, 60);

QChartView* MakeView(QWidget* parent, const char* name, const QString& title) {
    auto* chart = new QChart();
    // The theme comes first because setting one overwrites brushes and colours already chosen.
    chart->setTheme(QChart::ChartThemeDark);
    chart->setBackgroundBrush(Qt::black);
    chart->setBackgroundRoundness(0);
    chart->setTitle(title);
    chart->setTitleBrush(kTextColour);
    chart->legend()->setLabelColor(kTextColour);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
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
    // removeAllSeries deletes the series, but removeAxis hands the axis back to the caller, so it
    // is deleted by hand; without that each redraw would pile up old axes. axes() returns a list
    // of its own, so axes can be removed while looping over it.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    return chart;
}

// The axis may end up wider than asked, since rounding the ticks moves the ends outwards; a caller
// that needs the true end must read max() back, as ShowCalibration does.
QValueAxis* ValueAxis(const QString& title, double low, double high) {
    auto* axis = new QValueAxis();
    axis->setTitleText(title);
    // A figure with no coins behind it yet is not a number; the axis keeps a
    // plain range rather than none.
    if (!std::isfinite(low) || !std::isfinite(high) || !(low < high)) {
        // This also catches a range of no width: with a single answer ShowReturn asks for 1 to 1
        // and gets 0 to 1.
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

// The series has to be in the chart before it can be attached, and both axes must already have
// been added by the caller. The chart then owns the series.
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
    // A free function has no tr of its own, so the class's translation context is named here.
    auto* set = new QBarSet(QCoreApplication::translate("StatisticsPlots", "return per coin"));
    set->setColor(kReturnColour);
    set->setLabelColor(kTextColour);
    for (const std::optional<double>& v : values) {
        // The 0 keeps the bars in step with the categories; the label from Figure shows "-" there,
        // which tells a missing return from a real 0.00.
        set->append(v.value_or(0));
    }
    return set;
}

// A return in the one style of every figure on the screen, "-" for none.
QString Figure(const std::optional<double>& value) {
    return value ? QString::fromStdString(history::FixedTwo(*value)) : QStringLiteral("-");
}

}  // namespace

StatisticsPlots::StatisticsPlots(QWidget* parent) : QWidget(parent) {
    returnView_ = MakeView(this, "chartReturn", QString());
    calibrationView_ = MakeView(this, "chartCalibration", QString());
    strategiesView_ = MakeView(this, "chartStrategies", QString());
    breakdownsView_ = MakeView(this, "chartBreakdowns", QString());
    Retranslate();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    // The breakdowns have many bars and long names: they get a column of
    // their own, as tall as the screen allows.
    grid->addWidget(returnView_, 0, 0);
    grid->addWidget(calibrationView_, 0, 1);
    grid->addWidget(strategiesView_, 1, 0, 1, 2);
    grid->addWidget(breakdownsView_, 0, 2, 2, 1);
    for (int column = 0; column < 3; ++column) {
        grid->setColumnStretch(column, 1);
    }
}

void StatisticsPlots::Retranslate() {
    returnView_->chart()->setTitle(tr("Return per coin, question by question"));
    calibrationView_->chart()->setTitle(tr("Calibration of trainer odds"));
    strategiesView_->chart()->setTitle(tr("You against simple strategies"));
    breakdownsView_->chart()->setTitle(tr("Where you are good"));
}

void StatisticsPlots::Show(const history::Statistics& statistics,
                           const std::vector<history::RunningPoint>& running) {
    ShowReturn(statistics, running);
    ShowCalibration(statistics);
    ShowStrategies(statistics);
    ShowBreakdowns(statistics);
    for (QChartView* view : {returnView_, calibrationView_, strategiesView_, breakdownsView_}) {
        ApplyFonts(view);
    }
}

void StatisticsPlots::SetScale(double scale) {
    scale_ = scale;
    for (QChartView* view : {returnView_, calibrationView_, strategiesView_, breakdownsView_}) {
        ApplyFonts(view);
    }
}

void StatisticsPlots::ApplyFonts(QChartView* view) const {
    const auto font = [this](int pixels, bool bold = false) {
        QFont f = this->font();
        // Rounded to whole pixels: 13 at scale 1.5 is 19.5 and becomes 20. The floor of 1 is
        // needed because Qt does not accept a pixel size of 0.
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * scale_))));
        f.setBold(bold);
        return f;
    };
    QChart* chart = view->chart();
    chart->setTitleFont(font(13));
    chart->legend()->setFont(font(12));
    for (QAbstractAxis* axis : chart->axes()) {
        // The breakdowns' many names keep a smaller size.
        axis->setLabelsFont(
            font(view == breakdownsView_ && axis->orientation() == Qt::Vertical ? 11 : 12));
        axis->setTitleFont(font(12, true));
    }
}

void StatisticsPlots::ShowReturn(const history::Statistics& s,
                                 const std::vector<history::RunningPoint>& running) {
    QChart* chart = Cleared(returnView_);
    // The chart is already cleared here, so mixed modes leave it empty under a title that asks for
    // a choice.
    if (s.modesMixed) {
        // One line over both modes would judge them together.
        chart->setTitle(tr("Return per coin: choose one mode to see it question by question"));
        return;
    }
    chart->setTitle(tr("Return per coin, question by question"));
    QList<QPointF> returns, highs, lows, expected;
    returns.reserve(static_cast<qsizetype>(running.size()));
    highs.reserve(static_cast<qsizetype>(running.size()));
    lows.reserve(static_cast<qsizetype>(running.size()));
    // The first questions swing wildly; the scale follows the later ones.
    double top = 2;
    for (std::size_t i = 0; i < running.size(); ++i) {
        const history::RunningPoint& p = running[i];
        // Before the first coin there is no return and no band yet.
        if (!std::isfinite(p.returnPerCoin) || !std::isfinite(p.band.high) ||
            !std::isfinite(p.band.low) || !std::isfinite(p.band.expected)) {
            continue;
        }
        // The x value is the question's own number, not the list index, so points left out shift
        // nothing.
        returns.append({double(p.question), p.returnPerCoin});
        highs.append({double(p.question), p.band.high});
        lows.append({double(p.question), p.band.low});
        expected.append({double(p.question), p.band.expected});
        // The first tenth does not raise the top: with 50 points, indexes 0 to 4 are passed over.
        // With fewer than 10 the division gives 0 and every plotted point counts. The factor 1.1
        // leaves a tenth of headroom, and the top stays at 2 or more.
        if (i >= running.size() / 10) {
            top = std::max({top, p.returnPerCoin * 1.1, p.band.high * 1.1});
        }
    }
    const double last = std::max(1.0, double(s.overall.answers));
    auto* x = ValueAxis(tr("question"), 1, last);
    x->setLabelFormat(QStringLiteral("%d"));
    auto* y = ValueAxis(tr("per coin"), 0, top);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    // The area does not own its edges: they are its children, so they go
    // with it when the chart is cleared.
    auto* band = new QAreaSeries();
    auto* high = new QLineSeries(band);
    high->setName(tr("chance high"));
    high->replace(highs);
    auto* low = new QLineSeries(band);
    low->setName(tr("chance low"));
    low->replace(lows);
    band->setUpperSeries(high);
    band->setLowerSeries(low);
    band->setName(tr("chance, 95%"));
    // A copy, as the shared colour is constant and the outline below uses it opaque.
    QColor fill = kBandColour;
    fill.setAlpha(140);
    band->setBrush(fill);
    band->setPen(QPen(kBandColour));
    Attach(chart, band, x, y);

    // What no skill earns: 1.00 on fair odds, more on classic's.
    auto* chance = Line(tr("no skill"), kTextColour, Qt::DashLine);
    chance->replace(expected);
    Attach(chart, chance, x, y);

    auto* line = Line(tr("you"), kReturnColour);
    line->replace(returns);
    Attach(chart, line, x, y);
}

void StatisticsPlots::ShowCalibration(const history::Statistics& s) {
    QChart* chart = Cleared(calibrationView_);
    double top = 0.1;
    for (const history::CalibrationBin& bin : s.calibration) {
        top = std::max({top, bin.to, bin.winRate, bin.stakeWinRate});
    }
    // Leaves a tenth of room above the highest value, but no more than 1, the largest a chance can
    // be: 0.5 gives 0.55, while 0.95 would give 1.045 and is cut to 1.
    top = std::min(1.0, top * 1.1);
    auto* x = ValueAxis(tr("offered chance (1/odds)"), 0, top);
    auto* y = ValueAxis(tr("won"), 0, top);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    auto* diagonal = Line(tr("fair"), kTextColour, Qt::DashLine);
    diagonal->append(0, 0);
    // Uses the axis's end after rounding, which can lie above top (0.55 may become 0.6). Giving y
    // the same end makes the diagonal run from corner to corner, so a point above it means more
    // wins than the odds implied.
    diagonal->append(x->max(), x->max());
    y->setRange(0, x->max());
    Attach(chart, diagonal, x, y);

    auto* cells = new QScatterSeries();
    cells->setName(tr("cells"));
    cells->setColor(kCellColour);
    cells->setMarkerSize(10);
    auto* coins = new QScatterSeries();
    coins->setName(tr("your coins"));
    coins->setColor(kCoinColour);
    coins->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    coins->setMarkerSize(9);
    for (const history::CalibrationBin& bin : s.calibration) {
        cells->append(bin.meanProbability, bin.winRate);
        // A bin without coins has no point of the player's own, so just its cell is drawn.
        if (bin.stake > 0) {
            coins->append(bin.stakeMeanProbability, bin.stakeWinRate);
        }
    }
    Attach(chart, cells, x, y);
    Attach(chart, coins, x, y);
}

void StatisticsPlots::ShowStrategies(const history::Statistics& s) {
    QChart* chart = Cleared(strategiesView_);
    QStringList names{tr("you")};
    // Names and values run in parallel, the player first, and must grow together: the index joins
    // each name with its figure and each bar with its category.
    std::vector<std::optional<double>> values{s.overall.returnPerCoin};
    double top = 1.5;
    for (const history::StrategyResult& r : s.strategies) {
        names.append(QString::fromStdString(r.name));
        values.push_back(r.returnPerCoin);
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        names[static_cast<qsizetype>(i)] += QStringLiteral(" ") + Figure(values[i]);
    }
    for (const std::optional<double>& v : values) {
        // Leaves 15% above the tallest bar once that passes the starting 1.5: a best of 1.2 gives
        // 1.38 and changes nothing, 1.4 gives 1.61.
        top = std::max(top, v.value_or(0) * 1.15);
    }
    auto* series = new QBarSeries();
    series->setName(QStringLiteral("strategies"));
    series->append(ReturnBars(values));
    auto* x = new QBarCategoryAxis();
    x->append(names);
    x->setLabelsColor(kTextColour);
    auto* y = ValueAxis(tr("return per coin"), 0, top);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    Attach(chart, series, x, y);
    // There is one series and the categories name its bars, so a legend would add nothing.
    chart->legend()->setVisible(false);
}

void StatisticsPlots::ShowBreakdowns(const history::Statistics& s) {
    QChart* chart = Cleared(breakdownsView_);
    QStringList names;
    std::vector<std::optional<double>> values;
    double top = 1.5;
    for (const history::Breakdown& b : s.breakdowns) {
        for (const history::BreakdownGroup& g : b.groups) {
            const QString group = QString::fromStdString(g.name);
            // Groups by trend get a prefix, as the plot does not show which breakdown a bar
            // belongs to. The figure follows the name: a trend group X with a return of 1.05 reads
            // "trend X 1.05".
            names.append((b.by == "trend" ? tr("trend ") + group : group) + QStringLiteral(" ") +
                         Figure(g.figures.returnPerCoin));
            values.push_back(g.figures.returnPerCoin);
            top = std::max(top, g.figures.returnPerCoin.value_or(0) * 1.15);
        }
    }
    // A vertical category axis counts from the bottom; the list reads from the top.
    std::reverse(names.begin(), names.end());
    // Reversed together with the names, or the bars would stand against the wrong groups.
    std::reverse(values.begin(), values.end());
    // With horizontal bars the axes swap roles compared with ShowStrategies: categories on the
    // left, returns along the bottom.
    auto* series = new QHorizontalBarSeries();
    series->setName(QStringLiteral("breakdowns"));
    series->append(ReturnBars(values));
    auto* y = new QBarCategoryAxis();
    y->append(names);
    y->setLabelsColor(kTextColour);
    auto* x = ValueAxis(tr("return per coin"), 0, top);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    Attach(chart, series, x, y);
    chart->legend()->setVisible(false);
}

}  // namespace velmora::app
