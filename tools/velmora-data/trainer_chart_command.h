#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "chart/draw_chart.h"
#include "tools/velmora-data/commands.h"

namespace velmora::tools {

// The trainer options of the chart command.
struct TrainerChartRequest {
    bool wanted = false;  // --trainer
    bool answer = false;  // --answer
    std::optional<int> endLine;
};

// A whole decimal number, nothing else.
std::optional<int> ParseLineNumber(std::string_view text);

// Draws the trainer question of the window ending at request.endLine of input
// into output, as the trainer screen shows it. stock (CP932) names the stock
// in the revealed title; by default the file's name.
int RunTrainerChart(std::string_view input, std::string_view output,
                    const TrainerChartRequest& request, const chart::IndicatorToggles& toggles,
                    std::string stock, CommandIo io);

}  // namespace velmora::tools
