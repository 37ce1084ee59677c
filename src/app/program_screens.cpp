#include "app/program_screens.h"

namespace velmora::app {

ProgramScreens::ProgramScreens(HelpViewer& help, const QString& executable,
                               const std::filesystem::path& dataDir)
    : menu_(help, executable),
      game_(menu_, help, dataDir),
      editor_(menu_, help, dataDir),
      statistics_(menu_, dataDir) {
    menu_.SetGameScreen(&game_);
    menu_.SetEditScreen(&editor_);
    menu_.SetStatisticsScreen(&statistics_);
    editor_.SetChartView(&game_);
    game_.SetEditScreen(&editor_);
}

}  // namespace velmora::app
