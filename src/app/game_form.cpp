#include "app/game_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <utility>

#include "app/chart_image.h"
#include "app/help_viewer.h"
#include "app/screen_fonts.h"
#include "controls/click_label.h"
#include "controls/image_control.h"
#include "controls/img_btn.h"
#include "controls/img_chk.h"
#include "controls/img_cnt.h"
#include "platform/encoding.h"

namespace velmora::app {
namespace {

using controls::ClickLabel;
using controls::TImgBtn;
using controls::TImgCHK;

// A button's normal image "C<stem>"; highlighted and pressed both "H<stem>".
void SetButtonImages(TImgBtn* button, const QString& stem) {
    button->SetImgCool(QStringLiteral("C") + stem);
    button->SetImgHot(QStringLiteral("H") + stem);
    button->SetImgClick(QStringLiteral("H") + stem);
}

void SetToggleImages(TImgCHK* toggle, const QString& stem) {
    toggle->SetImgCool(QStringLiteral("C") + stem);
    toggle->SetImgHot(QStringLiteral("H") + stem);
}

// The chart knows the three buttons of a classic mouse; others do nothing.
std::optional<chart::MouseButton> ChartButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return chart::MouseButton::Left;
        case Qt::RightButton:
            return chart::MouseButton::Right;
        case Qt::MiddleButton:
            return chart::MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

}  // namespace

TGMainFrm::TGMainFrm(RoundedScreen& menu, HelpViewer& help, std::filesystem::path dataDir)
    : RoundedScreen(QSize(543, 443)),
      menu_(menu),
      help_(help),
      game_(*this, random_, std::move(dataDir)) {
    setWindowTitle(QStringLiteral("Velmora"));
    setFont(ScreenFont(15));
    CreateControls();
    ConnectEvents();
    FormCreate();
}

TGMainFrm::~TGMainFrm() = default;

void TGMainFrm::FormCreate() {
    // The black background and NeedsShaping come with the shell; the master
    // list, CurrentRow and the chart bitmap with the rules.
    SetButtonImages(btnReset, QStringLiteral("RESET"));
    SetButtonImages(btnOk, QStringLiteral("ANSWER"));
    SetButtonImages(btnExit, QStringLiteral("EXIT"));
    SetButtonImages(btnToCSV, QStringLiteral("TOCSV"));
    SetToggleImages(icbCan, QStringLiteral("CANDLE"));
    SetToggleImages(icbIdo5, QStringLiteral("IDOS"));
    SetToggleImages(icbIdo25, QStringLiteral("IDOL"));
    SetToggleImages(icbHitomoku, QStringLiteral("FSPAN"));
    SetToggleImages(icbVR, QStringLiteral("VR"));
    SetToggleImages(icbRSI, QStringLiteral("RSI"));
    SetToggleImages(icbSai, QStringLiteral("PSYCHO"));
    SetToggleImages(icbSK, QStringLiteral("SK"));
    icbCan->SetChecked(true);
    icbIdo5->SetChecked(true);
    icbIdo25->SetChecked(true);
    icbHitomoku->SetChecked(true);
    icntBet->SetImgHed(QStringLiteral("H"));
}

void TGMainFrm::ConnectEvents() {
    const auto exit = [this] { game_.labExitClick(); };
    const auto ok = [this] { game_.labOkClick(); };
    const auto reset = [this] { game_.labResetClick(); };
    const auto toCsv = [this] { game_.labToCSVClick(); };
    const auto redraw = [this] { game_.cbCanClick(); };

    connect(labExit, &ClickLabel::OnClick, this, exit);
    connect(btnExit, &TImgBtn::OnClick, this, exit);
    connect(labOk, &ClickLabel::OnClick, this, ok);
    connect(btnOk, &TImgBtn::OnClick, this, ok);
    connect(labReset, &ClickLabel::OnClick, this, reset);
    connect(btnReset, &TImgBtn::OnClick, this, reset);
    connect(labToCSV, &ClickLabel::OnClick, this, toCsv);
    connect(btnToCSV, &TImgBtn::OnClick, this, toCsv);
    connect(imgChart, &controls::ImageControl::OnMouseDown, this,
            [this](Qt::MouseButton button, controls::TShiftState, int x, int y) {
                imgChartMouseDown(button, x, y);
            });
    for (TImgCHK* toggle : {icbCan, icbIdo5, icbIdo25, icbHitomoku, icbVR, icbRSI, icbSai, icbSK}) {
        connect(toggle, &TImgCHK::OnClick, this, redraw);
    }
    // Only a player's toggle counts, from the mouse or the keyboard.
    for (QCheckBox* box : {cbHitomoku, cbVR, cbRSI, cbSai, cbIdo5, cbIdo25, cbCan}) {
        connect(box, &QCheckBox::clicked, this, redraw);
    }
    connect(labHelp, &ClickLabel::OnClick, this, &TGMainFrm::labHelpClick);
    connect(timStart, &QTimer::timeout, this, [this] { game_.timStartTimer(); });
}

void TGMainFrm::SetPhase(int phase) {
    if (phase == game::kPhaseOpened) {
        game_.OpenForGame();
    } else {
        game_.Phase = phase;
    }
}

void TGMainFrm::PrepareChartView(int row) {
    game_.OpenForView(row);
    SetNeedsShaping(true);
}

void TGMainFrm::AfterShaping() {
    game_.FormActivate();
}

void TGMainFrm::closeEvent(QCloseEvent* event) {
    // Exit hides the screen itself; when it fails, the screen stays open.
    event->ignore();
    game_.labExitClick();
}

void TGMainFrm::imgChartMouseDown(Qt::MouseButton button, int x, int y) {
    if (const auto chartButton = ChartButton(button)) {
        game_.imgChartMouseDown(*chartButton, x, y);
    }
}

void TGMainFrm::labHelpClick() {
    help_.ShowContents(this);
}

void TGMainFrm::ShowChart(const platform::Bitmap& bitmap) {
    imgChart->SetPicture(ChartImage(bitmap));
}

void TGMainFrm::SetCoinCounter(std::int32_t coins) {
    icntBet->SetCount(coins);
}

void TGMainFrm::SetOkButtonImages(game::OkButtonImages images) {
    SetButtonImages(btnOk, images == game::OkButtonImages::Answer ? QStringLiteral("ANSWER")
                                                                  : QStringLiteral("NEXT"));
}

chart::IndicatorToggles TGMainFrm::Toggles() const {
    chart::IndicatorToggles toggles;
    toggles.icbCan = icbCan->Checked();
    toggles.icbIdo5 = icbIdo5->Checked();
    toggles.icbIdo25 = icbIdo25->Checked();
    toggles.icbHitomoku = icbHitomoku->Checked();
    toggles.icbSai = icbSai->Checked();
    toggles.icbVR = icbVR->Checked();
    toggles.icbRSI = icbRSI->Checked();
    toggles.icbSK = icbSK->Checked();
    return toggles;
}

void TGMainFrm::SetGameControlsVisible(bool visible) {
    btnOk->setVisible(visible);
    btnReset->setVisible(visible);
    icntBet->setVisible(visible);
}

void TGMainFrm::ShapeWindow() {
    // The shell has shaped the window just before it ran AfterShaping.
}

void TGMainFrm::StartTimer() {
    timStart->start();
}

void TGMainFrm::ShowMenu() {
    menu_.show();
}

void TGMainFrm::ShowEditor() {
    if (editor_ != nullptr) {
        editor_->show();
    }
}

void TGMainFrm::HideScreen() {
    // A hidden screen has nothing to set up.
    timStart->stop();
    hide();
}

void TGMainFrm::SetBusyCursor(bool busy) {
    if (busy) {
        busy_.emplace();
    } else {
        busy_.reset();
    }
}

std::optional<std::filesystem::path> TGMainFrm::AskCsvFileName(const std::string& proposedName) {
    const QString chosen = QFileDialog::getSaveFileName(
        this, QString(), QString::fromStdString(platform::Cp932ToUtf8(proposedName)),
        QStringLiteral("CSV(*.CSV);;すべて(*.*)"));
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

}  // namespace velmora::app
