#pragma once

namespace velmora::app {

class RoundedScreen;

// The game screen as the stock list editor opens it: a chart view of one row
// of the master list. The game screen sets its fields, shows itself, and the
// editor hides.
class ChartViewPort {
  public:
    virtual ~ChartViewPort() = default;
    virtual RoundedScreen& Screen() = 0;
    // Opens the game screen on the chart of row and marks it for shaping.
    virtual void PrepareChartView(int row) = 0;
};

}  // namespace velmora::app
