/*
 * Owns the menu directly and builds the other screens when they are first asked for. The screens
 * reach each other through lambdas that call the accessors here, so a link never forces its target
 * to be built early. The chosen zoom is kept in zoom_, which brings a screen built later to the
 * same size as those already open.
 */
#include "app/program_screens.h"

#include <QGuiApplication>
#include <QScreen>
#include <utility>

#include "app/program_settings.h"
#include "app/zoom_steps.h"

namespace velmora::app {

ProgramScreens::ProgramScreens(HelpViewer& help, const QString& executable,
                               std::filesystem::path dataDir)
    : help_(help), dataDir_(std::move(dataDir)), menu_(help, executable) {
    menu_.SetGameScreen([this]() -> GameScreenPort* { return &Game(); });
    menu_.SetEditScreen([this]() -> RoundedScreen* { return &Editor(); });
    menu_.SetTrainerScreen([this]() -> TrainerScreenPort* { return &Trainer(); });
    menu_.SetStatisticsScreen([this]() -> RoundedScreen* { return &Statistics(); });

    const QScreen* screen = QGuiApplication::primaryScreen();
    // A saved zoom wins. Without one the primary screen's pixel ratio decides, and 1.0 stands in
    // when there is no screen.
    SetZoom(ProgramSettings().Zoom().value_or(
        ZoomForPixelRatio(screen != nullptr ? screen->devicePixelRatio() : 1.0)));
    QObject::connect(&menu_, &MenuForm::ZoomChosen, &menu_,
                     [this](int percent) { SetZoom(percent); });
}

// Reaches the screens built so far; the others are null here and take zoom_ when they are created.
void ProgramScreens::SetZoom(int percent) {
    zoom_ = percent;
    menu_.ShowZoom(percent);
    // The casts give the four pointer types one common type, which the braced list needs.
    for (RoundedScreen* screen :
         {static_cast<RoundedScreen*>(game_.get()), static_cast<RoundedScreen*>(editor_.get()),
          static_cast<RoundedScreen*>(trainer_.get()),
          static_cast<RoundedScreen*>(statistics_.get())}) {
        if (screen != nullptr) {
            screen->SetZoom(percent);
        }
    }
}

ProgramScreens::~ProgramScreens() = default;

GameForm& ProgramScreens::Game() {
    if (!game_) {
        game_ = std::make_unique<GameForm>(menu_, help_, dataDir_);
        // Calling Editor() directly here would build the editor along with the game screen.
        game_->SetEditScreen([this]() -> RoundedScreen* { return &Editor(); });
        game_->SetZoom(zoom_);
    }
    return *game_;
}

EditorForm& ProgramScreens::Editor() {
    if (!editor_) {
        editor_ = std::make_unique<EditorForm>(menu_, help_, dataDir_);
        editor_->SetChartView([this]() -> ChartViewPort* { return &Game(); });
        editor_->SetZoom(zoom_);
    }
    return *editor_;
}

TrainerForm& ProgramScreens::Trainer() {
    if (!trainer_) {
        trainer_ = std::make_unique<TrainerForm>(menu_, help_, dataDir_);
        trainer_->SetZoom(zoom_);
    }
    return *trainer_;
}

StatisticsForm& ProgramScreens::Statistics() {
    if (!statistics_) {
        statistics_ = std::make_unique<StatisticsForm>(menu_, dataDir_);
        statistics_->SetZoom(zoom_);
    }
    return *statistics_;
}

// Builds whichever of these three do not exist yet, so a repeated call changes nothing. The
// statistics screen still waits for its first request.
void ProgramScreens::CreateRemaining() {
    Game();
    Editor();
    Trainer();
}

}  // namespace velmora::app
