#pragma once

#include <QString>
#include <filesystem>

#include "app/editor_form.h"
#include "app/game_form.h"
#include "app/menu_form.h"
#include "app/statistics_form.h"

namespace velmora::app {

class HelpViewer;

// The program's screens, created hidden in the order menu, game screen,
// stock list editor, statistics, and told about each other: the menu opens the
// game, the editor and the statistics, the editor opens the game's chart view,
// and the view returns to the editor. All of them work on the data in dataDir.
class ProgramScreens {
  public:
    ProgramScreens(HelpViewer& help, const QString& executable,
                   const std::filesystem::path& dataDir);

    MenuForm& Menu() { return menu_; }
    GameForm& Game() { return game_; }
    EditorForm& Editor() { return editor_; }
    StatisticsForm& Statistics() { return statistics_; }

  private:
    MenuForm menu_;
    GameForm game_;
    EditorForm editor_;
    StatisticsForm statistics_;
};

}  // namespace velmora::app
