#pragma once

#include <QFont>
#include <QString>
#include <filesystem>
#include <memory>

#include "app/forms/editor_form.h"
#include "app/forms/game_form.h"
#include "app/forms/menu_form.h"
#include "app/forms/statistics_form.h"
#include "app/forms/trainer_form.h"

namespace velmora::app {

class HelpViewer;

// The program's screens. The menu is made at once; the game screen, the
// stock list editor, the trainer and the statistics when first needed or when
// CreateRemaining runs, so the menu appears without waiting for them. They
// move between each other through the menu's Navigator. All of them work on
// the data in dataDir.
class ProgramScreens {
  public:
    ProgramScreens(HelpViewer& help, const QString& executable, std::filesystem::path dataDir);
    ~ProgramScreens();

    MenuForm& Menu() { return menu_; }
    GameForm& Game();
    EditorForm& Editor();
    TrainerForm& Trainer();
    StatisticsForm& Statistics();

    // Marks and answers are not saved, and the menu says so: the data folder
    // is played read-only. Applies to screens made before and after.
    void KeepNothing();

    // Makes the screens not made yet; the program calls it once the menu shows.
    void CreateRemaining();

    // Every screen, made or to be made, the help window, message boxes and
    // scroll bars at percent, or at the largest zoom at which the largest
    // window fits the screen when percent is larger.
    void SetZoom(int percent);
    int Zoom() const { return zoom_; }
    // The largest zoom at which every window of a fixed size fits the menu's
    // screen; the others fit themselves to it.
    int LargestZoom() const;

  private:
    // Message boxes, dialogs and scroll bars at the zoom.
    void ZoomApplication() const;

    HelpViewer& help_;
    std::filesystem::path dataDir_;
    int zoom_ = 100;
    bool keepsNothing_ = false;
    int chosenZoom_ = 100;   // asked for; zoom_ may be smaller to fit the screen
    QFont applicationFont_;  // at 100%
    QString styleName_;      // the desktop's style, which the zoomed one wraps
    MenuForm menu_;
    // Declared after the menu, which they return to, so they go first.
    std::unique_ptr<GameForm> game_;
    std::unique_ptr<EditorForm> editor_;
    std::unique_ptr<TrainerForm> trainer_;
    std::unique_ptr<StatisticsForm> statistics_;
};

}  // namespace velmora::app
