#pragma once

#include <QString>
#include <filesystem>

#include "app/editor_form.h"
#include "app/game_form.h"
#include "app/menu_form.h"
#include "app/trainer_form.h"

namespace velmora::app {

class HelpViewer;

// The program's three screens, created hidden in the order menu, game screen,
// stock list editor, and told about each other: the menu opens the game and
// the editor, the editor opens the game's chart view, and the view returns to
// the editor. All of them work on the master list in dataDir.
class ProgramScreens {
  public:
    ProgramScreens(HelpViewer& help, const QString& executable,
                   const std::filesystem::path& dataDir);

    MenuForm& Menu() { return menu_; }
    GameForm& Game() { return game_; }
    EditorForm& Editor() { return editor_; }
    TrainerForm& Trainer() { return trainer_; }

  private:
    MenuForm menu_;
    GameForm game_;
    EditorForm editor_;
    TrainerForm trainer_;
};

}  // namespace velmora::app
