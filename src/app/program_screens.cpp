#include "app/program_screens.h"

#include <utility>

namespace velmora::app {

ProgramScreens::ProgramScreens(HelpViewer& help, const QString& executable,
                               std::filesystem::path dataDir)
    : help_(help), dataDir_(std::move(dataDir)), menu_(help, executable) {
    menu_.SetGameScreen([this]() -> GameScreenPort* { return &Game(); });
    menu_.SetEditScreen([this]() -> RoundedScreen* { return &Editor(); });
    menu_.SetTrainerScreen([this]() -> TrainerScreenPort* { return &Trainer(); });
}

ProgramScreens::~ProgramScreens() = default;

GameForm& ProgramScreens::Game() {
    if (!game_) {
        game_ = std::make_unique<GameForm>(menu_, help_, dataDir_);
        game_->SetEditScreen([this]() -> RoundedScreen* { return &Editor(); });
    }
    return *game_;
}

EditorForm& ProgramScreens::Editor() {
    if (!editor_) {
        editor_ = std::make_unique<EditorForm>(menu_, help_, dataDir_);
        editor_->SetChartView([this]() -> ChartViewPort* { return &Game(); });
    }
    return *editor_;
}

TrainerForm& ProgramScreens::Trainer() {
    if (!trainer_) {
        trainer_ = std::make_unique<TrainerForm>(menu_, dataDir_);
    }
    return *trainer_;
}

void ProgramScreens::CreateRemaining() {
    Game();
    Editor();
    Trainer();
}

}  // namespace velmora::app
