// The game screen's controls at their places in its client area of 543 x 443.

#include <QLabel>
#include <QTimer>

#include "app/forms/form_controls.h"
#include "app/forms/game_form.h"
#include "app/forms/game_summary.h"
#include "app/shell/screen_fonts.h"
#include "app/startup/program_settings.h"
#include "controls/digit_counter.h"
#include "controls/image_button.h"
#include "controls/image_control.h"
#include "controls/image_toggle.h"

namespace velmora::app {
namespace {

using controls::DigitCounter;

}  // namespace

void GameForm::CreateControls() {
    chart_ = new controls::ImageControl(this);
    chart_->setObjectName(QStringLiteral("chartImage"));
    chart_->setGeometry(16, 32, 510, 360);

    resetButton_ = MakeImageButton(this, "resetButton", {184, 408, 75, 25});
    answerButton_ = MakeImageButton(this, "answerButton", {264, 408, 75, 25});
    exitButton_ = MakeImageButton(this, "exitButton", {448, 400, 75, 25});
    csvButton_ = MakeImageButton(this, "csvButton", {352, 408, 75, 25});

    indicators_.emplace(this, IndicatorBar::Row::Staggered, [this] {
        ProgramSettings().SetToggles(CheckedToggles());
        game_.TogglesChanged(CheckedToggles());
    });

    coinCounter_ = new DigitCounter(this);
    coinCounter_->setObjectName(QStringLiteral("coinCounter"));
    coinCounter_->setGeometry(8, 408, 161, 25);
    coinCounter_->SetTransparent(true);
    // Black until the first count is shown.
    QImage blank(DigitCounter::kDigits * DigitCounter::kDigitWidth, DigitCounter::kDigitHeight,
                 QImage::Format_RGB32);
    blank.fill(Qt::black);
    coinCounter_->SetPicture(blank);

    helpMark_ = HelpMark(this, {504, 4});

    // In the gap between the chart and the buttons, left of Exit, so the
    // chart keeps its place and size.
    resultLine_ = StatusLine(this, "answerResult", {16, 392, 424, 16});

    // Over the lower part of the Game Over page, clear of its banner.
    summary_ = new GameSummary(this);
    summary_->setGeometry(96, 224, 350, 140);

    startTimer_ = new QTimer(this);
    startTimer_->setObjectName(QStringLiteral("startTimer"));
    startTimer_->setSingleShot(true);
    startTimer_->setInterval(1000);
}

}  // namespace velmora::app
