/*
 * Draws a trainer question on a bitmap: price chart, lower panels and board. DrawTrainerChart
 * picks the shown or the full weeks by the view, LogPlot maps their prices to log units, and
 * FitScale fits those and the board into the price panel. Positions in that panel come from the
 * log copy, while label texts and the lower panels use the real weeks. In the question view prices
 * appear only as changes from the last shown close, and the date range, stock and winning cells
 * are left out. TrainerWeekReadout follows the same rule when it writes one week's figures onto a
 * chart already drawn.
 */
#include "trainer/trainer_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "chart/chart_geometry.h"
#include "chart/chart_input.h"
#include "chart/chart_text.h"
#include "chart/ichimoku_overlay.h"
#include "chart/lower_panels.h"
#include "chart/price_panel.h"
#include "platform/canvas.h"

namespace velmora::trainer {
namespace {

using platform::Canvas;

// Prices become log units on a linear scale, so equal moves in percent look
// equal and the board's bands, equal in log price, line up with the grid.
constexpr std::int64_t kPlotOrigin = std::int64_t{1} << 29;
// A rise of 10 % adds about 95,310 units (ln 1.1 = 0.0953). Starting from 2^29 keeps the values of
// ordinary prices well above 0, which means "no value", and within 32 bits.
constexpr double kPlotUnitsPerLog = 1e6;

// Maps a price to its log distance from base. price / base must be above 0, or there is no finite
// logarithm.
struct LogPlot {
    double base;  // the last shown close: plot value kPlotOrigin

    std::int32_t Value(double price) const {
        return static_cast<std::int32_t>(kPlotOrigin +
                                         std::llround(kPlotUnitsPerLog * std::log(price / base)));
    }
    // The price-like fields of weeks on the log scale; 0 stays "no value".
    market::Weeks Transform(const market::Weeks& weeks) const {
        // A full copy, so the fields not listed below, volume among them, keep their real values.
        market::Weeks plot = weeks;
        static constexpr std::array kPriceFields = {
            &market::Week::Open,           &market::Week::Close,
            &market::Week::High,           &market::Week::Low,
            &market::Week::ShortAverage,   &market::Week::LongAverage,
            &market::Week::ConversionLine, &market::Week::BaseLine,
            &market::Week::LeadingSpan2,   &market::Week::LeadingSpan1,
            &market::Week::LaggingSpan,
        };
        for (int week = 1; week <= market::kWeekCount; ++week) {
            for (const auto field : kPriceFields) {
                std::int32_t& v = plot[week].*field;
                // Without this test a missing value would go through the logarithm of zero and
                // come out as a price.
                v = v > 0 ? Value(v) : 0;
            }
        }
        return plot;
    }
};

// A scale that holds the weeks drawn and the whole board, with a little room.
chart::PriceScale FitScale(const market::Weeks& plot, int lastWeek, const LogPlot& log,
                           const FairBoard& board) {
    // Starting from the board's edges keeps every band in view even when the weeks move little.
    std::int64_t high = log.Value(board.high());
    std::int64_t low = log.Value(board.low());
    for (int week = kFirstShownWeek; week <= lastWeek; ++week) {
        const market::Week& w = plot[week];
        // A week without an open is skipped; its low of 0 would stretch the range down to plot
        // value 0.
        if (w.Open > 0) {
            high = std::max<std::int64_t>(high, w.High);
            low = std::min<std::int64_t>(low, w.Low);
        }
    }
    // Six widths fill the panel; 5 % more keeps labels off its edges.
    const std::int64_t width = std::max<std::int64_t>(1, (high - low) * 105 / 600 + 1);
    // The base price is the middle of the range. A range of 600,000 units gives a width of
    // 105,001, and six of those span 630,006; the added 1 makes up for the integer division.
    return {static_cast<std::int32_t>(low + (high - low) / 2), static_cast<std::int32_t>(width)};
}

// "+20%", "0%", "-5%": grid steps are whole percents.
std::string GridPercent(double percent) {
    char text[32];
    // Values near zero print as a plain "0%". This also catches the -0.0 that std::ceil gives when
    // the grid starts just below zero, which would otherwise show a minus sign.
    std::snprintf(text, sizeof text, std::abs(percent) < 0.5 ? "%.0f%%" : "%+.0f%%",
                  std::abs(percent) < 0.5 ? 0.0 : percent);
    return text;
}

// Grid steps in percent, each tried until the grid has few enough lines.
constexpr std::array kGridSteps = {1.0,  2.0,   5.0,   10.0,  20.0,  25.0,
                                   50.0, 100.0, 200.0, 500.0, 1000.0};

// Draws the axes and a grid of whole percent steps around the last shown close. The lines are
// evenly spaced in percent, so on the log scale they crowd together upwards.
void DrawPriceFrame(Canvas& canvas, const chart::PriceScale& scale, const LogPlot& log,
                    TrainerView view) {
    canvas.brush.color = platform::clWhite;
    canvas.pen.color = platform::clBlue;
    canvas.MoveTo(70, 20);
    canvas.LineTo(70, 200);
    canvas.LineTo(436, 200);
    canvas.pen.color = platform::clGreen;
    canvas.MoveTo(376, 20);
    canvas.LineTo(376, 200);

    // The change a pixel row stands for, from the top and bottom of the panel.
    const auto percentAt = [&](int y) {
        // Row 110 stands for the base price and 30 rows for one band width, so row 20 is three
        // widths above it and row 200 three below. Taking off the origin leaves the log change
        // from the last shown close.
        const double units = scale.basePrice + (110.0 - y) * scale.bandWidth / 30.0 - kPlotOrigin;
        return (std::exp(units / kPlotUnitsPerLog) - 1) * 100;
    };
    const double top = percentAt(20);
    const double bottom = percentAt(200);
    // The first step that divides the range into at most 7 parts is taken. From -25 % to +32 %, 5
    // gives 11.4 parts and 10 gives 5.7, so lines fall at -20, -10, 0, 10, 20 and 30. If none is
    // coarse enough, the largest step stays.
    double step = kGridSteps.back();
    for (const double s : kGridSteps) {
        if ((top - bottom) / s <= 7) {
            step = s;
            break;
        }
    }
    for (double p = std::ceil(bottom / step) * step; p <= top; p += step) {
        // A change of -100 % is a price of zero, which has no logarithm.
        if (p <= -100) {
            continue;
        }
        const int y = scale.Y(log.Value(log.base * (1 + p / 100)));
        // Rounding to pixels can push an outer line just off the panel.
        if (y < 20 || y > 200) {
            continue;
        }
        canvas.font.color = platform::clBlack;
        // The answer view labels the same line with the price it stands for.
        const std::string label = view == TrainerView::Question
                                      ? GridPercent(p)
                                      : chart::FormatInt(std::llround(log.base * (1 + p / 100)), 8);
        canvas.TextOut(4, y - 5, label);
        canvas.pen.color = platform::clAqua;
        canvas.MoveTo(65, y);
        canvas.LineTo(436, y);
    }
}

// The board's band edges across the hidden weeks, so the bands can be read
// against the chart.
void DrawBandEdges(Canvas& canvas, const chart::PriceScale& scale, const LogPlot& log,
                   const FairBoard& board) {
    canvas.pen = {platform::clSilver, platform::PenStyle::Dot};
    // The first column has the finest bands, and its cells come first in the board, so row serves
    // as the index. Its edges include those of the other columns: the x4 bands end at every second
    // one, the x2 bands at every third.
    for (int row = 0; row < FairBoard::kRowsInColumn[0]; ++row) {
        const int y = scale.Y(log.Value(board.Cell(row).high));
        canvas.MoveTo(377, y);
        canvas.LineTo(436, y);
    }
    // The loop draws only upper edges, so the board's bottom edge is still to come.
    const int y = scale.Y(log.Value(board.low()));
    canvas.MoveTo(377, y);
    canvas.LineTo(436, y);
    canvas.pen = {platform::clBlack, platform::PenStyle::Solid};
}

// Writes the high, low and last close beside their weeks. Heights come from the log copy in plotIn
// and texts from the real weeks; swapping them would misplace the labels or print log units.
void DrawLabels(Canvas& canvas, const chart::ChartInput& plotIn, const market::Weeks& weeks,
                int lastWeek, double base, TrainerView view) {
    const chart::LabelWeeks labels = chart::FindLabelWeeks(weeks, lastWeek);
    const auto text = [&](std::int32_t price) {
        return view == TrainerView::Question ? PercentChange(price, base) : chart::FormatInt(price);
    };
    canvas.font.color = platform::clRed;
    // Week 0 means there is no such label.
    if (labels.high != 0) {
        canvas.TextOut(chart::SlotLeft(labels.high),
                       plotIn.scale.Y(plotIn.weeks[labels.high].High) - 15,
                       text(weeks[labels.high].High));
    }
    if (labels.low != 0) {
        canvas.TextOut(chart::SlotLeft(labels.low),
                       plotIn.scale.Y(plotIn.weeks[labels.low].Low) + 7,
                       text(weeks[labels.low].Low));
    }
    if (labels.last != 0) {
        canvas.TextOut(chart::SlotLeft(labels.last) + 12,
                       plotIn.scale.Y(plotIn.weeks[labels.last].Close) - 5,
                       text(weeks[labels.last].Close));
    }
}

void DrawTitle(Canvas& canvas, const TrainerQuestion& q, TrainerView view,
               const TrainerCaption& caption) {
    canvas.font.size = 9;
    canvas.font.color = platform::clBlack;
    std::string text =
        "Q" + std::to_string(caption.questionNumber) + "/" + std::to_string(caption.questionCount);
    // Dates and stock name would identify the question, so they join the title only in the answer
    // view.
    if (view == TrainerView::Answer) {
        text += ' ';
        text += chart::kTitleOpen;
        text += q.full[kFirstShownWeek].Date + " - " + q.full[market::kWeekCount].Date + ") ";
        text += caption.stock;
    }
    canvas.TextOut(4, 4, text);
    // Later text relies on the chart's size of 7.
    canvas.font.size = 7;
}

// The trainer board sits where the classic one does, a little wider so that
// each cell holds its odds: three columns of kBoardColumnWidth pixels ending at
// the bitmap's right edge, rows as in the classic board.
constexpr int kBoardColumnWidth = chart::kWideBoardColumnWidth;
// Six rows of 30, three of 60 and two of 90 all make 180 pixels, the height of the price panel.
constexpr std::array<int, 3> kRowHeight{30, 60, 90};

int BoardLeft(int bitmapWidth) {
    return bitmapWidth - 3 * kBoardColumnWidth;
}

// Odds at the foot of each cell, the stake at its head, winners in yellow
// once answered.
void DrawBoard(platform::Bitmap& bitmap, const FairBoard& board, const Stakes& stakes,
               const std::array<bool, FairBoard::kCellCount>* won) {
    const int left = BoardLeft(bitmap.width());
    Canvas canvas(bitmap);
    canvas.brush.color = platform::clWhite;
    canvas.FillRect(left, 0, bitmap.width(), 201);
    chart::SetChartFont(canvas, 7, platform::clBlue);
    for (int column = 0; column < 3; ++column) {
        canvas.TextOut(left + kBoardColumnWidth * column + 4, 8,
                       ColumnName(static_cast<BoardColumn>(column)));
    }
    canvas.pen = {platform::clBlue, platform::PenStyle::Solid};
    for (int i = 0; i < FairBoard::kCellCount; ++i) {
        const FairCell& cell = board.Cell(i);
        // The place comes from the cell's own column and row; i only pairs the cell with its stake
        // and result.
        const auto column = static_cast<std::size_t>(cell.column);
        const int x = left + kBoardColumnWidth * static_cast<int>(column);
        const int y = 20 + kRowHeight[column] * cell.row;
        const int bottom = y + kRowHeight[column];
        // won is null until the question is answered, and then no cell is marked.
        const bool winner = won != nullptr && (*won)[static_cast<std::size_t>(i)];
        canvas.brush.color = winner ? platform::clYellow : platform::clWhite;
        // Neighbours share their edges; the last column's right edge is the
        // bitmap's.
        canvas.Rectangle(x, y, x + kBoardColumnWidth + 1, bottom + 1);
        const int stake = stakes[static_cast<std::size_t>(i)];
        if (stake > 0) {
            canvas.font.color = platform::clBlue;
            canvas.TextOut(x + 3, y + 3, chart::FormatInt(stake));
        }
        // Right-aligned, a point smaller when a wide figure would not fit.
        const std::string odds = OddsText(cell.odds);
        canvas.font.color = platform::clGray;
        canvas.font.size = canvas.TextWidth(odds) > kBoardColumnWidth - 3 ? 6 : 7;
        // The width is measured anew, since the size may just have dropped to 6.
        canvas.TextOut(x + kBoardColumnWidth - 1 - canvas.TextWidth(odds), bottom - 11, odds);
        // The next cell's fit is tested at size 7, so the size must be back before the loop goes
        // on.
        canvas.font.size = 7;
    }
    canvas.brush.color = platform::clWhite;
}

}  // namespace

std::string PercentChange(double price, double base) {
    // base must not be 0. A price of 103 against 100 gives "+3.0%"; 99.96 against 100 is -0.04 and
    // would print as "-0.0%" but for the test below.
    const double percent = (price / base - 1) * 100;
    // No sign on a change that shows as zero.
    if (std::abs(percent) < 0.05) {
        return "0.0%";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f%%", percent);
    return text;
}

// Cuts to a tenth instead of rounding, so 3.49 reads "3.4". A board cell's odds are whole tenths
// already and lose nothing. Expects odds of 0 or more.
std::string OddsText(double odds) {
    const auto tenths = static_cast<std::int64_t>(std::floor(odds * 10));
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Returns false, with the bitmap untouched, for a week outside the view's range or without a
// close.
bool TrainerWeekReadout(platform::Bitmap& chartBitmap, int week, const TrainerQuestion& question,
                        TrainerView view) {
    const bool answered = view == TrainerView::Answer;
    // In the question view the range ends at the last shown week, so the weeks after it cannot be
    // read out.
    const int lastWeek = answered ? market::kWeekCount : kLastShownWeek;
    if (week < chart::kFirstChartWeek || week > lastWeek) {
        return false;
    }
    const market::Week& w = (answered ? question.full : question.shown)[week];
    if (w.Close <= 0) {
        return false;
    }
    Canvas canvas(chartBitmap);
    canvas.brush.color = platform::clWhite;
    // Clears the strip from row 251 to 294, so an earlier readout does not show through.
    canvas.FillRect(0, 251, chartBitmap.width(), 295);
    canvas.pen.color = platform::clGray;
    canvas.MoveTo(chart::VertexX(week), 261);
    canvas.LineTo(chart::VertexX(week), 271);
    chart::SetChartFont(canvas, 9, platform::clBlue);
    canvas.brush.color = platform::clWhite;
    const auto price = [&](std::int32_t value) {
        return answered ? chart::FormatInt(value) : PercentChange(value, question.shownClose);
    };
    // Before the answer a week is named by its distance from the last shown one: that week is 0,
    // the one before it -1.
    std::string first = answered ? w.Date : "week " + std::to_string(week - kLastShownWeek);
    first.append(chart::kLabelOpen).append(price(w.Open));
    first.append(chart::kLabelHigh).append(price(w.High));
    first.append(chart::kLabelLow).append(price(w.Low));
    canvas.TextOut(80, 260, first);
    std::string second(10, ' ');
    second.append(chart::kLabelClose).append(price(w.Close));
    // Volume is given as it is in both views; only prices turn into changes.
    second.append(chart::kLabelVolume).append(chart::FormatInt(w.Volume));
    canvas.TextOut(80, 260 + canvas.TextHeight(chart::kHiraganaA), second);
    return true;
}

// Paints in layers, so the order of the calls decides what covers what. question.shownClose must
// be above 0, as each price is divided by it before the logarithm.
void DrawTrainerChart(platform::Bitmap& chartBitmap, const TrainerQuestion& question,
                      TrainerView view, const chart::IndicatorToggles& toggles,
                      const Stakes& stakes, const TrainerCaption& caption) {
    const bool answered = view == TrainerView::Answer;
    const market::Weeks& weeks = answered ? question.full : question.shown;
    const int lastWeek = answered ? market::kWeekCount : kLastShownWeek;

    chartBitmap.SetSize(chart::kChartWidth, chart::kChartHeight);
    Canvas canvas(chartBitmap);
    canvas.brush.color = platform::clWhite;
    canvas.FillRect(0, 0, chart::kChartWidth, chart::kChartHeight);
    chart::SetChartFont(canvas, 7, platform::clBlack);

    const LogPlot log{question.shownClose};
    const market::Weeks plot = log.Transform(weeks);
    const chart::PriceScale scale = FitScale(plot, lastWeek, log, question.board);
    // Both inputs share one scale, but only this one holds log values; the price panel must be
    // drawn from it, since the scale is in log units.
    const chart::ChartInput plotIn{plot, lastWeek, toggles, scale};
    const chart::ChartInput in{weeks, lastWeek, toggles, scale};

    // The overlay goes first so that grid, averages and candles lie on top of it.
    if (toggles.ichimoku) {
        chart::DrawIchimokuOverlay(canvas, plotIn);
    }
    DrawPriceFrame(canvas, scale, log, view);
    DrawBandEdges(canvas, scale, log, question.board);
    chart::DrawLowerPanelFrames(canvas);
    chart::DrawMovingAverages(canvas, plotIn);
    if (toggles.candles) {
        chart::DrawCandles(canvas, plotIn);
        // The price labels belong to the candles and disappear with them.
        DrawLabels(canvas, plotIn, weeks, lastWeek, question.shownClose, view);
    }
    // The lower panels get the real weeks, not the log copy.
    chart::DrawVolumeBars(canvas, in);
    chart::DrawDeviationLines(canvas, weeks, lastWeek, toggles);
    chart::DrawOscillatorLines(canvas, in);
    // Nothing drawn before may cover the title.
    canvas.brush.color = platform::clWhite;
    DrawTitle(canvas, question, view, caption);

    // The winners are worked out in either view but handed on only once answered, so the question
    // view cannot give them away.
    const auto won = question.board.WinningCells(question.answerClose);
    DrawBoard(chartBitmap, question.board, stakes, answered ? &won : nullptr);
}

}  // namespace velmora::trainer
