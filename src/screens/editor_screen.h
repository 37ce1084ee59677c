#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "master/mark_changes.h"
#include "master/master_list.h"
#include "master/stock_line.h"
#include "screens/editor_window.h"

namespace velmora::screens {

using master::MarkChanges;
using master::MasterList;

// The editor's row for a master line: fields 0, 1, 2, 5 and 7 joined by TABs
// as 0 TAB 1 TAB 2 TAB TAB TAB TAB 5 TAB TAB 7. IndexError when the line
// has fewer than eight fields.
std::string RowText(std::string_view line);

// The rules and state of the stock list editor, with no widgets: the Qt form
// forwards its events here and shows the rows it is given.
//
//   EditorScreen editor(window, dataDir);
//   editor.Activated();          // shown by the menu: rows emptied, start deferred
//   editor.StartDelayElapsed();  // rows filled from the file
//   editor.SetSelectedMarks();    // selected rows marked "O"
//   editor.SaveAndExit();   // saved, back to the menu
class EditorScreen {
  public:
    EditorScreen(EditorWindow& window, std::filesystem::path dataDir);

    void Activated();
    void StartDelayElapsed();
    void ClearAllMarks();
    void SetAllMarks();
    void ClearSelectedMarks();
    void SetSelectedMarks();
    void OpenSelectedChart();
    void Cancel();
    void SaveAndExit();
    // The window system asks to close the editor.
    void CloseRequested();
    // The list file was changed by an import: the rows are read again, and
    // marks set here and not saved yet stay on their stocks.
    void ListChanged();

    const MasterList& masterList() const { return masterList_; }
    const MarkChanges& marks() const { return marks_; }
    // Marks change on screen but are never saved: a data folder played read-only.
    void KeepNothing() { keepsMarks_ = false; }
    // The list rows, one per line of the master list as far as filling got.
    const std::vector<std::string>& rows() const { return rows_; }

    std::filesystem::path MasterListFile() const;

  private:
    // One row per line of the list, as far as the lines can be shown.
    void FillRows();
    // Rewrites the mark of the given rows, or of every row.
    void RewriteMarks(const std::vector<int>& rows, char mark);
    void RewriteAllMarks(char mark);
    void RewriteRow(int row, char mark);

    EditorWindow& window_;
    std::filesystem::path dataDir_;
    MasterList masterList_;
    std::vector<std::string> rows_;
    // The marks set since the list was read; a save writes only these into
    // the file as it is then.
    MarkChanges marks_;
    bool keepsMarks_ = true;
};

}  // namespace velmora::screens
