/*
 * Splits each row at its TABs, lays the resulting fields out in columns and paints them.
 * FitColumns measures headers and rows and stores the starts and widths that paint and the
 * accessors then read, so it has to run before painting and again when the rows, the font, the
 * stop distance or the list's width change. Rows that don't split into the expected pieces are
 * left out of the measuring and are painted from the tab stops alone.
 */
#include "app/forms/stock_row_delegate.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/forms/tab_stops.h"

namespace velmora::app {
namespace {

// The pieces of a list row: field 0, 1, 2, three empty, 5, one empty, 7.
constexpr int kPieces = 9;
// Mark and Number share piece 0, which Fields cuts after its first character. Pieces 3 to 5 and 7
// are the empty ones, hence the jumps to 6 and 8.
constexpr std::array<int, kStockColumns> kPieceOfColumn{0, 0, 1, 2, 6, 8};

int Column(StockColumn column) {
    return static_cast<int>(column);
}

// The first multiple of stop at or right of x.
int OnStop(int x, int stop) {
    // With stop 16, x 33 gives 48 / 16 * 16 = 48, while 32 is already on a stop and stays. The
    // stop must be at least 1.
    return (x + stop - 1) / stop * stop;
}

}  // namespace

StockRowDelegate::StockRowDelegate(int rowHeight, QObject* parent)
    : QAbstractItemDelegate(parent), rowHeight_(rowHeight) {}

std::optional<StockRowFields> StockRowDelegate::Fields(const QString& row) {
    const QStringList pieces = row.split(QLatin1Char('\t'));
    // The count must match exactly: a TAB inside a field makes a tenth piece, after which no index
    // could be trusted to name its column.
    if (pieces.size() != kPieces) {
        return std::nullopt;
    }
    const QString& first = pieces[0];
    return StockRowFields{.mark = first.left(1),
                          .number = first.mid(1),
                          .code = pieces[kPieceOfColumn[Column(StockColumn::Code)]],
                          .name = pieces[kPieceOfColumn[Column(StockColumn::Name)]],
                          .sector = pieces[kPieceOfColumn[Column(StockColumn::Sector)]],
                          .market = pieces[kPieceOfColumn[Column(StockColumn::Market)]]};
}

// Works in three steps: find the widest text of each column, place the columns on tab stops, then
// narrow the yielding ones until the last column ends within the width.
void StockRowDelegate::FitColumns(const QAbstractItemModel& model,
                                  const std::array<QString, kStockColumns>& headers,
                                  const QFontMetrics& metrics, int width) {
    std::array<int, kStockColumns> widest{};
    for (int c = 0; c < kStockColumns; ++c) {
        widest[c] = metrics.horizontalAdvance(headers[c]);
    }
    // The badge: the letter with room on either side.
    widest[Column(StockColumn::Mark)] = std::max(widest[Column(StockColumn::Mark)],
                                                 metrics.horizontalAdvance(QLatin1Char('O')) + 6);
    // Measuring every text of thousands of rows is slow: the texts longest in
    // character cells (a wide character takes two) are measured, a few per
    // column, which finds the widest in the list's fixed-pitch face.
    constexpr std::size_t kMeasured = 4;
    std::array<std::vector<std::pair<int, QString>>, kStockColumns> longest;
    const auto cells = [](const QString& text) {
        int count = 0;
        for (const QChar c : text) {
            count += c.unicode() >= 0x1100 ? 2 : 1;
        }
        return count;
    };
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto fields = Fields(model.index(row, 0).data().toString());
        if (!fields) {
            continue;
        }
        // Indexed by StockColumn, so the order must follow the enum. The mark has no text to
        // measure here, and the loop below starts at 1 to pass over its null entry.
        const QString* texts[] = {nullptr,       &fields->number, &fields->code,
                                  &fields->name, &fields->sector, &fields->market};
        for (int c = 1; c < kStockColumns; ++c) {
            auto& kept = longest[c];
            const int length = cells(*texts[c]);
            // The list is kept longest first, so back() is the shortest kept. With 12, 10, 9 and 9
            // held, a new 9 is dropped and a new 10 pushes out a 9.
            if (kept.size() == kMeasured && length <= kept.back().first) {
                continue;
            }
            kept.emplace_back(length, *texts[c]);
            std::sort(kept.begin(), kept.end(),
                      [](const auto& x, const auto& y) { return x.first > y.first; });
            if (kept.size() > kMeasured) {
                kept.pop_back();
            }
        }
    }
    for (int c = 1; c < kStockColumns; ++c) {
        for (const auto& entry : longest[c]) {
            widest[c] = std::max(widest[c], metrics.horizontalAdvance(entry.second));
        }
    }
    const int stop = std::max(1, stopDistance_);
    const int gap = std::max(2, AverageCharWidth(metrics));
    // Each start depends on the one before it, so all are worked out again from the left. With
    // stop 16 and gap 8, a 13 pixel column at 0 puts the next at OnStop(21), which is 32.
    const auto layOut = [&] {
        starts_[0] = 0;
        for (int c = 1; c < kStockColumns; ++c) {
            starts_[c] = OnStop(starts_[c - 1] + widest[c - 1] + gap, stop);
        }
    };
    layOut();
    // Too wide for the list: the widest of name, sector and market gives way,
    // a character at a time, down to a few characters each.
    const int room = width - kTextInset;
    const int last = kStockColumns - 1;
    const StockColumn yielding[] = {StockColumn::Name, StockColumn::Sector, StockColumn::Market};
    // Ends because each pass takes a gap of at least 2 pixels from a column wider than four gaps,
    // or finds none and breaks. Starts snap to stops, so several passes may go by before a later
    // column moves.
    while (starts_[last] + widest[last] > room) {
        int* widestText = nullptr;
        for (const StockColumn column : yielding) {
            int& candidate = widest[Column(column)];
            // The limit is tested before the cut, so a column can end just below it: with gap 8,
            // 33 pixels still yields and becomes 25.
            if (candidate > 4 * gap && (widestText == nullptr || candidate > *widestText)) {
                widestText = &candidate;
            }
        }
        if (widestText == nullptr) {
            break;
        }
        *widestText -= gap;
        layOut();
    }
    widths_ = widest;
    // When narrowing was not enough, the last column is cut to the room left, or to 0 if it starts
    // beyond it.
    widths_[last] = std::max(0, std::min(widest[last], room - starts_[last]));
}

int StockRowDelegate::ColumnStart(StockColumn column) const {
    return starts_[Column(column)];
}

int StockRowDelegate::ColumnWidth(StockColumn column) const {
    return widths_[Column(column)];
}

// Expects the painter's pen to hold the row's text colour and puts it back at the end, as paint
// draws the next fields with it.
void StockRowDelegate::PaintMark(QPainter* painter, const QRect& cell, const QString& mark,
                                 bool selected) const {
    // "O" out of the questions and "X" answered without a payout stand on a
    // badge of their own colour; "-" (open) is a quiet dash.
    QColor fill;
    if (mark == QStringLiteral("O")) {
        fill = QColor(40, 150, 80);
    } else if (mark == QStringLiteral("X")) {
        fill = QColor(180, 50, 40);
    }
    const QColor text = painter->pen().color();
    // A default QColor is invalid, so any mark other than the two above gets no badge.
    if (fill.isValid()) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        // The same 6 pixels are added in FitColumns, so the badge of an "O" fits its column. A 14
        // pixel badge in a 20 pixel cell leaves 3 on either side.
        const int side = painter->fontMetrics().horizontalAdvance(mark) + 6;
        const QRectF badge((cell.width() - side) / 2.0 + cell.left(), cell.top() + 1.5, side,
                           cell.height() - 3);
        painter->drawRoundedRect(badge, 3, 3);
        painter->setPen(Qt::white);
    } else {
        painter->setPen(selected ? text : QColor(150, 150, 150));
    }
    painter->drawText(cell, Qt::AlignCenter, mark);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(text);
}

void StockRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette& palette = option.palette;
    painter->save();
    // Keeps text that runs past the row's edge, such as an unelided tabbed piece, from being drawn
    // outside it.
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
    const QColor text =
        selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);
    painter->setPen(text);
    painter->setFont(option.font);
    const QFontMetrics metrics(option.font);
    const int left = option.rect.left() + kTextInset;
    const int baseline = option.rect.top() + metrics.ascent();
    const QString row = index.data(Qt::DisplayRole).toString();
    if (const auto fields = Fields(row)) {
        const auto cell = [&](StockColumn column) {
            return QRect(left + ColumnStart(column), option.rect.top(), ColumnWidth(column),
                         option.rect.height());
        };
        const auto draw = [&](StockColumn column, const QString& piece) {
            painter->drawText(QPoint(left + ColumnStart(column), baseline),
                              metrics.elidedText(piece, Qt::ElideRight, ColumnWidth(column)));
        };
        PaintMark(painter, cell(StockColumn::Mark), fields->mark, selected);
        draw(StockColumn::Number, fields->number);
        draw(StockColumn::Code, fields->code);
        // Without a replacement text the repeated code is drawn as the name.
        if (fields->name == fields->code && !noName_.isEmpty()) {
            QFont quiet = option.font;
            quiet.setItalic(true);
            painter->setFont(quiet);
            painter->setPen(selected ? text : QColor(150, 150, 150));
            draw(StockColumn::Name, noName_);
            painter->setFont(option.font);
            painter->setPen(text);
        } else {
            draw(StockColumn::Name, fields->name);
        }
        draw(StockColumn::Sector, fields->sector);
        draw(StockColumn::Market, fields->market);
    } else {
        // Uses the stop distance directly, not the fitted columns, so these pieces need not line
        // up with the other rows.
        for (const TabbedPiece& piece : LayOutTabs(row, metrics, stopDistance_)) {
            painter->drawText(QPoint(left + piece.x, baseline), piece.text);
        }
    }
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->setPen(QPen(text, 1, Qt::DotLine));
        // PaintMark may leave the badge's brush set, which would fill the whole frame and hide the
        // row.
        painter->setBrush(Qt::NoBrush);
        // A one pixel outline reaches one pixel beyond the rectangle's width and height, so both
        // are reduced to keep it inside the row.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QSize StockRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // As wide as the list, so no row ever asks for a horizontal scroll bar.
    return {option.rect.width() > 0 ? option.rect.width() : 1, rowHeight_};
}

}  // namespace velmora::app
