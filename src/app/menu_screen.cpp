/*
 * Shows a menu window whose buttons and text labels open the game screen or the editor, show the
 * help, or close the menu. It moves between screens by itself: it prepares the target, shows it
 * and then hides. The targets are plain pointers set from outside, and a command without one shows
 * a notice instead. Closing the window emits Closed.
 */
#include "app/menu_screen.h"

#include <QCloseEvent>
#include <filesystem>

#include "app/form_controls.h"
#include "app/game_screen_port.h"
#include "app/help_file.h"
#include "app/help_viewer.h"
#include "app/notice.h"
#include "app/screen_fonts.h"
#include "controls/click_label.h"
#include "controls/img_btn.h"
#include "controls/resource_bitmap.h"

namespace velmora::app {

using controls::ClickLabel;
using controls::ImageControl;
using controls::TImgBtn;

TMenuFrm::TMenuFrm(HelpViewer& help, const QString& executable)
    : RoundedScreen(QSize(328, 358)), help_(help) {
    setWindowTitle(QStringLiteral("Velmora"));
    setFont(ScreenFont(15));

    labStart = HiddenLabel(this, "labStart", QStringLiteral("Start"), {32, 144, 36, 17});
    labExit = HiddenLabel(this, "labExit", QStringLiteral("Exit"), {32, 264, 28, 17});
    labEdit = HiddenLabel(this, "labEdit", QStringLiteral("Edit"), {32, 208, 28, 17});
    btnStart = ImageButton(this, "btnStart", {120, 104, 81, 33});
    btnEdit = ImageButton(this, "btnEdit", {128, 176, 81, 33});
    btnExit = ImageButton(this, "btnExit", {128, 256, 81, 33});

    Image1 = new ImageControl(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(32, 8, 272, 83);
    Image1->SetAutoSize(true);
    Image1->SetTransparent(true);
    Image1->SetPicture(controls::LoadResourceBitmap(QStringLiteral("TITLE")));

    labHelp = HelpMark(this, {264, 304});

    // A label and the button of the same command share one slot, so both act alike.
    connect(labStart, &ClickLabel::OnClick, this, &TMenuFrm::labStartClick);
    connect(labExit, &ClickLabel::OnClick, this, &TMenuFrm::labExitClick);
    connect(labEdit, &ClickLabel::OnClick, this, &TMenuFrm::labEditClick);
    connect(btnStart, &TImgBtn::OnClick, this, &TMenuFrm::labStartClick);
    connect(btnEdit, &TImgBtn::OnClick, this, &TMenuFrm::labEditClick);
    connect(btnExit, &TImgBtn::OnClick, this, &TMenuFrm::labExitClick);
    connect(labHelp, &ClickLabel::OnClick, this, &TMenuFrm::labHelpClick);

    // Comes last because it sets pictures on the buttons created above.
    FormCreate(executable);
}

void TMenuFrm::FormCreate(const QString& executable) {
    help_.SetHelpFile(QString::fromStdU16String(
        HelpFilePath(std::filesystem::path(executable.toStdU16String())).u16string()));
    btnStart->SetImgCool(QStringLiteral("CSTART"));
    btnStart->SetImgHot(QStringLiteral("HSTART"));
    // The pressed state uses the hover picture again; there is no third one per button.
    btnStart->SetImgClick(QStringLiteral("HSTART"));
    btnEdit->SetImgCool(QStringLiteral("CEDIT"));
    btnEdit->SetImgHot(QStringLiteral("HEDIT"));
    btnEdit->SetImgClick(QStringLiteral("HEDIT"));
    btnExit->SetImgCool(QStringLiteral("CEXIT"));
    btnExit->SetImgHot(QStringLiteral("HEXIT"));
    btnExit->SetImgClick(QStringLiteral("HEXIT"));
    SetNeedsShaping(true);
}

void TMenuFrm::labStartClick() {
    if (game_ == nullptr) {
        // The menu stays visible, so the player can choose something else.
        ShowNotice(this, QStringLiteral("The game screen is not part of this build yet."));
        return;
    }
    game_->Screen().SetNeedsShaping(true);
    // Set before show(), so the screen is already in this phase when it appears.
    game_->SetPhase(-1);
    game_->Screen().show();
    // Hidden only after the other screen is shown. hide() sends no close event, so Closed is not
    // emitted.
    hide();
}

void TMenuFrm::labEditClick() {
    if (editor_ == nullptr) {
        ShowNotice(this, QStringLiteral("The stock list editor is not part of this build yet."));
        return;
    }
    // Asked for on every opening, before the editor is shown, as for the game screen.
    editor_->SetNeedsShaping(true);
    editor_->show();
    hide();
}

void TMenuFrm::labExitClick() {
    // Leads to closeEvent, the same path as the window's own close command.
    close();
}

void TMenuFrm::labHelpClick() {
    help_.ShowContents(this);
}

void TMenuFrm::closeEvent(QCloseEvent* event) {
    // The base class finishes with the event before listeners of Closed act on it.
    RoundedScreen::closeEvent(event);
    emit Closed();
}

}  // namespace velmora::app
