#include "chart/odds_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "chart/chart_geometry.h"
#include "chart/chart_input.h"
#include "chart/chart_text.h"
#include "chart/ichimoku_overlay.h"
#include "chart/lower_panels.h"
#include "chart/price_panel.h"
#include "chart/week_readout.h"
#include "market/price_format.h"
#include "market/question_window.h"
#include "platform/canvas.h"

namespace velmora::chart {
namespace {

using platform::Canvas;

// Before the answer a volume shows as a share of the shown weeks' average, so
// its size cannot name a stock: kAverageVolume stands for the average.
constexpr std::int64_t kAverageVolume = 100000;

struct VolumeTotal {
    std::int64_t sum = 0;
    long double wideSum = 0;  // the same, where sum would overflow
    std::int64_t weeks = 0;
};

VolumeTotal ShownVolumes(const market::Weeks& weeks, int lastWeek) {
    VolumeTotal total;
    for (int week = kFirstChartWeek; week <= lastWeek; ++week) {
        const std::int64_t volume = weeks[week].volume;
        if (volume > 0) {
            total.sum = volume <= INT64_MAX - total.sum ? total.sum + volume : INT64_MAX;
            total.wideSum += static_cast<long double>(volume);
            ++total.weeks;
        }
    }
    return total;
}

// Exact in integers, so volumes scaled alike give the same shares; volumes
// too large for that (beyond about 10^12 a week) are shared in long double.
std::int32_t VolumeShare(std::int64_t volume, const VolumeTotal& total) {
    if (volume <= 0 || total.sum <= 0) {
        return 0;
    }
    std::int64_t share = 0;
    if (total.sum < INT64_MAX && volume <= INT64_MAX / 2 / (total.weeks * kAverageVolume)) {
        share = (volume * total.weeks * kAverageVolume + total.sum / 2) / total.sum;
    } else {
        share =
            std::llround(static_cast<long double>(volume) *
                         static_cast<long double>(total.weeks * kAverageVolume) / total.wideSum);
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(share, INT32_MAX));
}

// "245%": a share as a whole percent of the average.
std::string SharePercent(std::int64_t share, int width) {
    char text[24];
    std::snprintf(text, sizeof text, "%*lld%%", std::max(0, width - 1),
                  static_cast<long long>((share + kAverageVolume / 200) / (kAverageVolume / 100)));
    return text;
}

// Prices become log units on a linear scale, so equal moves in percent look
// equal and the board's bands, equal in log price, line up with the grid.
constexpr std::int64_t kPlotOrigin = std::int64_t{1} << 29;
constexpr double kPlotUnitsPerLog = 1e6;

struct LogPlot {
    double base;  // plot value kPlotOrigin

    std::int32_t Value(double price) const {
        return static_cast<std::int32_t>(kPlotOrigin +
                                         std::llround(kPlotUnitsPerLog * std::log(price / base)));
    }
    double Price(double value) const {
        return base * std::exp((value - kPlotOrigin) / kPlotUnitsPerLog);
    }
    // The price-like fields of weeks on the log scale; 0 stays "no value".
    market::Weeks Transform(const market::Weeks& weeks) const {
        market::Weeks plot = weeks;
        static constexpr std::array kPriceFields = {
            &market::Week::open,           &market::Week::close,
            &market::Week::high,           &market::Week::low,
            &market::Week::shortAverage,   &market::Week::longAverage,
            &market::Week::conversionLine, &market::Week::baseLine,
            &market::Week::leadingSpan2,   &market::Week::leadingSpan1,
            &market::Week::laggingSpan,
        };
        for (int week = 1; week <= market::kWeekCount; ++week) {
            for (const auto field : kPriceFields) {
                std::int32_t& v = plot[week].*field;
                v = v > 0 ? Value(v) : 0;
            }
        }
        return plot;
    }
};

double BoardLow(std::span<const OddsCell> board) {
    double low = board.empty() ? 0 : board.front().low;
    for (const OddsCell& c : board) {
        low = std::min(low, c.low);
    }
    return low;
}
double BoardHigh(std::span<const OddsCell> board) {
    double high = 0;
    for (const OddsCell& c : board) {
        high = std::max(high, c.high);
    }
    return high;
}

// A scale that holds the weeks drawn and the whole board, with a little room.
ClassicBands FitScale(const market::Weeks& plot, int lastWeek, const LogPlot& log,
                      std::span<const OddsCell> board) {
    std::int64_t high = log.Value(BoardHigh(board));
    std::int64_t low = log.Value(BoardLow(board));
    for (int week = kFirstChartWeek; week <= lastWeek; ++week) {
        const market::Week& w = plot[week];
        if (w.open > 0) {
            high = std::max<std::int64_t>(high, w.high);
            low = std::min<std::int64_t>(low, w.low);
        }
    }
    // The bands fill the panel; 5 % more keeps labels off its edges.
    const std::int64_t bands = ClassicBands::kBands;
    const std::int64_t width = std::max<std::int64_t>(1, (high - low) * 105 / (100 * bands) + 1);
    return {static_cast<std::int32_t>(low + (high - low) / 2), static_cast<std::int32_t>(width)};
}

// "+20%", "0%", "-5%": grid steps are whole percents.
std::string GridPercent(double percent) {
    char text[32];
    std::snprintf(text, sizeof text, std::abs(percent) < 0.5 ? "%.0f%%" : "%+.0f%%",
                  std::abs(percent) < 0.5 ? 0.0 : percent);
    return text;
}

// Grid steps in percent, each tried until the grid has few enough lines.
constexpr std::array kGridSteps = {1.0,  2.0,   5.0,   10.0,  20.0,  25.0,
                                   50.0, 100.0, 200.0, 500.0, 1000.0};
constexpr int kMostGridSteps = 7;

// Grid lines at round changes from the base, labelled as changes when blind
// and as prices otherwise.
std::vector<AxisMark> AxisMarks(const ClassicBands& scale, const LogPlot& log, bool blind,
                                int priceDecimals) {
    const auto percentAt = [&](int y) {
        const double units = scale.basePrice + (kPricePanel.LineY(ClassicBands::kBands / 2) - y) *
                                                   scale.bandWidth /
                                                   static_cast<double>(kPricePanel.spacing);
        return (log.Price(units) / log.base - 1) * 100;
    };
    const double top = percentAt(kPricePanel.top);
    const double bottom = percentAt(kPricePanel.bottom());
    double step = kGridSteps.back();
    for (const double s : kGridSteps) {
        if ((top - bottom) / s <= kMostGridSteps) {
            step = s;
            break;
        }
    }
    std::vector<AxisMark> marks;
    for (double p = std::ceil(bottom / step) * step; p <= top; p += step) {
        if (p <= -100) {
            continue;
        }
        const int y = PriceY(scale, log.Value(log.base * (1 + p / 100)));
        if (y < kPricePanel.top || y > kPricePanel.bottom()) {
            continue;
        }
        marks.push_back({y, blind ? GridPercent(p)
                                  : market::FormatPrice(std::llround(log.base * (1 + p / 100)),
                                                        priceDecimals, 8)});
    }
    return marks;
}

// The board's band edges across the hidden weeks, so the bands can be read
// against the chart.
void DrawBandEdges(Canvas& canvas, const ClassicBands& scale, const LogPlot& log,
                   std::span<const OddsCell> board) {
    canvas.pen = {platform::palette::silver, platform::PenStyle::Dot};
    for (const OddsCell& c : board) {
        if (c.cell.column != market::BoardColumn::X8) {
            continue;
        }
        for (const double edge : {c.high, c.low}) {
            const int y = PriceY(scale, log.Value(edge));
            canvas.DrawLine(kDividerX + 1, y, kPanelRight, y);
        }
    }
    canvas.pen = {platform::palette::black, platform::PenStyle::Solid};
}

// Each cell between the y of its band's edges, so a cell sits beside the
// prices it stands for; a column's neighbours share their edge's y.
BoardShape ShapeOnScale(int bitmapWidth, const ClassicBands& scale, const LogPlot& log,
                        std::span<const OddsCell> board) {
    BoardShape shape{.bitmapWidth = bitmapWidth, .columnWidth = kWideBoardColumnWidth};
    std::array<CellRows, market::kBoardCellCount> rows{};
    for (const OddsCell& c : board) {
        const auto at = static_cast<std::size_t>(market::CellIndex(c.cell));
        rows[at] = {PriceY(scale, log.Value(c.high)), PriceY(scale, log.Value(c.low))};
    }
    for (std::size_t at = 0; at + 1 < rows.size(); ++at) {
        const BoardCell cell = market::CellAtIndex(static_cast<int>(at));
        if (cell.row + 1 < market::RowsIn(cell.column)) {
            rows[at].bottom = rows[at + 1].top;
        }
    }
    shape.cellRows = rows;
    return shape;
}

// "+3 to +8%": a cell's band as whole-percent changes from base.
std::string ShortRange(const OddsCell& c, double base) {
    const auto whole = [base](double price) {
        const long percent = std::lround((price / base - 1) * 100);
        char text[16];
        std::snprintf(text, sizeof text, percent == 0 ? "%ld" : "%+ld", percent);
        return std::string(text);
    };
    return whole(c.low) + " to " + whole(c.high) + "%";
}

// Each cell on its band: the stake at its head, the odds at its foot and the
// band's range between them, each only where the cell has room for it (the
// readout names what does not fit); winners in yellow.
void DrawOddsBoard(platform::Bitmap& bitmap, const BoardShape& shape,
                   std::span<const OddsCell> board, double base) {
    constexpr int kInset = 3;
    constexpr int kHeadingY = 8;
    Canvas canvas(bitmap);
    canvas.brush.color = platform::palette::white;
    canvas.FillRect(shape.left(), 0, bitmap.width(), kBoardBottom + 1);
    SetChartFont(canvas, 7, platform::palette::blue);
    for (const market::BoardColumn column : market::kBoardColumns) {
        canvas.DrawText(shape.ColumnLeft(column) + kInset + 1, kHeadingY,
                        market::ColumnName(column));
    }
    const int lineHeight = canvas.TextHeight("0");
    canvas.pen = {platform::palette::blue, platform::PenStyle::Solid};
    for (const OddsCell& c : board) {
        const CellArea area = CellAreaOf(c.cell, shape);
        canvas.brush.color = c.won ? platform::palette::yellow : platform::palette::white;
        // Neighbours share their edges; the last column's right edge is the
        // bitmap's.
        canvas.Rectangle(area.left, area.top, area.right + 1, area.bottom + 1);
        const int room = area.bottom - area.top - 1;
        if (room < lineHeight) {
            continue;
        }
        int textTop = area.top + 2;
        int textBottom = area.bottom - 1;
        if (c.stake > 0) {
            canvas.font.color = platform::palette::blue;
            canvas.DrawText(area.left + kInset, textTop, FormatInt(c.stake));
            textTop += lineHeight;
        }
        // Right-aligned, a point smaller when a wide figure would not fit.
        const std::string odds = OddsText(c.oddsTenths);
        canvas.font.color = platform::palette::gray;
        canvas.font.size = canvas.TextWidth(odds) > shape.columnWidth - kInset ? 6 : 7;
        if (textBottom - lineHeight >= textTop) {
            canvas.DrawText(area.right - 1 - canvas.TextWidth(odds), textBottom - lineHeight, odds);
            textBottom -= lineHeight;
        }
        // The range, on two lines (top edge first) when one is too wide.
        canvas.font.size = 6;
        const std::string range = ShortRange(c, base);
        const std::size_t split = range.find(" to ");
        const std::string high = range.substr(split + 4);
        const std::string low = range.substr(0, split) + "%";
        const int width = shape.columnWidth - 2;
        if (canvas.TextWidth(range) <= width && textBottom - textTop >= lineHeight) {
            canvas.DrawText(area.left + 2, textTop, range);
        } else if (std::max(canvas.TextWidth(high), canvas.TextWidth(low)) <= width &&
                   textBottom - textTop >= 2 * lineHeight) {
            canvas.DrawText(area.left + 2, textTop, high);
            canvas.DrawText(area.left + 2, textTop + lineHeight, low);
        }
        canvas.font.size = 7;
    }
    canvas.brush.color = platform::palette::white;
}

}  // namespace

std::string PercentChange(double price, double base) {
    const double percent = (price / base - 1) * 100;
    // No sign on a change that shows as zero.
    if (std::abs(percent) < 0.05) {
        return "0.0%";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f%%", percent);
    return text;
}

std::string OddsText(std::int64_t oddsTenths) {
    return std::to_string(oddsTenths / 10) + "." + std::to_string(oddsTenths % 10);
}

bool OddsWeekReadout(platform::Bitmap& chartBitmap, int week, const market::Weeks& weeks,
                     int lastWeek, double base, bool blind, const ChartLabels& labels) {
    if (week < kFirstChartWeek || week > lastWeek) {
        return false;
    }
    const market::Week& w = weeks[week];
    if (w.close <= 0) {
        return false;
    }
    const auto price = [&](std::int32_t value) {
        return blind ? PercentChange(value, base)
                     : market::FormatPrice(value, weeks.priceDecimals());
    };
    std::string first =
        blind ? std::string(labels.week) + std::to_string(week - market::kLastShownWeek) : w.date;
    first.append(labels.open).append(price(w.open));
    first.append(labels.high).append(price(w.high));
    first.append(labels.low).append(price(w.low));
    std::string second(10, ' ');
    second.append(labels.close).append(price(w.close));
    second.append(labels.volume)
        .append(blind ? SharePercent(VolumeShare(w.volume, ShownVolumes(weeks, lastWeek)), 0)
                      : FormatInt(w.volume));
    DrawReadoutLines(chartBitmap, week, first, second);
    return true;
}

void OddsCellReadout(platform::Bitmap& chartBitmap, const OddsCell& cell, double base,
                     const ChartLabels& labels) {
    std::string first = std::string(market::ColumnName(cell.cell.column)) + "  ";
    first.append(PercentChange(cell.low, base))
        .append(labels.rangeTo)
        .append(PercentChange(cell.high, base));
    std::string second = std::string(labels.odds) + OddsText(cell.oddsTenths);
    if (cell.stake > 0) {
        second.append(labels.stake).append(FormatInt(cell.stake));
    }
    DrawReadoutText(chartBitmap, first, second);
}

BoardShape DrawOddsChart(platform::Bitmap& chartBitmap, const OddsChart& chart) {
    const market::Weeks& weeks = chart.weeks;
    chartBitmap.SetSize(kChartWidth, kChartHeight);
    Canvas canvas(chartBitmap);
    canvas.brush.color = platform::palette::white;
    canvas.FillRect(0, 0, kChartWidth, kChartHeight);
    SetChartFont(canvas, 7, platform::palette::black);

    const LogPlot log{chart.base};
    const market::Weeks plot = log.Transform(weeks);
    const ClassicBands scale = FitScale(plot, chart.lastWeek, log, chart.board);
    const ChartInput plotIn{plot, chart.lastWeek, chart.toggles, scale};
    const ChartInput in{weeks, chart.lastWeek, chart.toggles, scale};

    if (chart.toggles.ichimoku) {
        DrawIchimokuOverlay(canvas, plotIn);
    }
    DrawPriceAxis(canvas, AxisMarks(scale, log, chart.blind, weeks.priceDecimals()));
    DrawBandEdges(canvas, scale, log, chart.board);
    DrawLowerPanelFrames(canvas);
    DrawMovingAverages(canvas, plotIn);
    if (chart.toggles.candles) {
        DrawCandles(canvas, plotIn);
        DrawPriceLabels(canvas, plotIn, FindLabelWeeks(weeks, chart.lastWeek),
                        [&](int week, std::int32_t market::Week::*field) {
                            const std::int32_t price = weeks[week].*field;
                            return chart.blind ? PercentChange(price, chart.base)
                                               : market::FormatPrice(price, weeks.priceDecimals());
                        });
    }
    if (chart.blind) {
        const VolumeTotal total = ShownVolumes(weeks, chart.lastWeek);
        market::Weeks shares = weeks;
        for (int week = kFirstChartWeek; week <= chart.lastWeek; ++week) {
            shares[week].volume = VolumeShare(weeks[week].volume, total);
        }
        DrawVolumeBars(canvas, ChartInput{shares, chart.lastWeek, chart.toggles, scale},
                       [](std::int32_t share) { return SharePercent(share, 9); });
    } else {
        DrawVolumeBars(canvas, in);
    }
    DrawDeviationLines(canvas, weeks, chart.lastWeek, chart.toggles);
    DrawOscillatorLines(canvas, in);
    // Nothing drawn before may cover the title.
    canvas.brush.color = platform::palette::white;
    DrawTitleText(canvas, chart.title);
    const BoardShape shape = ShapeOnScale(kChartWidth, scale, log, chart.board);
    DrawOddsBoard(chartBitmap, shape, chart.board, chart.base);
    return shape;
}

}  // namespace velmora::chart
