#pragma once

#include <QString>

#include "chart/trainer_scene.h"
#include "market/board_cell.h"

namespace velmora::chart::painted {

// The readout line: a week's figures, or a board cell's band and odds.

QString WeekReadout(const TrainerScene& scene, int week, int decimals);

QString CellReadout(const TrainerScene& scene, market::BoardCell cell, int bandDecimals,
                    int priceDecimals);

}  // namespace velmora::chart::painted
