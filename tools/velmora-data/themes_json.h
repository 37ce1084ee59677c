#pragma once

#include <nlohmann/json.hpp>

#include "history/theme_scores.h"

namespace velmora::tools {

// The theme dashboard as `velmora-data history --json` prints it under
// "themes": a row per theme with answers, strongest first.
nlohmann::ordered_json ThemesJson(const history::ThemeBoard& board);

}  // namespace velmora::tools
