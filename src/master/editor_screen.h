#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "master/editor_window.h"
#include "master/master_list.h"

namespace velmora::master {

// The editor's row for a master line: fields 0, 1, 2, 5 and 7 joined by TABs
// as 0 TAB 1 TAB 2 TAB TAB TAB TAB 5 TAB TAB 7. ListIndexError when the line
// has fewer than eight fields.
std::string RowText(std::string_view line);

// The rules and state of the stock list editor, with no widgets: the Qt form
// forwards its events here and shows the rows it is given.
//
//   EditorScreen editor(window, dataDir);
//   editor.FormActivate();   // opened from the menu: rows emptied, timer on
//   editor.timStartTimer();  // rows filled from the file
//   editor.labSetClick();    // selected rows marked "O"
//   editor.labExitClick();   // saved, back to the menu
class EditorScreen {
  public:
    EditorScreen(EditorWindow& window, std::filesystem::path dataDir);

    // Set by the menu before it shows the editor.
    bool NeedsShaping = true;

    void FormActivate();
    void timStartTimer();
    void lanAllClearClick();
    void labAllSetClick();
    void labClearClick();
    void labSetClick();
    void labChartClick();
    void labCancelClick();
    void labExitClick();
    // The window system asks to close the editor.
    void CloseRequested();

    master::MasterList MasterList;
    // The list box rows, one per line of MasterList as far as filling got.
    std::vector<std::string> Rows;

    std::filesystem::path MasterListFile() const;

  private:
    // Rewrites the mark of the given rows, or of every row.
    void RewriteMarks(const std::vector<int>& rows, char mark);
    void RewriteAllMarks(char mark);
    void RewriteRow(int row, char mark);

    EditorWindow& window_;
    std::filesystem::path dataDir_;
    // Whether MasterList was read in this opening; Exit saves only then.
    bool listLoaded_ = false;
    // Whether marks changed since the list was read.
    bool changed_ = false;
};

}  // namespace velmora::master
