#pragma once

#include <QWidget>
#include <vector>

#include "history/statistics.h"

class QChart;
class QChartView;

namespace velmora::app {

// The four plots of the statistics screen, drawn with Qt Charts on the
// screens' black: the running return per coin with the band chance stays in,
// calibration against the diagonal, the player against the simple strategies,
// and return per coin by breakdown. Each view carries an object name
// (chartReturn, chartCalibration, chartStrategies, chartBreakdowns) and each
// series a name, so tests read the figures back.
class StatisticsPlots final : public QWidget {
    Q_OBJECT

  public:
    explicit StatisticsPlots(QWidget* parent);

    // Sets the plots' titles in the language in use; the figures' own texts
    // follow at the next Show.
    void Retranslate();

    void Show(const history::Statistics& statistics,
              const std::vector<history::RunningPoint>& running);
    // Sizes every text of the plots for the screen's scale (1 at 100%).
    void SetScale(double scale);

  private:
    // Gives the chart's title, legend and axes their fonts at the scale.
    void ApplyFonts(QChartView* view) const;

    void ShowReturn(const history::Statistics& s,
                    const std::vector<history::RunningPoint>& running);
    void ShowCalibration(const history::Statistics& s);
    void ShowStrategies(const history::Statistics& s);
    void ShowBreakdowns(const history::Statistics& s);

    QChartView* returnView_ = nullptr;
    QChartView* calibrationView_ = nullptr;
    QChartView* strategiesView_ = nullptr;
    QChartView* breakdownsView_ = nullptr;
    double scale_ = 1;
};

}  // namespace velmora::app
