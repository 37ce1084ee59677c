#pragma once

#include <nlohmann/json.hpp>

#include "history/statistics.h"

namespace velmora::history {

// The figures of ComputeStatistics as `velmora-data history --json` prints
// them: counts, return per coin, chance band, verdict, calibration bins,
// strategies and breakdowns (the running series is left out). A figure that
// does not exist yet (a return with nothing staked) is null.
nlohmann::ordered_json StatisticsJson(const Statistics& statistics);

}  // namespace velmora::history
