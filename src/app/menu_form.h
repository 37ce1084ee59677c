#pragma once

#include "app/rounded_screen.h"

class QCloseEvent;

namespace velmora::controls {
class ClickLabel;
class ImageControl;
class ImageButton;
}  // namespace velmora::controls

namespace velmora::app {

class GameScreenPort;
class HelpViewer;

// The menu: Start opens the game screen, Edit the stock list editor, Stats the
// statistics, Exit ends
// the program, "？" opens the help. It is the program's main window: closing it
// ends the program, while the other screens only hide when closed.
class MenuForm : public RoundedScreen {
    Q_OBJECT

  public:
    // Creates the menu hidden and sets the help viewer's file to the help page
    // beside executable.
    MenuForm(HelpViewer& help, const QString& executable);

    // The screens the menu opens.
    void SetGameScreen(GameScreenPort* game) { game_ = game; }
    void SetEditScreen(RoundedScreen* editor) { editor_ = editor; }
    void SetStatisticsScreen(RoundedScreen* statistics) { statistics_ = statistics; }

  signals:
    // The menu was closed: the program ends.
    void Closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void LoadImages(const QString& executable);
    void StartClassicGame();
    void OpenEditor();
    void OpenScreen(RoundedScreen* screen);
    void Exit();
    void ShowHelp();

    HelpViewer& help_;
    GameScreenPort* game_ = nullptr;
    RoundedScreen* editor_ = nullptr;
    RoundedScreen* statistics_ = nullptr;

    // Controls, in creation order; owned by the menu as their parent.
    controls::ClickLabel* startLabel_ = nullptr;
    controls::ClickLabel* exitLabel_ = nullptr;
    controls::ClickLabel* editLabel_ = nullptr;
    controls::ImageButton* startButton_ = nullptr;
    controls::ImageButton* editButton_ = nullptr;
    controls::ImageButton* exitButton_ = nullptr;
    controls::ImageControl* title_ = nullptr;
    controls::ClickLabel* helpMark_ = nullptr;
    controls::ClickLabel* statisticsLabel_ = nullptr;
    controls::ImageButton* statisticsButton_ = nullptr;
};

}  // namespace velmora::app
