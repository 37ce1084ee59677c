#pragma once

#include <filesystem>

#include "app/shell/window_shell.h"
#include "app/startup/navigator.h"
#include "screens/statistics_screen.h"
#include "screens/statistics_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace velmora::controls {
class ImageButton;
}  // namespace velmora::controls

namespace velmora::app {

class HelpViewer;
class StatisticsPlots;
class ThemeDashboard;

// The statistics screen: the verdict, the plots (score over time, rating,
// calibration of stakes, where answers fell, simple strategies, breakdowns),
// the filters, the export buttons and the import of an export. The rules live in
// screens::StatisticsScreen; this form owns the widgets, forwards their events and shows what it is
// told.
class StatisticsForm final : public WindowShell, private screens::StatisticsWindow {
    Q_OBJECT

  public:
    // The window at 100%; on a smaller screen it takes the screen's area and
    // scrolls what does not fit.
    static constexpr QSize kClientSize{1240, 640};

    // Where leaving goes back to.
    void SetNavigator(Navigator& navigator) { navigator_ = &navigator; }

    // A hidden screen on the answer history in dataDir that returns to menu.
    StatisticsForm(WindowShell& menu, std::filesystem::path dataDir);
    ~StatisticsForm() override;

    // The help F1 and the "？" open; none until set.
    void SetHelp(HelpViewer& help) { help_ = &help; }

    // The rules' state, for reading.
    const screens::StatisticsScreen& Screen() const { return screen_; }

  protected:
    void Retranslate() override;
    // Reads the history again each time the menu opens the screen.
    void AfterShaping() override;
    // The plots' text grows with the screen's.
    void ScaleChanged(double scale) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    void ShowHelp();
    // The filter as the controls show it.
    history::HistoryDatabase::Filter CurrentFilter() const;

    void ShowStatistics(const history::Statistics& statistics,
                        const std::vector<history::RunningPoint>& running) override;
    void SetStockChoices(const std::vector<std::string>& codes,
                         const std::optional<std::string>& chosen) override;
    std::optional<std::filesystem::path> AskExportFileName(
        history::ExportFormat format, const std::string& proposedName) override;
    std::optional<std::filesystem::path> AskImportFileName() override;
    void ShowNotice(const std::string& text) override;
    void ShowMenu() override;
    void HideScreen() override;

    WindowShell& menu_;
    Navigator* navigator_ = nullptr;
    HelpViewer* help_ = nullptr;
    std::filesystem::path dataDir_;
    screens::StatisticsScreen screen_;

    // Owned by the screen as their parent.
    QLabel* title_ = nullptr;
    QLabel* filterLabel_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* notice_ = nullptr;
    controls::ImageButton* importButton_ = nullptr;
    QComboBox* mode_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QComboBox* stock_ = nullptr;
    StatisticsPlots* plots_ = nullptr;
    // The plots and the theme dashboard, a tab each.
    QTabWidget* tabs_ = nullptr;
    ThemeDashboard* themes_ = nullptr;
    controls::ImageButton* csvButton_ = nullptr;
    controls::ImageButton* jsonButton_ = nullptr;
    controls::ImageButton* exitButton_ = nullptr;
};

}  // namespace velmora::app
