#include "app/forms/trainer_chart_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "chart/painted_trainer_chart.h"

namespace velmora::app {

TrainerChartView::TrainerChartView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TrainerChartView::SetScene(chart::TrainerScene scene) {
    scene_ = std::move(scene);
    stale_ = true;
    update();
}

void TrainerChartView::SetChartFont(const QFont& font) {
    chartFont_ = font;
    stale_ = true;
    update();
}

QPoint TrainerChartView::CellCentre(market::BoardCell cell) {
    if (stale_) {
        repaint();
    }
    const chart::PaintedRect& r = layout_.cells[static_cast<std::size_t>(market::CellIndex(cell))];
    return {static_cast<int>(std::lround((r.left + r.right) / 2)),
            static_cast<int>(std::lround((r.top + r.bottom) / 2))};
}

void TrainerChartView::paintEvent(QPaintEvent*) {
    // The widget's painter draws at the device's pixels, so lines and text
    // are as sharp as the screen allows at any size and zoom.
    QPainter painter(this);
    layout_ = chart::PaintTrainerChart(painter, QSizeF(size()), scene_, FittingFont());
    stale_ = false;
    if (hasFocus()) {
        painter.setPen(QPen(QColor(0xf0, 0xc0, 0x00), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

QFont TrainerChartView::FittingFont() const {
    // The board's cells hold their three lines in 840 x 540 at a 14 px font.
    // A window kept smaller than its zoomed smallest size (the screen is too
    // small for it) gets a smaller font rather than cut cells.
    QFont chartFont = chartFont_;
    const int pixels = chartFont.pixelSize();
    if (pixels <= 0) {
        return chartFont;
    }
    const double fit =
        std::min({1.0, width() / (840.0 * pixels / 14), height() / (540.0 * pixels / 14)});
    chartFont.setPixelSize(
        std::max(std::min(pixels, 12), static_cast<int>(std::lround(pixels * fit))));
    return chartFont;
}

void TrainerChartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    stale_ = true;
}

void TrainerChartView::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    emit pressed(event->button(), chart::HitPaintedChart(at.x(), at.y(), layout_));
}

}  // namespace velmora::app
