#pragma once

#include <QPainter>

#include "chart/painted_layout.h"
#include "chart/trainer_scene.h"

namespace velmora::chart::painted {

// The panels under the prices: volumes, the averages' deviation and the
// oscillators; and the weeks' axis under them all.

void DrawVolumes(QPainter& painter, const TrainerScene& scene, const Panels& p, const Fonts& f);

void DrawDeviation(QPainter& painter, const TrainerScene& scene, const Panels& p, const Fonts& f);

void DrawOscillators(QPainter& painter, const TrainerScene& scene, const Panels& p, const Fonts& f);

// Weeks counted from the last shown one before the answer; dates after it.
void DrawWeekAxis(QPainter& painter, const TrainerScene& scene, const Panels& p, const Fonts& f);

}  // namespace velmora::chart::painted
