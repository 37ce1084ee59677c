#pragma once

#include <QWidget>
#include <vector>

#include "history/statistics.h"

class QChart;
class QChartView;
class QLabel;

namespace velmora::app {

class BreakdownTable;

// The plots of the statistics screen, drawn with Qt Charts on the screens'
// black, each with a line under it saying what it shows for this player:
// the score per answer over time with its 95 % interval, the rating of each
// mode with its band, the staked bands' calibration, where the answers fell
// in the player's distribution, the player against simple strategies, and
// return per coin by breakdown, a table of its own beside them (its many
// names need more lines than a plot's axis gives). A plot with nothing to
// show is hidden and its line invites to what would fill it. Each view
// carries an object name (chartSkill, chartRating, chartStakeCalibration,
// chartPit, chartStrategies, tableBreakdowns), its line the same with
// "reading" for "chart" or "table", and each series a name, so tests read
// the figures back.
class StatisticsPlots final : public QWidget {
    Q_OBJECT

  public:
    explicit StatisticsPlots(QWidget* parent);

    // Sets the plots' titles in the language in use; the figures' own texts
    // follow at the next Show.
    void Retranslate();

    void Show(const history::Statistics& statistics);
    // Sizes every text of the plots for the screen's scale (1 at 100%).
    void SetScale(double scale);

  private:
    struct Panel {
        QChartView* view = nullptr;
        QLabel* reading = nullptr;
    };
    Panel MakePanel(const char* name);
    // The line under a plot, named "reading" and name.
    QLabel* MakeReading(const char* name);
    // Shows the panel's plot with reading under it, or only invitation.
    void Reading(const Panel& panel, bool shown, const QString& reading);
    // Gives the chart's title, legend and axes their fonts at the scale.
    void ApplyFonts(QChartView* view) const;

    void ShowSkill(const history::Statistics& s);
    void ShowRating(const history::Statistics& s);
    void ShowStakeCalibration(const history::Statistics& s);
    void ShowPit(const history::Statistics& s);
    void ShowStrategies(const history::Statistics& s);
    void ShowBreakdowns(const history::Statistics& s);

    Panel skill_, rating_, stakeCalibration_, pit_, strategies_;
    QLabel* breakdownsTitle_ = nullptr;
    BreakdownTable* breakdowns_ = nullptr;
    QLabel* breakdownsReading_ = nullptr;
    double scale_ = 1;
};

}  // namespace velmora::app
