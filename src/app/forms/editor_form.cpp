/*
 * Runs the stock list editor as a thin layer over rules_: a button, key or close request calls a
 * handler, the handler calls rules_, and rules_ answers through the window calls such as SetRows,
 * ShowBusy and HideScreen. The constructor builds the controls, then binds, loads and labels them;
 * AfterShaping later tells the rules to start. Chosen or dropped files go through importer_, whose
 * signal tells the rules that the list has changed. The row painter and the header share one
 * column layout, fitted again when rows, headings or zoom change.
 */
#include "app/forms/editor_form.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "app/forms/form_controls.h"
#include "app/forms/form_events.h"
#include "app/forms/help_viewer.h"
#include "app/forms/key_bindings.h"
#include "app/forms/notice.h"
#include "app/forms/save_failure_box.h"
#include "app/forms/stock_import.h"
#include "app/forms/stock_list_header.h"
#include "app/forms/stock_list_model.h"
#include "app/forms/stock_row_delegate.h"
#include "app/forms/tab_stops.h"
#include "app/shell/screen_fonts.h"
#include "app/startup/navigator.h"
#include "app/startup/program_settings.h"
#include "controls/click_label.h"
#include "controls/image_button.h"

namespace velmora::app {
namespace {

using controls::ClickLabel;
using controls::ImageButton;

// The row height at 100%, which ScaleChanged multiplies: 15 at a zoom of 1.5 is 22.5 and rounds to
// 23. At 100% the list, 193 pixels high, shows 12 whole rows (180 pixels) and part of the next.
constexpr int kRowHeight = 15;
// The list's tab stops, in dialog units.
constexpr int kTabWidth = 8;

// Yellow gothic text on black; selected rows in the usual highlight colours.
QPalette ListPalette(QPalette palette) {
    // Base is the role an item view fills its viewport with. Roles not set here stay as they were
    // in the palette passed in.
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::Text, Qt::yellow);
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

}  // namespace

// The rules get a reference to this form before any control exists, so the controls are made first
// thing in the body. CreateImportControls asks rules_ for the master list's folder, and binding,
// images and texts all reach through the control pointers, so those steps have to follow the
// creation.
EditorForm::EditorForm(WindowShell& menu, HelpViewer& help, std::filesystem::path dataDir)
    : WindowShell(QSize(575, 286)), menu_(menu), help_(help), rules_(*this, std::move(dataDir)) {
    setWindowTitle(QStringLiteral("Velmora"));
    setFont(ScreenFont(12));
    CreateControls();
    CreateImportControls();
    BindHandlers();
    BindKeyTable();
    LoadImages();
    Retranslate();
}

// The controls, model and painter are children of the form and go with it. A busy cursor still
// held in busy_ is taken back here too.
EditorForm::~EditorForm() = default;

// Order matters in places: the list's font is set before the tab stops are measured from it, and
// the row painter exists before the header that refers to it. Positions are in pixels at 100%.
void EditorForm::CreateControls() {
    // A view owns neither its model nor its delegate, so both get the form as parent.
    rows_ = new StockListModel(this);
    rowPainter_ = new StockRowDelegate(kRowHeight, this);

    stockList_ = new QListView(this);
    stockList_->setObjectName(QStringLiteral("stockList"));
    stockList_->setGeometry(16, 16, 537, 193);
    stockList_->setFrameShape(QFrame::NoFrame);
    stockList_->setFont(ListFont(15));
    stockList_->setPalette(ListPalette(stockList_->palette()));
    stockList_->setAutoFillBackground(true);
    // Shift and Ctrl extend the selection, as in a multiple-selection list box.
    stockList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    stockList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stockList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // By pixels, a row a step: at any zoom the last row scrolls wholly into view.
    stockList_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Lets the view take one row's size for all of them, which keeps a long list quick. It holds
    // as long as the painter gives the rows one height; ScaleChanged resets the view when that
    // height changes.
    stockList_->setUniformItemSizes(true);
    stockList_->setItemDelegate(rowPainter_);
    stockList_->setModel(rows_);
    // The list has the keyboard when the editor opens: arrows, Shift, Ctrl+A.
    stockList_->setFocus();
    // By the Windows definition four horizontal dialog units are one average character, so 8 units
    // are two: 16 pixels for a font that averages 8. ScaleChanged repeats this with the font of
    // the new zoom.
    rowPainter_->SetStopDistance(
        DialogUnitsToPixels(kTabWidth, AverageCharWidth(QFontMetrics(stockList_->font()))));
    // The headings in the margin above the list, which keeps its place.
    listHeader_ = new StockListHeader(*rowPainter_, this);
    listHeader_->setObjectName(QStringLiteral("stockListHeader"));
    // From 1 with a height of 15 the headings end at 16, where the list begins. Left edge and
    // width match the list's, so the columns line up.
    listHeader_->setGeometry(16, 1, 537, 15);
    listHeader_->setFont(ScreenFont(12));

    clearAllButton_ = MakeImageButton(this, "clearAllButton", {16, 216, 75, 25});
    setAllButton_ = MakeImageButton(this, "setAllButton", {96, 216, 75, 25});
    clearButton_ = MakeImageButton(this, "clearButton", {176, 216, 57, 25});
    setButton_ = MakeImageButton(this, "setButton", {248, 216, 49, 25});
    chartButton_ = MakeImageButton(this, "chartButton", {312, 216, 65, 25});

    helpMark_ = HelpMark(this, {376, 218});

    cancelButton_ = MakeImageButton(this, "cancelButton", {416, 216, 75, 25});
    exitButton_ = MakeImageButton(this, "exitButton", {488, 208, 75, 25});

    // One shot of one second. DeferStart starts it at the rules' request, and its timeout leads to
    // StartDelayElapsed.
    startTimer_ = new QTimer(this);
    startTimer_->setObjectName(QStringLiteral("startTimer"));
    startTimer_->setSingleShot(true);
    startTimer_->setInterval(1000);
}

void EditorForm::CreateImportControls() {
    // A strip below the classic controls, which keep their places.
    importButton_ = MakeImageButton(this, "importButton", {16, 254, 62, 29});
    sampleNotice_ = new QLabel(this);
    sampleNotice_->setObjectName(QStringLiteral("sampleNotice"));
    // The button ends at 78 and the notice starts at 88. Both end at 283, inside the form's height
    // of 286.
    sampleNotice_->setGeometry(88, 254, 471, 29);
    sampleNotice_->setFont(ScreenFont(11));
    sampleNotice_->setStyleSheet(QStringLiteral("color: silver; background: transparent;"));
    sampleNotice_->setWordWrap(true);
    // Imports go to the folder that holds the master list, taken from the rules so that both work
    // on the same place.
    importer_ = new StockImporter(this, rules_.MasterListFile().parent_path());
    // The rules hear of the new list first; then the notice is looked at again, as the import may
    // have made it out of date.
    Bind(importer_, &StockImporter::Imported, this, [this] {
        rules_.ListChanged();
        ShowSampleNotice();
    });
    // Without this Qt sends the form no drag or drop events.
    setAcceptDrops(true);
}

void EditorForm::ShowSampleNotice() {
    // The settings are read anew at each call rather than kept in a field, so a call after an
    // import sees what is stored by then.
    sampleNotice_->setVisible(!ProgramSettings().Imported());
}

void EditorForm::BindHandlers() {
    // Takes the signal's class from the control's own type, so one helper serves both ImageButton
    // and ClickLabel; a control passed here needs a signal named clicked. The handler pointer is
    // captured by value because the connection outlives this function.
    const auto bind = [this](auto* control, void (EditorForm::*handler)()) {
        Bind(control, &std::remove_pointer_t<decltype(control)>::clicked, this,
             [this, handler] { (this->*handler)(); });
    };
    bind(clearAllButton_, &EditorForm::ClearAllMarks);
    bind(setAllButton_, &EditorForm::SetAllMarks);
    bind(clearButton_, &EditorForm::ClearSelectedMarks);
    bind(setButton_, &EditorForm::SetSelectedMarks);
    bind(chartButton_, &EditorForm::OpenSelectedChart);
    bind(cancelButton_, &EditorForm::Cancel);
    bind(exitButton_, &EditorForm::SaveAndExit);
    bind(helpMark_, &EditorForm::ShowHelp);
    bind(importButton_, &EditorForm::Import);
    // Bound apart from the others, as its signal is timeout. Qt gives that signal a private
    // argument, which Bind leaves out for a handler that takes none.
    Bind(startTimer_, &QTimer::timeout, this, [this] { StartDelayElapsed(); });
}

void EditorForm::BindKeyTable() {
    // The list keeps its own keys: arrows, Shift and Ctrl to select, Ctrl+A.
    BindKeys(this, {
                       {QKeySequence(Qt::Key_O), [this] { SetSelectedMarks(); }},
                       {QKeySequence(Qt::Key_Delete), [this] { ClearSelectedMarks(); }},
                       {QKeySequence(Qt::Key_Minus), [this] { ClearSelectedMarks(); }},
                       {QKeySequence(Qt::Key_Return), [this] { OpenSelectedChart(); }},
                       {QKeySequence(Qt::Key_Enter), [this] { OpenSelectedChart(); }},
                       {QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveAndExit(); }},
                       {QKeySequence(Qt::Key_Escape), [this] { Cancel(); }},
                       {QKeySequence(Qt::Key_F1), [this] { ShowHelp(); }},
                       {QKeySequence(Qt::Key_I), [this] { Import(); }},
                   });
}

// Looks up each text at the time of the call, so it has to run again after a change of language.
// Key names such as Ctrl+S and F1 are passed untranslated.
void EditorForm::Retranslate() {
    listHeader_->SetHeadings(
        {tr("Mark"), tr("No."), tr("Code"), tr("Name"), tr("Sector"), tr("Market")});
    rowPainter_->SetNoNameText(tr("(no name)"));
    // Comes after the headings and the no-name text, because both can alter the widths the columns
    // need.
    FitColumns();
    DescribeControl(stockList_, tr("Stock list"),
                    tr("Every stock with its mark; O out of the questions, - in them"), QString());
    DescribeControl(clearAllButton_, tr("Clear all"), tr("Clears the mark of every stock"),
                    QString());
    DescribeControl(setAllButton_, tr("Set all"), tr("Sets the mark of every stock"), QString());
    DescribeControl(clearButton_, tr("Clear"), tr("Clears the mark of the selected stocks"),
                    tr("Delete or -"));
    DescribeControl(setButton_, tr("Set"), tr("Sets the mark of the selected stocks"),
                    QStringLiteral("O"));
    DescribeControl(chartButton_, tr("Chart"), tr("Opens the chart of the first selected stock"),
                    tr("Return"));
    DescribeControl(helpMark_, tr("Help"), tr("Opens the help page"), QStringLiteral("F1"));
    DescribeControl(cancelButton_, tr("Cancel"), tr("Leaves without saving"), tr("Esc"));
    DescribeControl(exitButton_, tr("Exit"), tr("Saves and leaves"), QStringLiteral("Ctrl+S"));
    DescribeControl(importButton_, tr("Import"),
                    tr("Adds or updates stocks from price files, folders or archives; you can "
                       "also drop them here"),
                    QStringLiteral("I"));
    sampleNotice_->setText(
        tr("The bundled market is real: US stocks and ETFs, 1962–2017. Import (I) or drop price "
           "files to add your own."));
    ShowSampleNotice();
}

void EditorForm::LoadImages() {
    SetScreenButtonImages(clearAllButton_, QStringLiteral("ALLCLEAR"));
    SetScreenButtonImages(setAllButton_, QStringLiteral("ALLSET"));
    SetScreenButtonImages(clearButton_, QStringLiteral("CLEAR"));
    SetScreenButtonImages(setButton_, QStringLiteral("SET"));
    SetScreenButtonImages(chartButton_, QStringLiteral("CHART"));
    SetScreenButtonImages(cancelButton_, QStringLiteral("CANCEL"));
    SetScreenButtonImages(exitButton_, QStringLiteral("EXIT"));
    SetScreenButtonImages(importButton_, QStringLiteral("IMPORT"));
    // Marks the window as due for shaping. AfterShaping, which starts the rules, follows once that
    // is done.
    SetNeedsShaping(true);
}

// Not reached through Bind, so it guards the rules' start itself. An error there is shown and
// ended inside RunHandler, and the notice is still brought up to date.
void EditorForm::AfterShaping() {
    // The shell has just shaped the window; the rules follow with their own
    // start-up: rows emptied, start timer on.
    RunHandler([this] { rules_.Activated(); });
    ShowSampleNotice();
}

// Row height, tab stops, scroll step and columns all derive from the zoom or the scaled font, so
// they change together. The height and the step use the same rounding; if they differed, scrolling
// by steps would drift off the row edges.
void EditorForm::ScaleChanged(double scale) {
    rowPainter_->SetRowHeight(static_cast<int>(std::lround(kRowHeight * scale)));
    rowPainter_->SetStopDistance(
        DialogUnitsToPixels(kTabWidth, AverageCharWidth(QFontMetrics(stockList_->font()))));
    stockList_->verticalScrollBar()->setSingleStep(
        static_cast<int>(std::lround(kRowHeight * scale)));
    FitColumns();
    // Makes the view drop the row size it has kept and lay the rows out anew. A reset also clears
    // the selection.
    stockList_->reset();
}

void EditorForm::FitColumns() {
    // Room for the scroll bar, which comes and goes with the rows.
    const int width =
        stockList_->width() - stockList_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    rowPainter_->FitColumns(*rows_, listHeader_->Headings(), QFontMetrics(stockList_->font()),
                            width);
    // Both are repainted because both draw by the painter's columns. The rows are drawn on the
    // viewport, so the update goes there and not to the list's frame.
    listHeader_->update();
    stockList_->viewport()->update();
}

void EditorForm::StartDelayElapsed() {
    // The timer has already ended when it calls this itself. The stop is for a direct call made
    // earlier, which would otherwise be followed by a second start when the second runs out.
    startTimer_->stop();
    rules_.StartDelayElapsed();
}

// This and the commands after it, up to SaveAndExit, pass straight to the rules and keep no state
// here. None passes a row: the rules can ask SelectedRows for the selection, and they send back
// changed rows through SetRows.
void EditorForm::ClearAllMarks() {
    rules_.ClearAllMarks();
}

void EditorForm::SetAllMarks() {
    rules_.SetAllMarks();
}

void EditorForm::ClearSelectedMarks() {
    rules_.ClearSelectedMarks();
}

void EditorForm::SetSelectedMarks() {
    rules_.SetSelectedMarks();
}

void EditorForm::OpenSelectedChart() {
    rules_.OpenSelectedChart();
}

void EditorForm::Cancel() {
    rules_.Cancel();
}

void EditorForm::SaveAndExit() {
    rules_.SaveAndExit();
}

void EditorForm::ShowHelp() {
    help_.ShowContents(this);
}

void EditorForm::Import() {
    importer_->ChooseAndImport(importButton_);
}

void EditorForm::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers a drop only where the drag was accepted. A drag that yields no paths, such as
    // plain text, is left unaccepted.
    if (!DroppedPaths(event->mimeData()).empty()) {
        event->acceptProposedAction();
    }
}

void EditorForm::dropEvent(QDropEvent* event) {
    // Taken out as a copy now, since the event and its data are gone when the delayed import runs.
    const std::vector<std::filesystem::path> paths = DroppedPaths(event->mimeData());
    if (paths.empty()) {
        return;
    }
    // The import below runs from a timer and not through Bind, hence its own RunHandler. With the
    // form as context, Qt drops the call if the form is destroyed first.
    event->acceptProposedAction();
    // After the drop returns, so the program the files came from is not kept waiting.
    QTimer::singleShot(0, this, [this, paths] { RunHandler([&] { importer_->Import(paths); }); });
}

void EditorForm::DeferStart() {
    // Starting a timer that still runs begins its second again, so repeated requests end in one
    // timeout.
    startTimer_->start();
}

void EditorForm::SetRows(std::span<const std::string> rows) {
    // The columns depend on the rows, so they are fitted after the model has taken them, and left
    // alone when it returns false.
    if (rows_->SetRows(rows)) {
        FitColumns();
    }
}

std::vector<int> EditorForm::SelectedRows() const {
    std::vector<int> selected;
    for (const QModelIndex& index : stockList_->selectionModel()->selectedRows()) {
        selected.push_back(index.row());
    }
    // Qt gives no promise about the order of selected rows. Sorted, the first is the topmost: a
    // click on row 7 and then Ctrl+click on row 2 may come as 7, 2 and leaves here as 2, 7. With
    // nothing selected the list is empty.
    std::sort(selected.begin(), selected.end());
    return selected;
}

void EditorForm::ShowBusy(bool busy) {
    // Calls are not counted: a second true keeps the cursor already held, and one false ends it
    // however many went before. A false with none held does nothing.
    if (busy && !busy_) {
        busy_.emplace();
    } else if (!busy) {
        busy_.reset();
    }
}

void EditorForm::ShowMenu() {
    // A form made on its own, without the program's screens, has only its menu.
    if (navigator_ != nullptr) {
        navigator_->ShowReturnOf(ScreenId::Editor);
    } else {
        menu_.show();
    }
}

void EditorForm::OpenChartView(int row) {
    // Without a navigator there is no chart view to go to, and the request is dropped.
    if (navigator_ != nullptr) {
        navigator_->Open(ScreenId::Editor, ScreenId::ChartView, row);
    }
}

void EditorForm::HideScreen() {
    hide();
}

screens::SaveChoice EditorForm::AskSaveChanges() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Velmora"),
                    tr("The marks have been changed. Save them?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("saveChangesBox"));
    box.setDefaultButton(QMessageBox::Save);
    // Qt's own button texts are not translated here.
    box.button(QMessageBox::Save)->setText(tr("Save"));
    box.button(QMessageBox::Discard)->setText(tr("Don't save"));
    box.button(QMessageBox::Cancel)->setText(tr("Cancel"));
    // Cancel, Esc and closing the box all end in Stay, so dismissing the question neither saves
    // nor drops the marks. Return takes the default, Save.
    switch (box.exec()) {
        case QMessageBox::Save:
            return screens::SaveChoice::Save;
        case QMessageBox::Discard:
            return screens::SaveChoice::Discard;
        default:
            return screens::SaveChoice::Stay;
    }
}

void EditorForm::closeEvent(QCloseEvent* event) {
    // The rules hide the editor themselves when it is to go.
    event->ignore();
    RunHandler([this] { rules_.CloseRequested(); });
}

master::SaveFailureChoice EditorForm::AskAfterFailedSave(const std::string& message) {
    // The namespace is needed: inside the class the plain name finds this method and not the free
    // function.
    return app::AskAfterFailedSave(this, message);
}

void EditorForm::ShowMessage(const std::string& message) {
    ShowMessageBox(this, message);
}

}  // namespace velmora::app
