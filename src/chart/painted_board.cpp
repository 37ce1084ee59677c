/*
 * Writes, measures and paints the betting board, whose cells stand at the heights of their price
 * bands on the chart's scale. BandDecimals settles the precision first, and ColumnWidths and
 * DrawBoard must be given the same decimals, since both build their texts through TextsOf and the
 * widths fit only those texts. CellHeight and ColumnWidths reserve the room, including that of
 * prices still hidden while the scene is blind. DrawBoard also records each cell's rectangle in
 * the layout, and takes the cursor's frame from there.
 */
#include "chart/painted_board.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/painted_drawing.h"
#include "chart/painted_numbers.h"
#include "chart/painted_palette.h"

namespace velmora::chart::painted {

// The fewest decimals that tell the board's band edges apart as changes.
int BandDecimals(std::span<const OddsCell> board, double base) {
    // The narrowest band decides for the whole board: 5 points wide gives no decimals, 0.5 gives
    // one and 0.1 gives two. An empty board keeps the huge start value and gets none.
    double narrowest = std::numeric_limits<double>::max();
    for (const OddsCell& c : board) {
        narrowest = std::min(narrowest, ChangePercent(c.high, base) - ChangePercent(c.low, base));
    }
    return narrowest >= 2 ? 0 : (narrowest >= 0.2 ? 1 : 2);
}

// An empty stake or prices text means that there is nothing to show; DrawBoard tests for that to
// leave out the chip or the third line.
CellTexts TextsOf(const OddsCell& c, const TrainerScene& scene, int bandDecimals,
                  int priceDecimals) {
    const bool ja = scene.words.japanese;
    CellTexts texts;
    texts.odds = QStringLiteral("×") + Q(OddsText(c.oddsTenths));
    if (c.stake > 0) {
        texts.stake = QString::number(c.stake);
    }
    // "+3 to +8%": one sign of percent for the pair.
    texts.move = Signed(ChangePercent(c.low, scene.base), bandDecimals, ja) +
                 Q(scene.words.rangeTo) +
                 Percent(ChangePercent(c.high, scene.base), bandDecimals, ja);
    // Blind, the real prices would give away what the player is not to see yet, so only the move
    // from the base is written.
    if (!scene.blind) {
        const int units = scene.weeks.priceDecimals();
        texts.prices = Q(GroupedPrice(c.low, units, priceDecimals, ja)) + QStringLiteral("–") +
                       Q(GroupedPrice(c.high, units, priceDecimals, ja));
    }
    return texts;
}

// Room a cell needs: the odds line and the move line, and the prices' line
// (kept before the answer too, so the board does not jump at it).
double CellHeight(const Fonts& f) {
    // The small line counts twice, for move and prices, and 6 pixels are left over as a margin.
    return f.oddsMetrics.height() + 2 * f.smallMetrics.height() + 6;
}

double StakeChipWidth(const Fonts& f) {
    // Measured on two digits, with a line height added for the rounded ends.
    return f.smallMetrics.horizontalAdvance(QStringLiteral("10")) + f.smallMetrics.height();
}

// The widest text of each column, so that nothing is cut.
std::array<double, market::kBoardColumnCount> ColumnWidths(const TrainerScene& scene,
                                                           const Fonts& f, int bandDecimals,
                                                           int priceDecimals) {
    std::array<double, market::kBoardColumnCount> widths{};
    for (std::size_t column = 0; column < widths.size(); ++column) {
        widths[column] = f.smallMetrics.horizontalAdvance(Q(scene.words.columnHeads[column]));
    }
    for (const OddsCell& c : scene.board) {
        const CellTexts t = TextsOf(c, scene, bandDecimals, priceDecimals);
        // Prices show after the answer; their room is kept before it, from a
        // figure as wide, so the board stays put.
        const QString pricesRoom =
            scene.blind ? QStringLiteral("0,000.00–0,000.00").left(priceDecimals > 0 ? 17 : 11)
                        : t.prices;
        // Odds and chip share a line, so their widths add up with a gap of 4. The chip's room
        // counts without a stake too, so placing one does not widen the column.
        const double need =
            std::max({f.oddsMetrics.horizontalAdvance(t.odds) + StakeChipWidth(f) + 4,
                      f.smallMetrics.horizontalAdvance(t.move),
                      f.smallMetrics.horizontalAdvance(pricesRoom)});
        double& w = widths[market::ColumnIndex(c.cell.column)];
        w = std::max(w, need);
    }
    for (double& w : widths) {
        // The 12 pixels are the inset of 6 on either side that DrawBoard takes off each cell;
        // rounding up never cuts into the text.
        w = std::ceil(w + 12);
    }
    return widths;
}

void DrawBoard(QPainter& painter, const TrainerScene& scene, const Panels& p, const Fonts& f,
               const LogScale& scale, PaintedChartLayout& layout, int bandDecimals,
               int priceDecimals) {
    painter.setFont(f.small);
    painter.setPen(kMuted);
    // The heads right above the board, wherever its scale puts it.
    double boardTop = p.price.bottom();
    for (const OddsCell& c : scene.board) {
        // Higher prices have smaller y, so the top of the board is the least y of the bands' high
        // ends.
        boardTop = std::min(boardTop, scale.Y(c.high));
    }
    // The heads sit on the board's top edge, but never higher than the strip kept for them.
    const double headTop = std::max(p.heads.top(), boardTop - p.heads.height());
    for (std::size_t c = 0; c < market::kBoardColumnCount; ++c) {
        painter.drawText(QRectF(p.columnEdges[c], headTop, p.columnEdges[c + 1] - p.columnEdges[c],
                                p.heads.height()),
                         Qt::AlignCenter, Q(scene.words.columnHeads[c]));
    }
    for (const OddsCell& c : scene.board) {
        const std::size_t column = market::ColumnIndex(c.cell.column);
        const QRectF r(QPointF(p.columnEdges[column], scale.Y(c.high)),
                       QPointF(p.columnEdges[column + 1], scale.Y(c.low)));
        // Kept for the cursor below and for whoever reads the layout after painting; it must be
        // the same rectangle that is drawn.
        layout.cells[static_cast<std::size_t>(market::CellIndex(c.cell))] = {r.left(), r.top(),
                                                                             r.right(), r.bottom()};
        painter.setPen(QPen(kFrame, 1));
        // A win takes precedence over a stake, so a won cell shows the winning colour even when
        // coins lie on it.
        painter.setBrush(c.won ? kWon : (c.stake > 0 ? kStaked : kCell));
        painter.drawRect(r);
        const CellTexts t = TextsOf(c, scene, bandDecimals, priceDecimals);
        const double lines = f.oddsMetrics.height() + f.smallMetrics.height() +
                             (t.prices.isEmpty() ? 0 : f.smallMetrics.height());
        // Centres the block of lines in the cell. With line heights of 20 and 12, three lines take
        // 44 and start 22 above the centre; without prices, 32 and 16.
        double y = r.center().y() - lines / 2;
        const QRectF inner = r.adjusted(6, 0, -6, 0);
        // The stake beside the odds, in a chip, never in their place.
        if (!t.stake.isEmpty()) {
            const double d = f.smallMetrics.height();
            // At least as wide as it is high, so a single digit sits in a circle and longer
            // numbers in a pill.
            const QRectF chip(inner.left(), y + (f.oddsMetrics.height() - d) / 2,
                              std::max(d, f.smallMetrics.horizontalAdvance(t.stake) + 6), d);
            painter.setPen(Qt::NoPen);
            painter.setBrush(kAccent);
            painter.drawRoundedRect(chip, d / 2, d / 2);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(Qt::white);
            painter.drawText(chip, Qt::AlignCenter, t.stake);
        }
        painter.setFont(f.odds);
        painter.setPen(kInk);
        painter.drawText(QRectF(inner.left(), y, inner.width(), f.oddsMetrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, t.odds);
        y += f.oddsMetrics.height();
        painter.setFont(f.small);
        painter.setPen(kMuted);
        painter.drawText(QRectF(inner.left(), y, inner.width(), f.smallMetrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, t.move);
        y += f.smallMetrics.height();
        if (!t.prices.isEmpty()) {
            painter.drawText(QRectF(inner.left(), y, inner.width(), f.smallMetrics.height()),
                             Qt::AlignRight | Qt::AlignVCenter, t.prices);
        }
    }
    painter.setBrush(Qt::NoBrush);
    // Drawn after all cells, or a neighbour painted later would cover part of it. The inset of 1.5
    // is half the pen's width, which keeps the stroke inside the cell.
    if (scene.cursor) {
        const PaintedRect c =
            layout.cells[static_cast<std::size_t>(market::CellIndex(*scene.cursor))];
        painter.setPen(QPen(kCursor, 3));
        painter.drawRect(
            QRectF(QPointF(c.left + 1.5, c.top + 1.5), QPointF(c.right - 1.5, c.bottom - 1.5)));
    }
}

}  // namespace velmora::chart::painted
