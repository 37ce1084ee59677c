#pragma once

#include <QPoint>
#include <QWidget>

#include "chart/chart_hit.h"
#include "chart/trainer_scene.h"

namespace velmora::app {

// The trainer's chart, painted for the widget's size at the screen's pixel
// density each time it changes; a press reports what it lands on through the
// painted chart's hit test. With the keyboard focus it shows a frame.
class TrainerChartView final : public QWidget {
    Q_OBJECT

  public:
    explicit TrainerChartView(QWidget* parent);

    void SetScene(chart::TrainerScene scene);
    // The font the chart is measured in at the current zoom. Kept apart from
    // the widget's font, which the application's style sheet may reset.
    void SetChartFont(const QFont& font);
    const chart::TrainerScene& Scene() const { return scene_; }
    // Where the last painting put the cells and weeks.
    const chart::PaintedChartLayout& Layout() const { return layout_; }
    // The middle of cell as painted for the current scene and size, for a
    // press by a test.
    QPoint CellCentre(market::BoardCell cell);

    QSize sizeHint() const override { return {900, 600}; }
    QSize minimumSizeHint() const override { return {640, 420}; }

  signals:
    void pressed(Qt::MouseButton button, chart::ChartHit hit);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The chart's font, made smaller where the view is too small for it.
    QFont FittingFont() const;

    chart::TrainerScene scene_;
    QFont chartFont_;
    chart::PaintedChartLayout layout_;
    bool stale_ = true;
};

}  // namespace velmora::app
