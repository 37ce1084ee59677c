/*
 * Builds the menu and passes control from it to the other screens. Each command has a text label
 * and an image button wired to the same action, while help has only its mark. Opening a screen
 * flags it for shaping, shows it and hides the menu. Closing the menu emits Closed, which the
 * program's start code turns into the end of the event loop.
 */
#include "app/menu_form.h"

#include <QCloseEvent>
#include <filesystem>

#include "app/form_controls.h"
#include "app/game_screen_port.h"
#include "app/help_file.h"
#include "app/help_viewer.h"
#include "app/notice.h"
#include "app/screen_fonts.h"
#include "controls/click_label.h"
#include "controls/image_button.h"
#include "controls/resource_bitmap.h"

namespace velmora::app {

using controls::ClickLabel;
using controls::ImageButton;
using controls::ImageControl;

MenuForm::MenuForm(HelpViewer& help, const QString& executable)
    : RoundedScreen(QSize(328, 358)), help_(help) {
    setWindowTitle(QStringLiteral("Velmora"));
    setFont(ScreenFont(15));

    startLabel_ = HiddenLabel(this, "labStart", QStringLiteral("Start"), {32, 144, 36, 17});
    exitLabel_ = HiddenLabel(this, "labExit", QStringLiteral("Exit"), {32, 264, 28, 17});
    editLabel_ = HiddenLabel(this, "labEdit", QStringLiteral("Edit"), {32, 208, 28, 17});
    startButton_ = MakeImageButton(this, "btnStart", {120, 104, 81, 33});
    editButton_ = MakeImageButton(this, "btnEdit", {128, 176, 81, 33});
    exitButton_ = MakeImageButton(this, "btnExit", {128, 256, 81, 33});

    title_ = new ImageControl(this);
    title_->setObjectName(QStringLiteral("Image1"));
    title_->setGeometry(32, 8, 272, 83);
    title_->SetAutoSize(true);
    title_->SetTransparent(true);
    title_->SetPicture(controls::LoadResourceBitmap(QStringLiteral("TITLE")));

    helpMark_ = HelpMark(this, {264, 304});
    statisticsLabel_ = HiddenLabel(this, "labStats", QStringLiteral("Stats"), {32, 312, 36, 17});
    statisticsButton_ = MakeImageButton(this, "btnStats", {128, 304, 68, 44});

    connect(startLabel_, &ClickLabel::clicked, this, &MenuForm::StartClassicGame);
    connect(exitLabel_, &ClickLabel::clicked, this, &MenuForm::Exit);
    connect(editLabel_, &ClickLabel::clicked, this, &MenuForm::OpenEditor);
    connect(startButton_, &ImageButton::clicked, this, &MenuForm::StartClassicGame);
    connect(editButton_, &ImageButton::clicked, this, &MenuForm::OpenEditor);
    connect(exitButton_, &ImageButton::clicked, this, &MenuForm::Exit);
    connect(helpMark_, &ClickLabel::clicked, this, &MenuForm::ShowHelp);
    // Reads statistics_ at the click, not here, so the screen may be set after the menu is
    // constructed.
    const auto openStatistics = [this] { OpenScreen(statistics_); };
    connect(statisticsLabel_, &ClickLabel::clicked, this, openStatistics);
    connect(statisticsButton_, &ImageButton::clicked, this, openStatistics);

    // Comes last because it sets pictures on the buttons created above.
    LoadImages(executable);
}

// Also gives the help viewer its file. The path passes through UTF-16 both ways, so characters
// outside the local 8-bit encoding survive.
void MenuForm::LoadImages(const QString& executable) {
    help_.SetHelpFile(QString::fromStdU16String(
        HelpFilePath(std::filesystem::path(executable.toStdU16String())).u16string()));
    startButton_->SetNormalImage(QStringLiteral("CSTART"));
    startButton_->SetHoverImage(QStringLiteral("HSTART"));
    // Hover and pressed share one picture, so a button does not change its look when pressed under
    // the mouse.
    startButton_->SetPressedImage(QStringLiteral("HSTART"));
    editButton_->SetNormalImage(QStringLiteral("CEDIT"));
    editButton_->SetHoverImage(QStringLiteral("HEDIT"));
    editButton_->SetPressedImage(QStringLiteral("HEDIT"));
    exitButton_->SetNormalImage(QStringLiteral("CEXIT"));
    exitButton_->SetHoverImage(QStringLiteral("HEXIT"));
    exitButton_->SetPressedImage(QStringLiteral("HEXIT"));
    statisticsButton_->SetNormalImage(QStringLiteral("CSTATS"));
    statisticsButton_->SetHoverImage(QStringLiteral("HSTATS"));
    statisticsButton_->SetPressedImage(QStringLiteral("HSTATS"));
    // The menu takes its rounded outline at its first show, as the base class shapes only while
    // this flag is set.
    SetNeedsShaping(true);
}

// Does nothing while no game screen is set, so the menu stays visible.
void MenuForm::StartClassicGame() {
    if (game_ == nullptr) {
        return;
    }
    // Must precede show(): the show event shapes the screen only if the flag is already set, and
    // shaping clears it.
    game_->Screen().SetNeedsShaping(true);
    game_->OpenForGame();
    game_->Screen().show();
    hide();
}

void MenuForm::OpenEditor() {
    OpenScreen(editor_);
}

// The common path for the editor and the statistics; a null screen leaves the menu as it is.
void MenuForm::OpenScreen(RoundedScreen* screen) {
    if (screen == nullptr) {
        return;
    }
    screen->SetNeedsShaping(true);
    screen->show();
    hide();
}

// Goes through closeEvent, so the Exit command and the window system's close both emit Closed.
void MenuForm::Exit() {
    close();
}

void MenuForm::ShowHelp() {
    help_.ShowContents(this);
}

void MenuForm::closeEvent(QCloseEvent* event) {
    RoundedScreen::closeEvent(event);
    emit Closed();
}

}  // namespace velmora::app
