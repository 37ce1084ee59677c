#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QSizeF>
#include <array>
#include <optional>

#include "chart/trainer_scene.h"
#include "market/board_cell.h"

namespace velmora::chart::painted {

// Where the painted chart puts its parts for a size: the fonts, the panels,
// the weeks' slots and the price scales.

constexpr int kSlots = kLastChartWeek - kFirstChartWeek + 1;

struct Fonts {
    QFont text;
    QFont small;
    QFont title;
    QFont odds;
    QFontMetricsF textMetrics;
    QFontMetricsF smallMetrics;
    QFontMetricsF titleMetrics;
    QFontMetricsF oddsMetrics;

    explicit Fonts(const QFont& base)
        : text(base),
          small(Sized(base, 0.86, false)),
          title(Sized(base, 1.15, true)),
          odds(Sized(base, 1.0, true)),
          textMetrics(text),
          smallMetrics(small),
          titleMetrics(title),
          oddsMetrics(odds) {}

    static QFont Sized(QFont font, double factor, bool bold) {
        if (font.pixelSize() > 0) {
            font.setPixelSize(
                std::max(6, static_cast<int>(std::lround(font.pixelSize() * factor))));
        } else {
            font.setPointSizeF(font.pointSizeF() * factor);
        }
        font.setBold(bold);
        return font;
    }
};

// Price units to y on a log scale.
struct LogScale {
    double centre = 0;  // log price at the panel's middle
    double pixelsPerLog = 1;
    QRectF panel;

    double Y(double price) const {
        return panel.center().y() - (std::log(price) - centre) * pixelsPerLog;
    }
    double PriceAt(double y) const {
        return std::exp(centre + (panel.center().y() - y) / pixelsPerLog);
    }
};

struct Panels {
    QRectF title;
    QRectF readout;
    QRectF heads;  // the board's column heads
    QRectF price;
    std::optional<QRectF> volume;
    std::optional<QRectF> deviation;
    std::optional<QRectF> oscillator;
    QRectF axis;  // the weeks' labels under the panels
    double plotLeft = 0;
    double plotRight = 0;
    std::array<double, market::kBoardColumnCount + 1> columnEdges{};
};

// The share of the price panel the scale uses; the rest keeps labels off its
// edges.
constexpr double kUsedHeight = 0.94;

Panels LayOut(QSizeF size, const TrainerScene& scene, const Fonts& f, double axisWidth,
              const std::array<double, market::kBoardColumnCount>& columns, double cellHeight);

double SlotLeftX(const Panels& p, int week);
double SlotWidth(const Panels& p);
double CentreX(const Panels& p, int week);

// The chart's scale holds the drawn weeks and the whole board. The board
// stands on it where its bands are at least as tall as a cell's text; a calm
// window's board, whose bands would be thinner, gets a scale of its own with
// taller bands, tied to the chart's by lines from each band edge.
struct Scales {
    LogScale chart;
    LogScale board;
    bool detached = false;
};

Scales FitScales(const TrainerScene& scene, const QRectF& panel, double cellHeight);

// The plot gives up width on its right.
void NarrowPlot(Panels& p, double by);

}  // namespace velmora::chart::painted
