/*
 * Turns a theme board into a JSON array with one object per row, keeping the order of the board.
 */
#include "tools/velmora-data/themes_json.h"

#include "trainer/themes.h"

namespace velmora::tools {

nlohmann::ordered_json ThemesJson(const history::ThemeBoard& board) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const history::ThemeScore& row : board.themes) {
        // The board holds the theme in another type, so its value must match trainer::Theme for
        // ThemeId to name the right one.
        rows.push_back({{"theme", trainer::ThemeId(static_cast<trainer::Theme>(row.theme))},
                        {"answers", row.score.answers},
                        {"log_edge_per_answer", row.score.mean},
                        {"ci95", {row.score.low, row.score.high}},
                        {"weak", row.weak}});
    }
    return rows;
}

}  // namespace velmora::tools
