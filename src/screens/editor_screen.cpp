/*
 * Runs the stock list editor on three pieces of state: the master list in memory, the row texts
 * the window shows, and the marks still to be saved. Activated empties the rows and defers the
 * slow part; StartDelayElapsed then loads the file and fills them. Every mark command goes through
 * RewriteRow, which updates all three. The file is written only on leaving, from the recorded
 * marks and not from the list in memory.
 */
#include "screens/editor_screen.h"

#include "platform/busy_scope.h"
#include "platform/comma_fields.h"
#include "platform/errors.h"
#include "platform/program_paths.h"

namespace velmora::screens {

using master::kFieldCode;
using master::kFieldMarketName;
using master::kFieldName;
using master::kFieldSector;
using master::kMarkOpen;
using master::kMarkWon;
using master::MergeMarks;
using master::RewriteMark;
using master::SaveMarksOnLeaving;
namespace {

using BusyScope = platform::BusyScope<EditorWindow>;

// Hands the rows to the window when it goes out of scope, so the list shows
// what was done also when the work stopped half-way.
class PublishRows {
  public:
    // Both references must outlive this object. The rows are read at destruction, so changes made
    // after construction are the ones shown.
    PublishRows(EditorWindow& window, const std::vector<std::string>& rows)
        : window_(window), rows_(rows) {}
    PublishRows(const PublishRows&) = delete;
    PublishRows& operator=(const PublishRows&) = delete;
    // Runs during stack unwinding too, so SetRows must not let an exception out: a destructor that
    // throws ends the program.
    ~PublishRows() { window_.SetRows(rows_); }

  private:
    EditorWindow& window_;
    const std::vector<std::string>& rows_;
};

}  // namespace

std::string RowText(std::string_view line) {
    std::vector<std::string_view> fields;
    platform::SplitCommaFieldViews(line, fields);
    std::string row;
    // The fields used are never longer than the line, and the row adds 1 + 1 + 4 + 2 = 8 TABs, so
    // one allocation is enough.
    row.reserve(line.size() + 8);
    row.append(platform::FieldAt(fields, 0)).append("\t");
    row.append(platform::FieldAt(fields, kFieldCode)).append("\t");
    row.append(platform::FieldAt(fields, kFieldName)).append("\t\t\t\t");
    row.append(platform::FieldAt(fields, kFieldSector)).append("\t\t");
    row.append(platform::FieldAt(fields, kFieldMarketName));
    return row;
}

EditorScreen::EditorScreen(EditorWindow& window, std::filesystem::path dataDir)
    : window_(window), dataDir_(std::move(dataDir)) {}

std::filesystem::path EditorScreen::MasterListFile() const {
    return platform::MasterListPath(dataDir_);
}

void EditorScreen::Activated() {
    rows_.clear();
    window_.SetRows(rows_);
    marks_.Clear();
    window_.DeferStart();
}

void EditorScreen::StartDelayElapsed() {
    BusyScope busy(window_);
    masterList_.Load(MasterListFile());
    marks_.Clear();
    // Created after the load, so a file that cannot be read leaves the window's rows alone.
    // Declared after busy, so the rows are handed over before the busy scope ends.
    PublishRows publish(window_, rows_);
    FillRows();
}

void EditorScreen::FillRows() {
    rows_.clear();
    rows_.reserve(static_cast<std::size_t>(masterList_.Count()));
    for (int i = 0; i < masterList_.Count(); ++i) {
        platform::WithErrorContext({.file = MasterListFile().string(), .line = i + 1},
                                   [&] { rows_.push_back(RowText(masterList_.Line(i))); });
    }
}

void EditorScreen::ListChanged() {
    BusyScope busy(window_);
    // Loaded into a local list first: if reading fails, the list and rows in use are unchanged.
    // marks_ is not cleared, because its marks still have to be saved.
    MasterList fresh;
    fresh.Load(MasterListFile());
    masterList_ = MasterList(MergeMarks(fresh.Lines(), marks_).lines);
    PublishRows publish(window_, rows_);
    FillRows();
}

void EditorScreen::RewriteRow(int row, char mark) {
    masterList_.WriteMark(row, mark);
    // Without recording, the mark still changes in the list and on screen, but SaveAndExit gets
    // nothing to write.
    if (keepsMarks_) {
        marks_.Record(row, masterList_.Line(row), mark);
    }
    // rows_ is shorter than the master list when FillRows stopped at a bad line, so a row valid in
    // the list may have no text here.
    if (row >= static_cast<int>(rows_.size())) {
        throw platform::IndexError("The list has no row " + std::to_string(row),
                                   {.file = MasterListFile().string(), .line = row + 1});
    }
    std::string& text = rows_[static_cast<std::size_t>(row)];
    text = RewriteMark(text, mark);
}

void EditorScreen::RewriteAllMarks(char mark) {
    BusyScope busy(window_);
    PublishRows publish(window_, rows_);
    for (int row = 0; row < masterList_.Count(); ++row) {
        RewriteRow(row, mark);
    }
}

void EditorScreen::RewriteMarks(const std::vector<int>& rows, char mark) {
    BusyScope busy(window_);
    // Returning before PublishRows exists spares the window a full replacement of its rows when
    // nothing is selected.
    if (rows.empty()) {
        return;
    }
    PublishRows publish(window_, rows_);
    for (const int row : rows) {
        RewriteRow(row, mark);
    }
}

void EditorScreen::ClearAllMarks() {
    RewriteAllMarks(kMarkOpen);
}

void EditorScreen::SetAllMarks() {
    RewriteAllMarks(kMarkWon);
}

void EditorScreen::ClearSelectedMarks() {
    RewriteMarks(window_.SelectedRows(), kMarkOpen);
}

void EditorScreen::SetSelectedMarks() {
    RewriteMarks(window_.SelectedRows(), kMarkWon);
}

void EditorScreen::OpenSelectedChart() {
    const std::vector<int> selected = window_.SelectedRows();
    if (selected.empty()) {
        return;
    }
    // Selected rows come lowest first, so with rows 3 and 7 selected the chart of row 3 opens.
    window_.OpenChartView(selected.front());
}

void EditorScreen::Cancel() {
    marks_.Clear();
    window_.ShowMenu();
    window_.HideScreen();
}

void EditorScreen::SaveAndExit() {
    const bool leave = SaveMarksOnLeaving(
        dataDir_, marks_,
        [this](const std::string& message) { return window_.AskAfterFailedSave(message); },
        [this](const std::string& message) { window_.ShowMessage(message); });
    // The player chose to stay after a failed save: the editor remains open.
    if (!leave) {
        return;
    }
    window_.ShowMenu();
    window_.HideScreen();
}

void EditorScreen::CloseRequested() {
    // Marks that are not being kept never enter marks_, so a read-only data folder closes without
    // the question.
    if (marks_.Empty()) {
        Cancel();
        return;
    }
    switch (window_.AskSaveChanges()) {
        case SaveChoice::Save:
            SaveAndExit();
            return;
        case SaveChoice::Discard:
            Cancel();
            return;
        case SaveChoice::Stay:
            return;
    }
}

}  // namespace velmora::screens
