/*
 * Builds the card that sums up a finished game and keeps the last tally it was given. Show stores
 * a tally, has Retranslate turn it into text and brings the card up; Retranslate can run again
 * later from the same stored tally, so a change of language needs no new figures. SetScale works
 * apart from both and sets only fonts, frame and spacing. A click on the button leaves as the
 * MenuChosen signal, so the owner decides what follows.
 */
#include "app/forms/game_summary.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/shell/screen_style.h"

namespace velmora::app {
namespace {

// Rounds to the nearest pixel, halves away from zero: 6 at 1.5 gives 9, but 1 at 0.4 gives 0,
// which is why callers that need a visible size clamp to 1.
int Scaled(int length, double scale) {
    return static_cast<int>(std::lround(length * scale));
}

}  // namespace

GameSummary::GameSummary(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("gameSummary"));
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("summaryHeading"));
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setStyleSheet(look::LabelStyle(look::kGlow));
    figures_ = new QLabel(this);
    figures_->setObjectName(QStringLiteral("summaryFigures"));
    figures_->setAlignment(Qt::AlignCenter);
    figures_->setStyleSheet(look::LabelStyle(look::kText));
    menuButton_ = look::MakeButton(this, "menuButton");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(figures_, 1);
    layout->addWidget(menuButton_, 0, Qt::AlignHCenter);
    connect(menuButton_, &QPushButton::clicked, this, &GameSummary::MenuChosen);
    // Comes after the children and the layout exist, since SetScale and Retranslate use them
    // unchecked.
    SetScale(1.0);
    Retranslate();
    // An explicit hide keeps the card out of sight when its parent is shown, until Show is called.
    hide();
}

void GameSummary::Show(const screens::GameTally& tally) {
    tally_ = tally;
    Retranslate();
    show();
    raise();
}

void GameSummary::Retranslate() {
    heading_->setText(tr("Your game"));
    // Whole-number division drops the fraction, so 2 won of 3 reads 66%; with no questions
    // answered it is 0 instead of a division by zero.
    const int percent = tally_.questions > 0 ? tally_.won * 100 / tally_.questions : 0;
    figures_->setText(tr("%1 questions answered, %2 won (%3%)\n%4 coins left")
                          .arg(tally_.questions)
                          .arg(tally_.won)
                          .arg(percent)
                          .arg(tally_.coins));
    menuButton_->setText(tr("Back to the menu"));
}

// Qt style sheets write the :: of a namespaced class as two dashes, so the selector must change if
// the class is renamed or moved.
void GameSummary::SetScale(double scale) {
    // A card of the palette on the white page: our frame round the figures.
    setStyleSheet(QStringLiteral("velmora--app--GameSummary { background: %1; border: %2px solid "
                                 "%3; border-radius: %4px; }")
                      .arg(look::kPanel.name())
                      .arg(std::max(1, Scaled(1, scale)))
                      .arg(look::kLine.name())
                      .arg(Scaled(6, scale)));
    heading_->setFont(look::Font(std::max(1, Scaled(look::kHeadingSize, scale)), true));
    figures_->setFont(look::Font(std::max(1, Scaled(look::kBodySize, scale))));
    menuButton_->setFont(look::Font(std::max(1, Scaled(look::kBodySize, scale))));
    layout()->setContentsMargins(Scaled(12, scale), Scaled(8, scale), Scaled(12, scale),
                                 Scaled(10, scale));
    layout()->setSpacing(Scaled(6, scale));
}

}  // namespace velmora::app
