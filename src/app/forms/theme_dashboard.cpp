/*
 * Shows how well the player reads each chart theme, as one overall line and two tables for a
 * chosen period. The constructor builds the controls without words or figures, and Retranslate
 * gives them their words. Reload fetches the period's answers from the history, has them scored,
 * splits the scored themes in two and fills both tables. It runs when the panel is shown, when
 * another period is picked and when the language changes while the panel is visible, so nothing is
 * read for a hidden panel.
 */
#include "app/forms/theme_dashboard.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/shell/screen_fonts.h"
#include "history/history_database.h"
#include "history/theme_scores.h"
#include "platform/errors.h"
#include "trainer/themes.h"

namespace velmora::app {
namespace {

// The order is shared: Retranslate words these entries by index and the constructor preselects
// index 1, so a new period has to be added there too.
constexpr int kPeriodDays[] = {7, 30, 90, 0};  // 0: all

QString Signed(double value) {
    return (value > 0 ? QStringLiteral("+") : QString()) + QString::number(value, 'f', 2);
}

QLabel* Text(QWidget* parent, const char* name, int pixels) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(ScreenFont(pixels));
    label->setWordWrap(true);
    return label;
}

// The four columns have to match the headings set in Retranslate and the cells built in Fill. The
// table starts without rows.
QTableWidget* Table(QWidget* parent, const char* name) {
    auto* table = new QTableWidget(0, 4, parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // Figures to read, not cells to step through: Tab passes them by.
    table->setFocusPolicy(Qt::NoFocus);
    table->verticalHeader()->hide();
    // The figures take the width their headings need, zoomed or not; the
    // themes' names the rest.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call for all columns, which would otherwise set the name column back to
    // its contents' width.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    return table;
}

}  // namespace

ThemeDashboard::ThemeDashboard(QWidget* parent, std::filesystem::path dataDir)
    : QWidget(parent), dataDir_(std::move(dataDir)) {
    setObjectName(QStringLiteral("themeDashboard"));
    // The screen's dark ground under the tab, not the tab's light one.
    setAttribute(Qt::WA_StyledBackground);
    // The panel's own rule goes by the object name set above, so renaming the panel would lose its
    // background.
    setStyleSheet(QStringLiteral(
        "QWidget#themeDashboard { background: #10202a; } "
        "QLabel { color: #c4f6ff; background: transparent; } "
        "QTableWidget { background: #10202a; color: #c4f6ff; gridline-color: #2c4a58; } "
        "QHeaderView::section { background: #1c3644; color: #c4f6ff; border: none; "
        "padding: 3px; } "
        "QComboBox { background: #1c3644; color: #c4f6ff; border: 1px solid #2c4a58; "
        "padding: 1px 6px; }"));
    caption_ = Text(this, "themePeriodCaption", 15);
    caption_->setWordWrap(false);
    period_ = new QComboBox(this);
    period_->setObjectName(QStringLiteral("themePeriod"));
    // The days travel as item data, which Reload reads back; the blank texts are filled in by
    // Retranslate.
    for (const int days : kPeriodDays) {
        period_->addItem(QString(), days);
    }
    overall_ = Text(this, "themeOverall", 15);
    strongCaption_ = Text(this, "strongCaption", 15);
    weakCaption_ = Text(this, "weakCaption", 15);
    strongest_ = Table(this, "strongestThemes");
    weakest_ = Table(this, "weakestThemes");
    rule_ = Text(this, "weakRule", 13);
    // Has to be filled before SetScale runs, as that goes through this list alone. The two tables
    // are not in it.
    sizes_ = {{caption_, 15},       {period_, 15},      {overall_, 15},
              {strongCaption_, 15}, {weakCaption_, 15}, {rule_, 13}};
    // The box grows with its zoomed text.
    period_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    SetScale(1);

    auto* top = new QHBoxLayout();
    top->addWidget(caption_);
    top->addWidget(period_);
    top->addStretch(1);
    auto* strong = new QVBoxLayout();
    strong->addWidget(strongCaption_);
    strong->addWidget(strongest_, 1);
    auto* weak = new QVBoxLayout();
    weak->addWidget(weakCaption_);
    weak->addWidget(weakest_, 1);
    auto* lists = new QHBoxLayout();
    lists->addLayout(strong, 1);
    lists->addLayout(weak, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(overall_);
    layout->addLayout(lists, 1);
    layout->addWidget(rule_);
    // A month, as a player looks back on their recent play.
    period_->setCurrentIndex(1);
    // Connected only after the preselection, so that choosing the default does not read the
    // history while the panel is still being built.
    connect(period_, &QComboBox::currentIndexChanged, this, [this] { Reload(); });
    Retranslate();
}

void ThemeDashboard::Retranslate() {
    caption_->setText(tr("Trainer answers of"));
    period_->setItemText(0, tr("the last 7 days"));
    period_->setItemText(1, tr("the last 30 days"));
    period_->setItemText(2, tr("the last 90 days"));
    period_->setItemText(3, tr("all time"));
    strongCaption_->setText(tr("Read best"));
    weakCaption_->setText(tr("Read worst"));
    for (QTableWidget* table : {strongest_, weakest_}) {
        table->setHorizontalHeaderLabels(
            {tr("Theme"), tr("Score per answer"), tr("95 % interval"), tr("Answers")});
    }
    rule_->setText(
        tr("Score: the log growth of a question's coins at the model's fair odds, "
           "0 for no skill. A theme is weak (red) when it has at least 6 answers and "
           "its whole interval lies below your overall score, counting only its "
           "answers that carry no weaker theme. Practise weak spots plays them."));
    // The overall line and the table rows are worded in Reload. A hidden panel can wait, since
    // showEvent reloads it.
    if (isVisible()) {
        Reload();
    }
}

QWidget* ThemeDashboard::PeriodChoice() const {
    return period_;
}

// Each size is worked out from the one at 100%, not from the current font, so repeated zooming
// adds up no rounding: 15 at 1.5 gives 22.5, set as 23. The floor of 1 keeps the pixel size valid
// for Qt.
void ThemeDashboard::SetScale(double scale) {
    for (const auto& [widget, pixels] : sizes_) {
        widget->setFont(ScreenFont(std::max(1, static_cast<int>(std::lround(pixels * scale)))));
    }
}

void ThemeDashboard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Reload();
}

void ThemeDashboard::Reload() {
    history::HistoryDatabase::Filter filter;
    // For "all time" the data is 0 and the filter stays as constructed. Otherwise the cutoff is
    // this very moment in UTC less the days, not a midnight.
    if (const int days = period_->currentData().toInt(); days > 0) {
        filter.fromDate = QDateTime::currentDateTimeUtc()
                              .addDays(-days)
                              .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                              .toStdString();
    }
    std::vector<history::ThemeAnswer> answers;
    try {
        // If no database is handed back, the answers stay empty and the panel says that there are
        // none yet.
        if (const auto db =
                history::HistoryDatabase::OpenToRead(history::HistoryDatabase::FileIn(dataDir_))) {
            answers = db->ThemeAnswers(filter);
        }
    } catch (const platform::Error& e) {
        overall_->setText(QString::fromStdString(e.what()));
        return;
    }
    const history::ThemeBoard board = history::ScoreThemes(answers, trainer::kThemeCount);
    if (board.overall.answers == 0) {
        overall_->setText(
            tr("No trainer answers with themes in this period yet: play a round "
               "of Train, and each chart's themes are kept with your answer."));
    } else {
        // The first arg call fills %1 to %3 together; each later one takes the lowest marker left,
        // so the answer count has to come before the practice count.
        overall_->setText(
            tr("Overall %1 per answer (95 %: %2 to %3) over %4 answers, %5 of them in practice "
               "rounds.")
                .arg(Signed(board.overall.mean), Signed(board.overall.low),
                     Signed(board.overall.high))
                .arg(board.overall.answers)
                .arg(board.practice));
    }
    // Reached without answers too, so the rows of the period shown before are replaced.
    const ThemeLists lists = SplitThemes(board);
    Fill(strongest_, lists.best);
    Fill(weakest_, lists.worst);
}

ThemeLists SplitThemes(const history::ThemeBoard& board) {
    ThemeLists lists;
    // Rounded up: 5 themes give 3. If the second of them is weak, the first, third and fourth go
    // to best, the second and fifth to worst. Taking them in board order relies on the board being
    // ranked strongest first.
    const std::size_t better = (board.themes.size() + 1) / 2;
    for (const history::ThemeScore& theme : board.themes) {
        (!theme.weak && lists.best.size() < better ? lists.best : lists.worst).push_back(theme);
    }
    // Among equally weak themes the lower interval top comes first; ties keep the board's order.
    std::stable_sort(lists.worst.begin(), lists.worst.end(), [](const auto& a, const auto& b) {
        return a.weak != b.weak ? a.weak : a.score.high < b.score.high;
    });
    // Cut only after sorting, so that the worst list loses its least bad themes. Of 20 themes,
    // none weak, each list gets 10 and keeps 8, and 4 appear in neither.
    for (std::vector<history::ThemeScore>* list : {&lists.best, &lists.worst}) {
        list->resize(std::min(list->size(), kThemeRowsShown));
    }
    return lists;
}

void ThemeDashboard::Fill(QTableWidget* table, const std::vector<history::ThemeScore>& rows) {
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const history::ThemeScore& row = rows[static_cast<std::size_t>(r)];
        // In column order. A single answer has no spread to draw an interval from, so a dash
        // stands in for it.
        const QString cells[] = {
            QString::fromStdString(trainer::ThemeName(static_cast<trainer::Theme>(row.theme))),
            Signed(row.score.mean),
            row.score.answers < 2
                ? QStringLiteral("—")
                : Signed(row.score.low) + QStringLiteral(" … ") + Signed(row.score.high),
            QString::number(row.score.answers)};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            if (row.weak) {
                item->setForeground(QColor(255, 120, 110));
            }
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // leaks nothing.
            table->setItem(r, c, item);
        }
    }
}

}  // namespace velmora::app
