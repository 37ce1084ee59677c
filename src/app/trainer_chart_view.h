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
    chart::TrainerScene scene_;
    chart::PaintedChartLayout layout_;
    bool stale_ = true;
};

}  // namespace velmora::app
