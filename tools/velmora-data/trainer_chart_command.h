#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "chart/draw_chart.h"
#include "tools/velmora-data/commands.h"
#include "trainer/weekly_history.h"

namespace velmora::tools {

// The trainer options of the chart command.
struct TrainerChartRequest {
    bool wanted = false;  // --trainer
    bool answer = false;  // --answer
    std::optional<int> endLine;
    bool sized = false;  // --size WxH, in pixels
    int width = 1200;
    int height = 800;
};

// "1400x1000": a size from 200 to 8000 pixels each way.
std::optional<std::pair<int, int>> ParseChartSize(std::string_view text);

// A whole decimal number, nothing else.
std::optional<int> ParseLineNumber(std::string_view text);

// Why end is no window of history read from input: a file too short for any
// question, or a line outside 61 to its last. Nothing when end is usable.
std::optional<std::string> CheckWindowEnd(const trainer::WeeklyHistory& history, int end,
                                          std::string_view input);

// Draws the trainer question of the window ending at request.endLine of input
// into output ("-": standard output), as the trainer screen shows it. stock (CP932) names the stock
// in the revealed title; by default the file's name.
int RunTrainerChart(std::string_view input, std::string_view output,
                    const TrainerChartRequest& request, const market::IndicatorToggles& toggles,
                    std::string stock, CommandIo io);

}  // namespace velmora::tools
