#pragma once

#include <filesystem>
#include <functional>

#include "app/shell/window_shell.h"
#include "app/shell/zoom_steps.h"
#include "app/startup/navigator.h"

class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QShowEvent;
class QLabel;

namespace velmora::controls {
class ClickLabel;
class ImageControl;
class ImageButton;
}  // namespace velmora::controls

namespace velmora::app {

class GameFormPort;
class HelpViewer;
class StockImporter;
class TrainerFormPort;

// The menu: Start opens the game screen, Train the trainer, Edit the stock
// list editor, Stats the statistics, Exit ends
// the program, "？" opens the help; the language label below the zoom steps
// through the languages. It is the program's main window: closing it
// ends the program, while the other screens only hide when closed.
class MenuForm : public WindowShell {
    Q_OBJECT

  public:
    // Creates the menu hidden and sets the help viewer's file to the help page
    // beside executable.
    MenuForm(HelpViewer& help, const QString& executable);

    // The screens the menu opens, each made by its provider when first needed.
    void SetGameScreen(std::function<GameFormPort*()> provider);
    void SetEditScreen(std::function<WindowShell*()> provider) {
        navigator_.Place(ScreenId::Editor, {.screen = std::move(provider), .ready = {}});
    }
    void SetGameScreen(GameFormPort* game) {
        SetGameScreen([game] { return game; });
    }
    void SetEditScreen(WindowShell* editor) {
        SetEditScreen([editor] { return editor; });
    }
    void SetTrainerScreen(std::function<TrainerFormPort*()> provider);
    void SetTrainerScreen(TrainerFormPort* trainer) {
        SetTrainerScreen([trainer] { return trainer; });
    }

    void SetStatisticsScreen(std::function<WindowShell*()> provider) {
        navigator_.Place(ScreenId::Statistics, {.screen = std::move(provider), .ready = {}});
    }
    void SetStatisticsScreen(WindowShell* statistics) {
        SetStatisticsScreen([statistics] { return statistics; });
    }

    // Every move between the program's screens goes through it.
    Navigator& Navigation() { return navigator_; }

    // Files, folders and archives dropped on the menu are imported into dataDir.
    void EnableImport(const std::filesystem::path& dataDir);
    StockImporter* Importer() { return importer_; }

    // The buttons' hover and pressed images. The program loads them once the
    // menu is painted, so that decoding them does not delay its first frame.
    void LoadHoverImages();

    // Says that this session saves nothing: the data folder is played read-only.
    void ShowNothingIsSaved();

    // Shows the zoom in the menu's zoom control.
    void ShowZoom(int percent);
    // The largest zoom the control offers: the largest window fits the
    // screen at it. "+" is out of use there, "−" at the smallest.
    void SetLargestZoom(int percent);
    int LargestZoom() const { return largestZoom_; }

  signals:
    // The menu was closed: the program ends.
    void Closed();
    // The player chose another zoom for every screen.
    void ZoomChosen(int percent);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void Retranslate() override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void LoadImages(const QString& executable);
    void BindKeyTable();
    void Open(ScreenId screen);
    void Exit();
    void ShowHelp();
    // Says where the bundled market comes from, until the player's first import.
    void ShowMarketNotice();
    void ChangeZoom(int percent);
    void ShowZoomLimits();
    // Speaks language from now on, on every screen, and keeps it for later starts.
    void ChangeLanguage(const QString& language);

    HelpViewer& help_;
    Navigator navigator_;

    // Controls, in creation order; owned by the menu as their parent.
    controls::ImageButton* startButton_ = nullptr;
    controls::ImageButton* editButton_ = nullptr;
    controls::ImageButton* exitButton_ = nullptr;
    controls::ImageControl* title_ = nullptr;
    controls::ClickLabel* helpMark_ = nullptr;
    controls::ImageButton* trainButton_ = nullptr;
    controls::ClickLabel* zoomOutLabel_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    controls::ClickLabel* zoomInLabel_ = nullptr;
    controls::ClickLabel* languageLabel_ = nullptr;
    QLabel* nothingSavedLabel_ = nullptr;
    controls::ImageButton* statisticsButton_ = nullptr;
    QLabel* marketNotice_ = nullptr;
    int largestZoom_ = kZoomSteps.back();
    StockImporter* importer_ = nullptr;  // owned by the menu; none until EnableImport
};

}  // namespace velmora::app
