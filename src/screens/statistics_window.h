#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "history/answers_export.h"
#include "history/statistics.h"

namespace velmora::screens {

using history::ExportFormat;

using history::RunningPoint;
using history::Statistics;

// What the statistics screen's rules need from its window. The Qt form
// implements it; tests implement it with a fake that records the calls.
class StatisticsWindow {
  public:
    virtual ~StatisticsWindow() = default;

    // Draws every plot and the verdict from statistics; running is already
    // thinned to what a plot can show.
    virtual void ShowStatistics(const Statistics& statistics,
                                const std::vector<RunningPoint>& running) = 0;
    // The stock codes the stock filter offers besides "all", and the one
    // chosen (nothing: all).
    virtual void SetStockChoices(const std::vector<std::string>& codes,
                                 const std::optional<std::string>& chosen) = 0;
    // Asks where to save, proposing proposedName; asks before replacing a
    // file. Nothing when the player cancels.
    virtual std::optional<std::filesystem::path> AskExportFileName(
        ExportFormat format, const std::string& proposedName) = 0;
    // Asks for a JSON export to merge into the history. Nothing when the
    // player cancels.
    virtual std::optional<std::filesystem::path> AskImportFileName() = 0;
    // A line saying what was done (saved where, imported how many) or what
    // failed; shown until the next one.
    virtual void ShowNotice(const std::string& text) = 0;
    virtual void ShowMenu() = 0;
    virtual void HideScreen() = 0;
};

}  // namespace velmora::screens
