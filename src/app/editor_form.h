#pragma once

#include <filesystem>
#include <optional>

#include "app/busy_cursor.h"
#include "app/rounded_screen.h"
#include "master/editor_screen.h"
#include "master/editor_window.h"

class QCloseEvent;
class QListView;
class QTimer;

namespace velmora::controls {
class ClickLabel;
class TImgBtn;
}  // namespace velmora::controls

namespace velmora::app {

class ChartViewPort;
class HelpViewer;
class StockListModel;
class TabbedRowDelegate;

// The stock list editor: every line of the master list as a row, the commands
// that set ("O") or clear ("-") the marks of all or of the selected rows, the
// chart view of the first selected row, and Exit (save) or Cancel (drop). Its
// rules live in master::EditorScreen; the form shows what they tell it.
class TEditFrm : public RoundedScreen, public master::EditorWindow {
    Q_OBJECT

  public:
    // Creates the editor hidden. menu is shown when the editor is left; the
    // master list is read from and written to dataDir.
    TEditFrm(RoundedScreen& menu, HelpViewer& help, std::filesystem::path dataDir);
    ~TEditFrm() override;

    // The game screen's chart view, opened by Chart. Until it is given, Chart
    // says that it is not part of this build.
    void SetChartView(ChartViewPort* chartView) { chartView_ = chartView; }

    // The handlers, bound to the controls of the same names.
    void timStartTimer();
    void lanAllClearClick();
    void labAllSetClick();
    void labClearClick();
    void labSetClick();
    void labChartClick();
    void labCancelClick();
    void labExitClick();
    void labHelpClick();

    // EditorWindow: what the rules ask of the form.
    void ShapeWindow() override;
    void StartTimer() override;
    void SetRows(std::span<const std::string> rows) override;
    std::vector<int> SelectedRows() const override;
    void SetBusyCursor(bool busy) override;
    void ShowMenu() override;
    void OpenChartView(int row) override;
    void HideScreen() override;
    master::SaveChoice AskSaveChanges() override;

  protected:
    void AfterShaping() override;
    // A close from the window system; the rules decide what it means.
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateControls();
    void BindHandlers();
    void FormCreate();

    RoundedScreen& menu_;
    HelpViewer& help_;
    ChartViewPort* chartView_ = nullptr;
    master::EditorScreen rules_;
    std::optional<BusyCursor> busy_;

    StockListModel* rows_ = nullptr;           // owned by the form
    TabbedRowDelegate* rowPainter_ = nullptr;  // owned by the form

    // Controls; owned by the form as their parent.
    QListView* lbMMst = nullptr;
    controls::TImgBtn* btnAllClear = nullptr;
    controls::TImgBtn* btnAllSet = nullptr;
    controls::TImgBtn* btnClear = nullptr;
    controls::TImgBtn* btnSet = nullptr;
    controls::TImgBtn* btnChart = nullptr;
    controls::ClickLabel* labHelp = nullptr;
    controls::TImgBtn* btnCancel = nullptr;
    controls::TImgBtn* btnExit = nullptr;
    QTimer* timStart = nullptr;
    controls::ClickLabel* labExit = nullptr;
    controls::ClickLabel* labCancel = nullptr;
    controls::ClickLabel* lanAllClear = nullptr;
    controls::ClickLabel* labAllSet = nullptr;
    controls::ClickLabel* labClear = nullptr;
    controls::ClickLabel* labSet = nullptr;
    controls::ClickLabel* labChart = nullptr;
};

}  // namespace velmora::app
