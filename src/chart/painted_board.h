#pragma once

#include <QPainter>

#include <QString>
#include <array>
#include <span>
#include "chart/painted_layout.h"
#include "chart/trainer_scene.h"

#include "chart/chart_hit.h"

namespace velmora::chart::painted {

// The betting board beside the chart: its cells' texts, the room they
// need, and the board drawn on its scale.

// The fewest decimals that tell the board's band edges apart as changes.
int BandDecimals(std::span<const OddsCell> board, double base);

// What a cell writes: its odds beside its stake, its band as a move and,
// after the answer, as prices.
struct CellTexts {
    QString odds;
    QString stake;
    QString move;
    QString prices;
};

CellTexts TextsOf(const OddsCell& c, const TrainerScene& scene, int bandDecimals,
                  int priceDecimals);

// Room a cell needs: the odds line and the move line, and the prices' line
// (kept before the answer too, so the board does not jump at it).
double CellHeight(const Fonts& f);

double StakeChipWidth(const Fonts& f);

// The widest text of each column, so that nothing is cut.
std::array<double, market::kBoardColumnCount> ColumnWidths(const TrainerScene& scene,
                                                           const Fonts& f, int bandDecimals,
                                                           int priceDecimals);

void DrawBoard(QPainter& painter, const TrainerScene& scene, const Panels& p, const Fonts& f,
               const LogScale& scale, PaintedChartLayout& layout, int bandDecimals,
               int priceDecimals);

}  // namespace velmora::chart::painted
