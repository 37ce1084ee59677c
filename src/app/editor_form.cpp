/*
 * Joins the stock list editor's widgets to its rules object, which decides what each command does
 * while the form carries it out. Command clicks, the start timer and window closes go in through
 * rules_; the answers come back through the EditorWindow overrides, which fill the list, report
 * the selection, ask about saving and switch screens. The constructor builds the controls, binds
 * them, then sets the images and requests shaping. Once the window is shaped, AfterShaping starts
 * the rules, and the start timer later hands control back to them for the next step.
 */
#include "app/editor_form.h"

#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QListView>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <type_traits>

#include "app/chart_view_port.h"
#include "app/form_controls.h"
#include "app/help_viewer.h"
#include "app/notice.h"
#include "app/screen_fonts.h"
#include "app/stock_list_model.h"
#include "app/tab_stops.h"
#include "app/tabbed_row_delegate.h"
#include "controls/click_label.h"
#include "controls/img_btn.h"

namespace velmora::app {
namespace {

using controls::ClickLabel;
using controls::TImgBtn;

constexpr int kRowHeight = 15;
// The list's tab stops, in dialog units.
constexpr int kTabWidth = 8;

// A stem names two pictures: SET gives CSET at rest and HSET both under the pointer and while
// pressed.
void SetImages(TImgBtn* button, const QString& stem) {
    button->SetImgCool(QStringLiteral("C") + stem);
    button->SetImgHot(QStringLiteral("H") + stem);
    button->SetImgClick(QStringLiteral("H") + stem);
}

// Yellow gothic text on black; selected rows in the usual highlight colours.
QPalette ListPalette(QPalette palette) {
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::Text, Qt::yellow);
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

}  // namespace

// The rules get the form while its controls are still null pointers, so they can use the list and
// timer only after CreateControls has run. Binding comes next because connect needs the finished
// controls.
TEditFrm::TEditFrm(RoundedScreen& menu, HelpViewer& help, std::filesystem::path dataDir)
    : RoundedScreen(QSize(575, 252)), menu_(menu), help_(help), rules_(*this, std::move(dataDir)) {
    setWindowTitle(QStringLiteral("Velmora"));
    setFont(ScreenFont(12));
    CreateControls();
    BindHandlers();
    FormCreate();
}

TEditFrm::~TEditFrm() = default;

void TEditFrm::CreateControls() {
    rows_ = new StockListModel(this);
    rowPainter_ = new TabbedRowDelegate(kRowHeight, this);

    lbMMst = new QListView(this);
    lbMMst->setObjectName(QStringLiteral("lbMMst"));
    lbMMst->setGeometry(16, 16, 537, 193);
    lbMMst->setFrameShape(QFrame::NoFrame);
    lbMMst->setFont(ListFont(15));
    lbMMst->setPalette(ListPalette(lbMMst->palette()));
    lbMMst->setAutoFillBackground(true);
    // Shift and Ctrl extend the selection, as in a multiple-selection list box.
    lbMMst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbMMst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lbMMst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the view measure one row and reuse the result, which holds only while the delegate
    // gives all rows the same height.
    lbMMst->setUniformItemSizes(true);
    lbMMst->setItemDelegate(rowPainter_);
    // Setting the model also gives the view its selection model, which SelectedRows reads.
    lbMMst->setModel(rows_);
    // The stops are measured with the list's own font, so the font must be set before this line.
    rowPainter_->SetStopDistance(
        DialogUnitsToPixels(kTabWidth, AverageCharWidth(QFontMetrics(lbMMst->font()))));

    btnAllClear = ImageButton(this, "btnAllClear", {16, 216, 75, 25});
    btnAllSet = ImageButton(this, "btnAllSet", {96, 216, 75, 25});
    btnClear = ImageButton(this, "btnClear", {176, 216, 57, 25});
    btnSet = ImageButton(this, "btnSet", {248, 216, 49, 25});
    btnChart = ImageButton(this, "btnChart", {312, 216, 65, 25});

    labHelp = HelpMark(this, {376, 218});

    btnCancel = ImageButton(this, "btnCancel", {416, 216, 75, 25});
    btnExit = ImageButton(this, "btnExit", {488, 208, 75, 25});

    timStart = new QTimer(this);
    timStart->setObjectName(QStringLiteral("timStart"));
    timStart->setSingleShot(true);
    timStart->setInterval(1000);

    // These labels sit at y 256, below the form's height of 252, and share their handlers with the
    // image buttons.
    labExit = HiddenLabel(this, "labExit", QStringLiteral("Exit"), {16, 256, 28, 17});
    labCancel = HiddenLabel(this, "labCancel", QStringLiteral("Cancel"), {64, 256, 45, 17});
    lanAllClear = HiddenLabel(this, "lanAllClear", QStringLiteral("AllClear"), {136, 256, 56, 17});
    labAllSet = HiddenLabel(this, "labAllSet", QStringLiteral("AllSet"), {216, 256, 42, 17});
    labClear = HiddenLabel(this, "labClear", QStringLiteral("Clear"), {280, 256, 35, 17});
    labSet = HiddenLabel(this, "labSet", QStringLiteral("Set"), {336, 256, 23, 17});
    labChart = HiddenLabel(this, "labChart", QStringLiteral("Chart"), {376, 256, 36, 17});
}

void TEditFrm::BindHandlers() {
    const auto bind = [this](auto* control, void (TEditFrm::*handler)()) {
        connect(control, &std::remove_pointer_t<decltype(control)>::OnClick, this, handler);
    };
    bind(btnAllClear, &TEditFrm::lanAllClearClick);
    bind(lanAllClear, &TEditFrm::lanAllClearClick);
    bind(btnAllSet, &TEditFrm::labAllSetClick);
    bind(labAllSet, &TEditFrm::labAllSetClick);
    bind(btnClear, &TEditFrm::labClearClick);
    bind(labClear, &TEditFrm::labClearClick);
    bind(btnSet, &TEditFrm::labSetClick);
    bind(labSet, &TEditFrm::labSetClick);
    bind(btnChart, &TEditFrm::labChartClick);
    bind(labChart, &TEditFrm::labChartClick);
    bind(btnCancel, &TEditFrm::labCancelClick);
    bind(labCancel, &TEditFrm::labCancelClick);
    bind(btnExit, &TEditFrm::labExitClick);
    bind(labExit, &TEditFrm::labExitClick);
    bind(labHelp, &TEditFrm::labHelpClick);
    connect(timStart, &QTimer::timeout, this, &TEditFrm::timStartTimer);
}

void TEditFrm::FormCreate() {
    SetImages(btnAllClear, QStringLiteral("ALLCLEAR"));
    SetImages(btnAllSet, QStringLiteral("ALLSET"));
    SetImages(btnClear, QStringLiteral("CLEAR"));
    SetImages(btnSet, QStringLiteral("SET"));
    SetImages(btnChart, QStringLiteral("CHART"));
    SetImages(btnCancel, QStringLiteral("CANCEL"));
    SetImages(btnExit, QStringLiteral("EXIT"));
    SetNeedsShaping(true);
}

void TEditFrm::AfterShaping() {
    // The shell has just shaped the window; the rules follow with their own
    // start-up: rows emptied, start timer on.
    rules_.NeedsShaping = true;
    rules_.FormActivate();
}

void TEditFrm::timStartTimer() {
    // The timer is single-shot and has already stopped on a timeout; stopping it here matters when
    // the handler is called directly with a timeout still pending, which would otherwise run the
    // step twice.
    timStart->stop();
    rules_.timStartTimer();
}

void TEditFrm::lanAllClearClick() {
    rules_.lanAllClearClick();
}

void TEditFrm::labAllSetClick() {
    rules_.labAllSetClick();
}

void TEditFrm::labClearClick() {
    rules_.labClearClick();
}

void TEditFrm::labSetClick() {
    rules_.labSetClick();
}

void TEditFrm::labChartClick() {
    rules_.labChartClick();
}

void TEditFrm::labCancelClick() {
    rules_.labCancelClick();
}

void TEditFrm::labExitClick() {
    rules_.labExitClick();
}

void TEditFrm::labHelpClick() {
    help_.ShowContents(this);
}

void TEditFrm::ShapeWindow() {
    // Nothing left to do: the shell shapes the window before AfterShaping.
}

void TEditFrm::StartTimer() {
    // A call while the timer runs starts the full 1000 ms again, so one timeout follows, not two.
    timStart->start();
}

void TEditFrm::SetRows(std::span<const std::string> rows) {
    rows_->SetRows(rows);
}

std::vector<int> TEditFrm::SelectedRows() const {
    std::vector<int> selected;
    for (const QModelIndex& index : lbMMst->selectionModel()->selectedRows()) {
        selected.push_back(index.row());
    }
    // The selection model promises no row order. With row 7 clicked first and row 2 added, the
    // rules still get 2, 7; without a selection they get an empty list.
    std::sort(selected.begin(), selected.end());
    return selected;
}

// Calls are not counted: true, true, false makes one busy cursor and removes it at the first
// false. A false without a cursor does nothing.
void TEditFrm::SetBusyCursor(bool busy) {
    if (busy && !busy_) {
        busy_.emplace();
    } else if (!busy) {
        busy_.reset();
    }
}

void TEditFrm::ShowMenu() {
    menu_.show();
}

// Without a chart view the editor stays open behind a notice. Otherwise the chart is prepared
// before its screen is shown, and the editor hides last so that a screen is on display throughout.
void TEditFrm::OpenChartView(int row) {
    if (chartView_ == nullptr) {
        ShowNotice(this, QStringLiteral("The chart view is not part of this build yet."));
        return;
    }
    chartView_->PrepareChartView(row);
    chartView_->Screen().show();
    hide();
}

void TEditFrm::HideScreen() {
    hide();
}

// Blocks until the box is answered. Escape or closing the box counts as Cancel, so it lands in the
// default branch and the user stays in the editor with nothing decided.
master::SaveChoice TEditFrm::AskSaveChanges() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Velmora"),
                    QStringLiteral("The marks have been changed. Save them?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("saveChangesBox"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Save:
            return master::SaveChoice::Save;
        case QMessageBox::Discard:
            return master::SaveChoice::Discard;
        default:
            return master::SaveChoice::Stay;
    }
}

void TEditFrm::closeEvent(QCloseEvent* event) {
    // The rules hide the editor themselves when it is to go.
    event->ignore();
    // Runs after the event is refused, so when the user chooses to stay the window simply remains.
    rules_.CloseRequested();
}

}  // namespace velmora::app
