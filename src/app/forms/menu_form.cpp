/*
 * Builds the menu window and turns its clicks, keys and drops into moves between screens, changed
 * settings and imports. A button and its key call the same private method, so an action has one
 * path: screens open through navigator_, and a zoom goes through ChangeZoom, which stores it,
 * shows it and then signals it. The other screens are placed in the navigator after construction,
 * as providers. Drops are refused until EnableImport has made the importer.
 */
#include "app/forms/menu_form.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "app/forms/form_controls.h"
#include "app/forms/form_events.h"
#include "app/forms/game_form_port.h"
#include "app/forms/help_viewer.h"
#include "app/forms/key_bindings.h"
#include "app/forms/notice.h"
#include "app/forms/stock_import.h"
#include "app/forms/trainer_form_port.h"
#include "app/shell/screen_fonts.h"
#include "app/shell/screen_style.h"
#include "app/shell/zoom_steps.h"
#include "app/startup/help_file.h"
#include "app/startup/language.h"
#include "app/startup/program_settings.h"
#include "controls/click_label.h"
#include "controls/image_button.h"
#include "controls/resource_bitmap.h"

namespace velmora::app {

using controls::ClickLabel;
using controls::ImageButton;
using controls::ImageControl;

namespace {

// A mode's screen: opening it starts the mode afresh and keeps the mode as the
// last one played.
template <typename Port>
Navigator::Destination ModeDestination(std::function<Port*()> provider, const QString& mode,
                                       void (Port::*start)()) {
    // Both steps keep their own copy of the provider and ask it again when they run. Only the
    // first allows for a null port, so ready must run only after screen has given a shell.
    return {.screen = [provider]() -> WindowShell* {
                Port* port = provider();
                return port != nullptr ? &port->Shell() : nullptr;
            },
            .ready =
                [provider, mode, start](int) {
                    ProgramSettings().SetLastMode(mode);
                    (provider()->*start)();
                }};
}

// A small framed button of the menu's corner; grey when out of use.
QString SmallButtonStyle() {
    // The six names fill %1 to %6 in order; %4, the glow, serves twice, for the text and the
    // border under the mouse.
    return QStringLiteral(
               "QLabel { color: %1; background: %2; border: 1px solid %3; border-radius: 3px; }"
               "QLabel:hover { color: %4; border-color: %4; }"
               "QLabel:disabled { color: %5; border-color: %6; background: transparent; }")
        .arg(look::kCaption.name(), look::kPanel.name(), look::kLine.name(), look::kGlow.name(),
             QColor(80, 86, 90).name(), QColor(40, 44, 46).name());
}

}  // namespace

// The help viewer is kept by reference, so it must outlive the menu.
MenuForm::MenuForm(HelpViewer& help, const QString& executable)
    : WindowShell(QSize(328, 358)), help_(help) {
    setWindowTitle(QStringLiteral("Velmora"));
    setFont(ScreenFont(15));
    // Open names ScreenId::Menu as the screen it starts from, so the menu is a destination too; it
    // has nothing to start when shown, hence the empty ready.
    navigator_.Place(ScreenId::Menu,
                     {.screen = [this]() -> WindowShell* { return this; }, .ready = {}});

    startButton_ = MakeImageButton(this, "startButton", {120, 104, 81, 33});
    editButton_ = MakeImageButton(this, "editButton", {128, 176, 81, 33});
    exitButton_ = MakeImageButton(this, "exitButton", {128, 256, 81, 33});

    // The title gets no picture here: it depends on the language, so Retranslate loads it.
    title_ = new ImageControl(this);
    title_->setObjectName(QStringLiteral("Image1"));
    title_->setGeometry(32, 8, 272, 83);
    title_->SetAutoSize(true);
    title_->SetTransparent(true);

    helpMark_ = HelpMark(this, {264, 304});
    // Ours in a second column, after the classic controls so their order
    // stays: the modes side by side (Start, Train), then the tools (Edit,
    // Stats), then Exit, as they read.
    trainButton_ = MakeImageButton(this, "trainButton", {216, 100, 68, 44});

    statisticsButton_ = MakeImageButton(this, "statisticsButton", {216, 176, 68, 44});

    // The zoom control, "−", the zoom, "+", and the language below it: small
    // framed buttons in the corner.
    const auto zoomLabel = [this](const char* name, const QString& text, QRect place) {
        auto* label = new ClickLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(place);
        label->setFont(ScreenFont(14));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(SmallButtonStyle());
        label->setCursor(Qt::PointingHandCursor);
        return label;
    };
    // The three zoom labels cover 24 to 44, 46 to 94 and 96 to 116, with gaps of two pixels; the
    // language label below, 92 wide from 24, ends at 116 as well.
    zoomOutLabel_ = zoomLabel("zoomOut", QStringLiteral("−"), {24, 310, 20, 20});
    zoomLabel_ = zoomLabel("zoomLevel", QStringLiteral("100%"), {46, 310, 48, 20});
    // The figure is no button: it only says the zoom.
    zoomLabel_->setStyleSheet(look::LabelStyle(look::kText));
    zoomLabel_->setCursor(Qt::ArrowCursor);
    zoomInLabel_ = zoomLabel("zoomIn", QStringLiteral("+"), {96, 310, 20, 20});
    // The language in use, named in itself; a click steps to the next one.
    languageLabel_ = zoomLabel("language", QString(), {24, 334, 92, 20});
    // Shown only while the data folder is played read-only.
    nothingSavedLabel_ = new QLabel(this);
    nothingSavedLabel_->setObjectName(QStringLiteral("nothingSavedNotice"));
    // Begins at 120, just right of the language label's end at 116, and stops at 320, inside the
    // window's width of 328.
    nothingSavedLabel_->setGeometry(120, 336, 200, 18);
    nothingSavedLabel_->setFont(ScreenFont(12));
    nothingSavedLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nothingSavedLabel_->setStyleSheet(QStringLiteral("color: #c00000; background: transparent;"));
    // It lies over the foot of Stats, which must still take the clicks.
    nothingSavedLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    nothingSavedLabel_->hide();

    // In the gap between Start and Edit, small and grey like the zoom control.
    marketNotice_ = new QLabel(this);
    marketNotice_->setObjectName(QStringLiteral("marketNotice"));
    // Start ends at 137 and Edit begins at 176, so the notice takes 139 to 175 between them.
    marketNotice_->setGeometry(16, 139, 304, 36);
    marketNotice_->setFont(ScreenFont(11));
    marketNotice_->setAlignment(Qt::AlignCenter);
    marketNotice_->setWordWrap(true);
    marketNotice_->setStyleSheet(QStringLiteral("color: silver; background: transparent;"));
    // Its top at 139 overlaps the foot of Train, which reaches down to 144, so the mouse must pass
    // through to the button.
    marketNotice_->setAttribute(Qt::WA_TransparentForMouseEvents);

    Bind(startButton_, &ImageButton::clicked, this, [this] { Open(ScreenId::Game); });
    Bind(editButton_, &ImageButton::clicked, this, [this] { Open(ScreenId::Editor); });
    Bind(exitButton_, &ImageButton::clicked, this, [this] { Exit(); });
    Bind(helpMark_, &ClickLabel::clicked, this, [this] { ShowHelp(); });
    Bind(zoomOutLabel_, &ClickLabel::clicked, this, [this] { ChangeZoom(ZoomOut(Zoom())); });
    Bind(zoomInLabel_, &ClickLabel::clicked, this, [this] { ChangeZoom(ZoomIn(Zoom())); });
    Bind(languageLabel_, &ClickLabel::clicked, this,
         [this] { ChangeLanguage(NextLanguage(CurrentLanguage(), AvailableLanguages())); });
    Bind(trainButton_, &ImageButton::clicked, this, [this] { Open(ScreenId::Trainer); });
    Bind(statisticsButton_, &ImageButton::clicked, this, [this] { Open(ScreenId::Statistics); });

    LoadImages(executable);
    BindKeyTable();
    // Retranslate uses the buttons and labels without checking them for null, so it can run only
    // after all of them are made.
    Retranslate();
}

void MenuForm::ShowNothingIsSaved() {
    nothingSavedLabel_->show();
    setWindowTitle(tr("Velmora (read-only: nothing is saved)"));
}

void MenuForm::Retranslate() {
    // The title's tagline is drawn in each language.
    title_->SetPicture(controls::LoadResourceBitmap(QStringLiteral("TITLE")));
    DescribeControl(startButton_, tr("Start"), tr("Starts a classic game"), tr("Return"));
    DescribeControl(trainButton_, tr("Train"),
                    tr("Opens the trainer: blind questions at fair odds"), QStringLiteral("T"));
    DescribeControl(statisticsButton_, tr("Stats"),
                    tr("Shows whether you read charts better than chance"), QStringLiteral("S"));
    DescribeControl(editButton_, tr("Edit"), tr("Opens the stock list editor"),
                    QStringLiteral("E"));
    DescribeControl(exitButton_, tr("Exit"), tr("Ends Velmora"), tr("Esc"));
    DescribeControl(helpMark_, tr("Help"), tr("Opens the help page"), QStringLiteral("F1"));
    DescribeControl(title_, QStringLiteral("Velmora"), tr("The title"), QString());
    nothingSavedLabel_->setText(tr("Read-only: nothing is saved"));
    marketNotice_->setText(
        tr("Real US market: 410 stocks and ETFs, 1962–2017. Add your own: drop price files "
           "here, or Edit, Import (I)."));
    DescribeControl(zoomOutLabel_, tr("Smaller"), tr("Makes every screen smaller"),
                    QStringLiteral("Ctrl+-"));
    // The zoom figure's description holds translated words as well as the limits, so it is renewed
    // along with the other texts.
    ShowZoomLimits();
    DescribeControl(zoomInLabel_, tr("Larger"), tr("Makes every screen larger"),
                    QStringLiteral("Ctrl++"));
    //: The name of this translation's language, written in that language.
    languageLabel_->setText(tr("English"));
    // No key steps through the languages; with the empty last text DescribeControl leaves the
    // brackets out, and the tooltip is the name alone.
    DescribeControl(languageLabel_, tr("Language"), tr("Speaks the next language"), QString());
}

void MenuForm::ChangeLanguage(const QString& language) {
    // If the next language is the one already in use, nothing is stored or loaded again.
    if (language == CurrentLanguage()) {
        return;
    }
    ProgramSettings().SetLanguage(language);
    UseLanguage(language);
}

// Return and Enter are separate keys in Qt, the second being the keypad's, so both start a game.
// Ctrl with the equals key also enlarges, because on many keyboards plus is the shifted equals key
// and would otherwise need Shift too.
void MenuForm::BindKeyTable() {
    // Each screen the menu opens has its key here, beside its button.
    BindKeys(this,
             {
                 {QKeySequence(Qt::Key_Return), [this] { Open(ScreenId::Game); }},
                 {QKeySequence(Qt::Key_Enter), [this] { Open(ScreenId::Game); }},
                 {QKeySequence(Qt::Key_T), [this] { Open(ScreenId::Trainer); }},
                 {QKeySequence(Qt::Key_E), [this] { Open(ScreenId::Editor); }},
                 {QKeySequence(Qt::Key_S), [this] { Open(ScreenId::Statistics); }},
                 {QKeySequence(Qt::Key_F1), [this] { ShowHelp(); }},
                 {QKeySequence(Qt::Key_Escape), [this] { Exit(); }},
                 {QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { ChangeZoom(ZoomIn(Zoom())); }},
                 {QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { ChangeZoom(ZoomIn(Zoom())); }},
                 {QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { ChangeZoom(ZoomOut(Zoom())); }},
             });
}

void MenuForm::ChangeZoom(int percent) {
    // The next step may lie beyond what fits the screen, so it is cut first and compared
    // afterwards: with a limit of 150, a request for 200 becomes 150, and if the zoom is 150
    // already, nothing is stored or signalled.
    percent = std::min(percent, largestZoom_);
    if (percent == Zoom()) {
        return;
    }
    ProgramSettings().SetZoom(percent);
    ShowZoom(percent);
    // Signalled last, so that a receiver finds the setting stored and the menu already at the new
    // zoom.
    emit ZoomChosen(percent);
}

// Bounds later steps and renews the buttons, but leaves the present zoom as it is, even if that is
// above the new limit.
void MenuForm::SetLargestZoom(int percent) {
    largestZoom_ = percent;
    ShowZoomLimits();
}

// Neither stores the zoom nor emits ZoomChosen, so a caller can set the menu's zoom without it
// counting as the player's choice.
void MenuForm::ShowZoom(int percent) {
    zoomLabel_->setText(QStringLiteral("%1%").arg(percent));
    // Must come before ShowZoomLimits, which reads Zoom() to decide which buttons are in use.
    SetZoom(percent);
    ShowZoomLimits();
}

void MenuForm::ShowZoomLimits() {
    // At a limit its button is visibly out of use.
    zoomOutLabel_->setEnabled(Zoom() > kZoomSteps.front());
    // The limit need not be one of the steps, and the zoom may already be above it, so this tests
    // for less than, not for equality: with a limit of 150, "+" is out of use at 150 and at 200.
    zoomInLabel_->setEnabled(Zoom() < largestZoom_);
    DescribeControl(zoomLabel_, tr("Zoom"),
                    tr("The size of the screens: %1% to %2% on this screen")
                        .arg(kZoomSteps.front())
                        .arg(largestZoom_),
                    QString());
}

void MenuForm::LoadImages(const QString& executable) {
    // The path goes from QString to the filesystem type and back as UTF-16, so folder names with
    // characters outside the local 8-bit encoding survive.
    help_.SetHelpFile(QString::fromStdU16String(
        HelpFilePath(std::filesystem::path(executable.toStdU16String())).u16string()));
    startButton_->SetNormalImage(QStringLiteral("CSTART"));
    editButton_->SetNormalImage(QStringLiteral("CEDIT"));
    exitButton_->SetNormalImage(QStringLiteral("CEXIT"));
    trainButton_->SetNormalImage(QStringLiteral("CTRAIN"));
    statisticsButton_->SetNormalImage(QStringLiteral("CSTATS"));
    SetNeedsShaping(true);
}

void MenuForm::LoadHoverImages() {
    // One picture serves both states, so a button held down looks the same as one under the mouse.
    const auto hover = [](ImageButton* button, const QString& name) {
        button->SetHoverImage(name);
        button->SetPressedImage(name);
    };
    hover(startButton_, QStringLiteral("HSTART"));
    hover(editButton_, QStringLiteral("HEDIT"));
    hover(exitButton_, QStringLiteral("HEXIT"));
    hover(trainButton_, QStringLiteral("HTRAIN"));
    hover(statisticsButton_, QStringLiteral("HSTATS"));
}

void MenuForm::SetGameScreen(std::function<GameFormPort*()> provider) {
    // The ready step stores "classic" as the last mode and then runs OpenForGame; the trainer is
    // placed the same way, with its own name and start method.
    navigator_.Place(ScreenId::Game, ModeDestination(std::move(provider), QStringLiteral("classic"),
                                                     &GameFormPort::OpenForGame));
}

void MenuForm::SetTrainerScreen(std::function<TrainerFormPort*()> provider) {
    navigator_.Place(ScreenId::Trainer,
                     ModeDestination(std::move(provider), QStringLiteral("trainer"),
                                     &TrainerFormPort::OpenTrainer));
}

void MenuForm::Open(ScreenId screen) {
    navigator_.Open(ScreenId::Menu, screen);
}

void MenuForm::Exit() {
    // Leaves through close(), so that the button, Esc and the window's own close control all end
    // in closeEvent, which emits Closed.
    close();
}

void MenuForm::ShowHelp() {
    help_.ShowContents(this);
}

void MenuForm::EnableImport(const std::filesystem::path& dataDir) {
    // Setting importer_ is what lets the two drop handlers accept anything; before this they find
    // it null and refuse.
    importer_ = new StockImporter(this, dataDir);
    Bind(importer_, &StockImporter::Imported, this, [this] { ShowMarketNotice(); });
    setAcceptDrops(true);
}

void MenuForm::ShowMarketNotice() {
    // Reads the setting afresh on each call, so an import made from another screen hides the
    // notice too.
    marketNotice_->setVisible(!ProgramSettings().Imported());
}

void MenuForm::showEvent(QShowEvent* event) {
    WindowShell::showEvent(event);
    // An import from the editor may have happened since the menu was last shown.
    ShowMarketNotice();
}

void MenuForm::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers a drop only if the drag was accepted on entering, so a drag without usable
    // paths, or one that comes before EnableImport, is left unaccepted here.
    if (importer_ != nullptr && !DroppedPaths(event->mimeData()).empty()) {
        event->acceptProposedAction();
    }
}

void MenuForm::dropEvent(QDropEvent* event) {
    // The paths are taken out now because the event's data is not to be used after this handler
    // returns. The delayed import holds its own copy of them, and as the timer is tied to the
    // menu, it does not run if the menu is gone by then.
    const std::vector<std::filesystem::path> paths = DroppedPaths(event->mimeData());
    if (importer_ == nullptr || paths.empty()) {
        return;
    }
    event->acceptProposedAction();
    // After the drop returns, so the program the files came from is not kept waiting.
    QTimer::singleShot(0, this, [this, paths] { RunHandler([&] { importer_->Import(paths); }); });
}

void MenuForm::closeEvent(QCloseEvent* event) {
    WindowShell::closeEvent(event);
    // Sent after the base class has handled the close, so receivers run once that work is done.
    emit Closed();
}

}  // namespace velmora::app
