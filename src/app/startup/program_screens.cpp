/*
 * Owns the program's screens and keeps their zoom, look and saving rule in step. The menu exists
 * from the start; the others are made by their accessor on first use, which also passes on the
 * navigator and the current zoom. The menu and its navigator hold functions that call these
 * accessors, so opening a screen can be what creates it. The zoom is limited by the screens made
 * so far and is therefore worked out again once the remaining ones exist.
 */
#include "app/startup/program_screens.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/forms/help_viewer.h"
#include "app/shell/screen_style.h"
#include "app/shell/zoom_steps.h"
#include "app/startup/program_settings.h"

namespace velmora::app {

ProgramScreens::ProgramScreens(HelpViewer& help, const QString& executable,
                               std::filesystem::path dataDir)
    : help_(help),
      dataDir_(std::move(dataDir)),
      applicationFont_(QApplication::font()),
      styleName_(QApplication::style() != nullptr ? QApplication::style()->name() : QString()),
      menu_(help, executable) {
    menu_.SetGameScreen([this]() -> GameFormPort* { return &Game(); });
    menu_.SetEditScreen([this]() -> WindowShell* { return &Editor(); });
    menu_.EnableImport(dataDir_);
    menu_.SetTrainerScreen([this]() -> TrainerFormPort* { return &Trainer(); });
    menu_.SetStatisticsScreen([this]() -> WindowShell* { return &Statistics(); });
    // The chart view has no form of its own: it shares the game's, which is given the row before
    // it is shown.
    menu_.Navigation().Place(ScreenId::ChartView,
                             {.screen = [this]() -> WindowShell* { return &Game(); },
                              .ready = [this](int row) { Game().PrepareChartView(row); }});

    const QScreen* screen = QGuiApplication::primaryScreen();
    // A saved zoom wins; otherwise the display's pixel ratio decides.
    SetZoom(ProgramSettings().Zoom().value_or(
        ZoomForPixelRatio(screen != nullptr ? screen->devicePixelRatio() : 1.0)));
    QObject::connect(&menu_, &MenuForm::ZoomChosen, &menu_,
                     [this](int percent) { SetZoom(percent); });
}

int ProgramScreens::LargestZoom() const {
    const QScreen* screen = menu_.screen();
    if (screen == nullptr) {
        return kZoomSteps.back();
    }
    // Widest and tallest apart: a zoom must suit every window of a fixed
    // size. The statistics and the help fit themselves to the screen.
    QSize largest = menu_.LayoutSize();
    // Reads the pointers rather than calling Game() and its like, which would create the screens
    // just to measure them.
    for (const WindowShell* made : {static_cast<const WindowShell*>(game_.get()),
                                    static_cast<const WindowShell*>(editor_.get()),
                                    static_cast<const WindowShell*>(trainer_.get())}) {
        if (made != nullptr && !made->FitsScreen()) {
            // Takes the larger of each side: 800 by 700 and 900 by 600 give 900 by 700, a size
            // that neither window has.
            largest = largest.expandedTo(made->LayoutSize());
        }
    }
    const QRect area = screen->availableGeometry();
    return LargestFittingZoom(area.width(), area.height(), screen->devicePixelRatio(),
                              largest.width(), largest.height());
}

void ProgramScreens::ZoomApplication() const {
    const QScreen* screen = menu_.screen();
    // Qt's sizes are multiplied by the pixel ratio when drawn, so it is divided out here: zoom 150
    // at ratio 2 gives a scale of 0.75.
    const double scale = zoom_ / 100.0 / (screen != nullptr ? screen->devicePixelRatio() : 1.0);
    // Starts from the font saved at construction, so that repeated zooms do not multiply up.
    QFont font = applicationFont_;
    // A font set in points reports a pixel size of -1 and is scaled by its point size instead.
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
    } else {
        font.setPointSizeF(font.pointSizeF() * scale);
    }
    QApplication::setFont(font);
    // Our icons and look at every zoom, over the desktop's own style.
    QApplication::setStyle(new ProgramStyle(styleName_, scale));
    qApp->setStyleSheet(look::ApplicationStyleSheet(scale));
}

void ProgramScreens::SetZoom(int percent) {
    // The wish is kept apart from the zoom in use: with 200 chosen and 150 the largest that fits,
    // zoom_ becomes 150 while chosenZoom_ stays 200 for a later recalculation.
    chosenZoom_ = percent;
    const int largest = LargestZoom();
    zoom_ = std::min(percent, largest);
    menu_.SetLargestZoom(largest);
    menu_.ShowZoom(zoom_);
    help_.SetZoom(zoom_);
    ZoomApplication();
    for (WindowShell* screen :
         {static_cast<WindowShell*>(game_.get()), static_cast<WindowShell*>(editor_.get()),
          static_cast<WindowShell*>(trainer_.get()),
          static_cast<WindowShell*>(statistics_.get())}) {
        if (screen != nullptr) {
            screen->SetZoom(zoom_);
        }
    }
}

ProgramScreens::~ProgramScreens() {
    // The desktop's font and style again, for whatever outlives the screens.
    QApplication::setFont(applicationFont_);
    // Style and style sheet are put back only while the style set here is still in place.
    if (dynamic_cast<ProgramStyle*>(QApplication::style()) != nullptr) {
        qApp->setStyleSheet(QString());
        QApplication::setStyle(QStyleFactory::create(styleName_));
    }
}

GameForm& ProgramScreens::Game() {
    if (!game_) {
        game_ = std::make_unique<GameForm>(menu_, help_, dataDir_);
        game_->SetNavigator(menu_.Navigation());
        // A screen made late missed the earlier SetZoom and KeepNothing calls, so it catches up on
        // both here.
        game_->SetZoom(zoom_);
        if (keepsNothing_) {
            game_->KeepNothing();
        }
    }
    return *game_;
}

EditorForm& ProgramScreens::Editor() {
    if (!editor_) {
        editor_ = std::make_unique<EditorForm>(menu_, help_, dataDir_);
        editor_->SetNavigator(menu_.Navigation());
        editor_->SetZoom(zoom_);
        if (keepsNothing_) {
            editor_->KeepNothing();
        }
    }
    return *editor_;
}

TrainerForm& ProgramScreens::Trainer() {
    if (!trainer_) {
        trainer_ = std::make_unique<TrainerForm>(menu_, help_, dataDir_);
        // Passed as a function, so making the trainer does not by itself require the statistics
        // screen to be made.
        trainer_->SetStatisticsScreen([this]() -> WindowShell* { return &Statistics(); });
        trainer_->SetNavigator(menu_.Navigation());
        trainer_->SetZoom(zoom_);
        if (keepsNothing_) {
            trainer_->KeepNothing();
        }
    }
    return *trainer_;
}

StatisticsForm& ProgramScreens::Statistics() {
    if (!statistics_) {
        statistics_ = std::make_unique<StatisticsForm>(menu_, dataDir_);
        statistics_->SetHelp(help_);
        statistics_->SetNavigator(menu_.Navigation());
        statistics_->SetZoom(zoom_);
    }
    return *statistics_;
}

void ProgramScreens::KeepNothing() {
    // The flag reaches screens made later, the calls below those that already exist, so this works
    // before or after CreateRemaining.
    keepsNothing_ = true;
    menu_.ShowNothingIsSaved();
    if (game_) {
        game_->KeepNothing();
    }
    if (editor_) {
        editor_->KeepNothing();
    }
    if (trainer_) {
        trainer_->KeepNothing();
    }
}

void ProgramScreens::CreateRemaining() {
    // Called only for their effect of creating the screens; the statistics take no part in the
    // zoom limit and are not requested here.
    Game();
    Editor();
    Trainer();
    // Their sizes are known now: the zoom may have to come down.
    SetZoom(chosenZoom_);
}

}  // namespace velmora::app
