#include "app/program_screens.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/program_settings.h"
#include "app/zoom_steps.h"

namespace velmora::app {

ProgramScreens::ProgramScreens(HelpViewer& help, const QString& executable,
                               const std::filesystem::path& dataDir)
    : menu_(help, executable), game_(menu_, help, dataDir), editor_(menu_, help, dataDir) {
    menu_.SetGameScreen(&game_);
    menu_.SetEditScreen(&editor_);
    editor_.SetChartView(&game_);
    game_.SetEditScreen(&editor_);

    const auto zoomAll = [this](int percent) {
        menu_.ShowZoom(percent);
        game_.SetZoom(percent);
        editor_.SetZoom(percent);
    };
    zoomAll(ProgramSettings().Zoom().value_or(
        ZoomForPixelRatio(QGuiApplication::primaryScreen() != nullptr
                              ? QGuiApplication::primaryScreen()->devicePixelRatio()
                              : 1.0)));
    QObject::connect(&menu_, &MenuForm::ZoomChosen, &menu_, zoomAll);
}

}  // namespace velmora::app
