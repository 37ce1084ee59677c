#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "app/forms/busy_cursor.h"
#include "app/shell/window_shell.h"
#include "screens/editor_screen.h"
#include "screens/editor_window.h"

class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QListView;
class QTimer;

namespace velmora::controls {
class ClickLabel;
class ImageButton;
}  // namespace velmora::controls

namespace velmora::app {

class Navigator;
class HelpViewer;
class StockImporter;
class StockListModel;
class StockListHeader;
class StockRowDelegate;

// The stock list editor: every line of the master list as a row, the commands
// that set ("O") or clear ("-") the marks of all or of the selected rows, the
// chart view of the first selected row, and Exit (save) or Cancel (drop). Its
// rules live in screens::EditorScreen; the form shows what they tell it.
// Import, and files dropped on it, bring in stocks of the player's own.
class EditorForm : public WindowShell, public screens::EditorWindow {
    Q_OBJECT

  public:
    // Creates the editor hidden. menu is shown when the editor is left; the
    // master list is read from and written to dataDir.
    EditorForm(WindowShell& menu, HelpViewer& help, std::filesystem::path dataDir);
    ~EditorForm() override;

    // Where Chart opens the chart view of a row.
    void SetNavigator(Navigator& navigator) { navigator_ = &navigator; }

    // Marks of this session are not saved.
    void KeepNothing() { rules_.KeepNothing(); }

    // The handlers, bound to the controls of the same names.
    void StartDelayElapsed();
    void ClearAllMarks();
    void SetAllMarks();
    void ClearSelectedMarks();
    void SetSelectedMarks();
    void OpenSelectedChart();
    void Cancel();
    void SaveAndExit();
    void ShowHelp();
    void Import();

    StockImporter& Importer() { return *importer_; }

    // EditorWindow: what the rules ask of the form.
    void DeferStart() override;
    void SetRows(std::span<const std::string> rows) override;
    std::vector<int> SelectedRows() const override;
    void ShowBusy(bool busy) override;
    void ShowMenu() override;
    void OpenChartView(int row) override;
    void HideScreen() override;
    screens::SaveChoice AskSaveChanges() override;
    master::SaveFailureChoice AskAfterFailedSave(const std::string& message) override;
    void ShowMessage(const std::string& message) override;

  protected:
    void Retranslate() override;
    void AfterShaping() override;
    // Rows and tab stops follow the list's scaled font.
    void ScaleChanged(double scale) override;
    // A close from the window system; the rules decide what it means.
    void closeEvent(QCloseEvent* event) override;
    // Files, folders and archives dropped on the editor are imported.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void CreateControls();
    void BindHandlers();
    void BindKeyTable();
    void LoadImages();
    void CreateImportControls();
    // The columns laid out again for the rows, the headings and the zoom.
    void FitColumns();
    // Until the player's first import, a line says the sample is mostly simulated.
    void ShowSampleNotice();

    WindowShell& menu_;
    HelpViewer& help_;
    Navigator* navigator_ = nullptr;
    screens::EditorScreen rules_;
    std::optional<BusyCursor> busy_;

    StockListModel* rows_ = nullptr;          // owned by the form
    StockRowDelegate* rowPainter_ = nullptr;  // owned by the form

    // Controls; owned by the form as their parent.
    QListView* stockList_ = nullptr;
    StockListHeader* listHeader_ = nullptr;
    controls::ImageButton* clearAllButton_ = nullptr;
    controls::ImageButton* setAllButton_ = nullptr;
    controls::ImageButton* clearButton_ = nullptr;
    controls::ImageButton* setButton_ = nullptr;
    controls::ImageButton* chartButton_ = nullptr;
    controls::ClickLabel* helpMark_ = nullptr;
    controls::ImageButton* cancelButton_ = nullptr;
    controls::ImageButton* exitButton_ = nullptr;
    QTimer* startTimer_ = nullptr;
    controls::ImageButton* importButton_ = nullptr;
    QLabel* sampleNotice_ = nullptr;
    StockImporter* importer_ = nullptr;
};

}  // namespace velmora::app
