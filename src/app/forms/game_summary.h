#pragma once

#include <QFrame>

#include "screens/game_window.h"

class QLabel;
class QPushButton;

namespace velmora::app {

// The summary of a finished game, shown on the Game Over page under its
// banner: questions answered, won, coins left, and the way back to the menu.
class GameSummary : public QFrame {
    Q_OBJECT

  public:
    explicit GameSummary(QWidget* parent);

    void Show(const screens::GameTally& tally);
    // Its words in the language in use; its figures stay.
    void Retranslate();
    // Its text and spacing at scale (logical pixels per layout pixel).
    void SetScale(double scale);

    QPushButton* MenuButton() const { return menuButton_; }

  signals:
    void MenuChosen();

  private:
    screens::GameTally tally_;
    QLabel* heading_ = nullptr;
    QLabel* figures_ = nullptr;
    QPushButton* menuButton_ = nullptr;
};

}  // namespace velmora::app
