#include "app/program_screens.h"

namespace velmora::app {

ProgramScreens::ProgramScreens(HelpViewer& help, const QString& executable,
                               const std::filesystem::path& dataDir)
    : menu_(help, executable),
      game_(menu_, help, dataDir),
      editor_(menu_, help, dataDir),
      trainer_(menu_, dataDir) {
    menu_.SetTrainerScreen(&trainer_);
    menu_.SetGameScreen(&game_);
    menu_.SetEditScreen(&editor_);
    editor_.SetChartView(&game_);
    game_.SetEditScreen(&editor_);
}

}  // namespace velmora::app
