// The game screen's controls at their places. Only the client area of
// 543 x 443 shows; the controls placed below it are never seen.

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include "app/form_controls.h"
#include "app/game_form.h"
#include "app/program_settings.h"
#include "app/screen_fonts.h"
#include "controls/click_label.h"
#include "controls/digit_counter.h"
#include "controls/image_button.h"
#include "controls/image_control.h"
#include "controls/image_toggle.h"

namespace velmora::app {
namespace {

using controls::ClickLabel;
using controls::DigitCounter;

// A plain check box below the client area. Nobody sees it, so it takes no
// keyboard focus: the focus must always be where the player can see it.
QCheckBox* HiddenCheckBox(QWidget* parent, const char* name, const QString& text, QRect place,
                          bool checked) {
    auto* box = new QCheckBox(text, parent);
    box->setFocusPolicy(Qt::NoFocus);
    box->setObjectName(QString::fromUtf8(name));
    box->setGeometry(place);
    // Set before ConnectEvents runs, and setChecked does not emit clicked anyway, so the starting
    // state causes no redraw.
    box->setChecked(checked);
    return box;
}

}  // namespace

// Siblings created later lie on top of earlier ones, so moving a block here can change what covers
// what. The parent passed to each control deletes it.
void GameForm::CreateControls() {
    exitLabel_ = HiddenLabel(this, "labExit", QStringLiteral("Exit"), {480, 488, 28, 17});

    chart_ = new controls::ImageControl(this);
    // Object names differ from the member names: a findChild lookup needs "imgChart", not
    // "chart_".
    chart_->setObjectName(QStringLiteral("imgChart"));
    // Ends at x 526 and y 392, which leaves 17 pixels to the right edge of 543 and 8 above the
    // highest button at y 400.
    chart_->setGeometry(16, 32, 510, 360);

    answerLabel_ = HiddenLabel(this, "labOk", QStringLiteral("Ok"), {344, 488, 20, 17});
    resetLabel_ = HiddenLabel(this, "labReset", QStringLiteral("Reset"), {128, 488, 43, 17});

    betLabel_ = new QLabel(this);
    betLabel_->setObjectName(QStringLiteral("labBet"));
    betLabel_->setGeometry(16, 480, 5, 17);
    betLabel_->setFont(ScreenFont(17));
    betLabel_->hide();

    csvLabel_ = new ClickLabel(QStringLiteral("ToCSV"), this);
    csvLabel_->setObjectName(QStringLiteral("labToCSV"));
    // Not hidden by a call but by its place: its top at 456 is past the client height of 443.
    csvLabel_->setGeometry(480, 456, 45, 15);

    // Reset ends at 184 + 75 = 259, 5 pixels before Answer at 264. The lower row ends at 408 + 25
    // = 433, still inside the 443 pixels of the client area.
    resetButton_ = MakeImageButton(this, "btnReset", {184, 408, 75, 25});
    answerButton_ = MakeImageButton(this, "btnOk", {264, 408, 75, 25});
    exitButton_ = MakeImageButton(this, "btnExit", {448, 400, 75, 25});
    csvButton_ = MakeImageButton(this, "btnToCSV", {352, 408, 75, 25});

    // A change is stored in the settings first and then passed to the rules, both from the same
    // toggle state.
    indicators_.emplace(this, IndicatorBar::Row::Staggered, [this] {
        ProgramSettings().SetToggles(CheckedToggles());
        game_.TogglesChanged(CheckedToggles());
    });

    coinCounter_ = new DigitCounter(this);
    coinCounter_->setObjectName(QStringLiteral("icntBet"));
    coinCounter_->setGeometry(8, 408, 161, 25);
    coinCounter_->SetTransparent(true);
    // Black until the first count is shown.
    QImage blank(DigitCounter::kDigits * DigitCounter::kDigitWidth, DigitCounter::kDigitHeight,
                 QImage::Format_RGB32);
    // A QImage made from a size has uninitialised pixels, so the fill must come before the picture
    // is handed over.
    blank.fill(Qt::black);
    coinCounter_->SetPicture(blank);

    helpMark_ = HelpMark(this, {504, 4});

    textCounter_ = new QLabel(QStringLiteral("0000000"), this);
    textCounter_->setObjectName(QStringLiteral("icntBet2"));
    // Overlaps the lower left corner of the chart, which reaches down to y 392; shown, it would
    // lie over the chart because it is created later.
    textCounter_->setGeometry(8, 360, 112, 38);
    QFont counterFont(QStringLiteral("Comic Sans MS"));
    // A size in pixels keeps the text within the 38 pixel high label whatever the screen's DPI.
    counterFont.setPixelSize(27);
    counterFont.setBold(true);
    textCounter_->setFont(counterFont);
    textCounter_->setStyleSheet(QStringLiteral("color: yellow; background: transparent;"));
    textCounter_->hide();

    ichimokuBox_ =
        HiddenCheckBox(this, "cbHitomoku", QStringLiteral("一目"), {232, 456, 49, 17}, false);
    volumeRatioBox_ = HiddenCheckBox(this, "cbVR", QStringLiteral("VR"), {293, 456, 49, 17}, false);
    rsiBox_ = HiddenCheckBox(this, "cbRSI", QStringLiteral("RSI"), {341, 456, 49, 17}, false);
    psychoLineBox_ =
        HiddenCheckBox(this, "cbSai", QStringLiteral("ｻｲｺﾛ"), {397, 456, 57, 17}, false);
    shortAverageBox_ =
        HiddenCheckBox(this, "cbIdo5", QStringLiteral("移平短"), {77, 456, 65, 17}, true);
    longAverageBox_ =
        HiddenCheckBox(this, "cbIdo25", QStringLiteral("移平長"), {157, 456, 65, 17}, true);
    candlesBox_ = HiddenCheckBox(this, "cbCan", QStringLiteral("ﾛｰｿｸ"), {13, 456, 65, 17}, true);
    // Each call puts the second box right after the first, so the pairs must stay in sequence for
    // the chain to run from ichimokuBox_ to candlesBox_.
    QWidget::setTabOrder(ichimokuBox_, volumeRatioBox_);
    QWidget::setTabOrder(volumeRatioBox_, rsiBox_);
    QWidget::setTabOrder(rsiBox_, psychoLineBox_);
    QWidget::setTabOrder(psychoLineBox_, shortAverageBox_);
    QWidget::setTabOrder(shortAverageBox_, longAverageBox_);
    QWidget::setTabOrder(longAverageBox_, candlesBox_);

    startTimer_ = new QTimer(this);
    startTimer_->setObjectName(QStringLiteral("timStart"));
    // Fires once, 1000 ms after StartTimer; creating it here does not start it. Without the single
    // shot, StartDelayElapsed would be called every second until HideScreen stops the timer.
    startTimer_->setSingleShot(true);
    startTimer_->setInterval(1000);
}

}  // namespace velmora::app
