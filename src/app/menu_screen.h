#pragma once

#include "app/rounded_screen.h"

class QCloseEvent;

namespace velmora::controls {
class ClickLabel;
class ImageControl;
class TImgBtn;
}  // namespace velmora::controls

namespace velmora::app {

class GameScreenPort;
class HelpViewer;

// The menu: Start opens the game screen, Edit the stock list editor, Exit ends
// the program, "？" opens the help. It is the program's main window: closing it
// ends the program, while the other screens only hide when closed.
class TMenuFrm : public RoundedScreen {
    Q_OBJECT

  public:
    // Creates the menu hidden and sets the help viewer's file to the help page
    // beside executable.
    TMenuFrm(HelpViewer& help, const QString& executable);

    // The screens the menu opens. Until one is given, its command says that it
    // is not part of this build.
    void SetGameScreen(GameScreenPort* game) { game_ = game; }
    void SetEditScreen(RoundedScreen* editor) { editor_ = editor; }

  signals:
    // The menu was closed: the program ends.
    void Closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void FormCreate(const QString& executable);
    void labStartClick();
    void labEditClick();
    void labExitClick();
    void labHelpClick();

    HelpViewer& help_;
    GameScreenPort* game_ = nullptr;
    RoundedScreen* editor_ = nullptr;

    // Controls, in creation order; owned by the menu as their parent.
    controls::ClickLabel* labStart = nullptr;
    controls::ClickLabel* labExit = nullptr;
    controls::ClickLabel* labEdit = nullptr;
    controls::TImgBtn* btnStart = nullptr;
    controls::TImgBtn* btnEdit = nullptr;
    controls::TImgBtn* btnExit = nullptr;
    controls::ImageControl* Image1 = nullptr;
    controls::ClickLabel* labHelp = nullptr;
};

}  // namespace velmora::app
