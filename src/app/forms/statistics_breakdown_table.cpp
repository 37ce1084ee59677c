/*
 * Lays out and paints a table of grouped answer figures by hand, with a small bar at the end of a
 * group's line when it has a band. Show flattens the breakdowns into headings and group lines, and
 * SetScale picks the font. Both end in Lay, which measures the texts and stores the cells, the
 * bars and the natural size that the size hints return. paintEvent draws from those stored
 * results, so a change to the lines, the font or the scale shows nothing new until Lay has run
 * again.
 */
#include "app/forms/statistics_breakdown_table.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/shell/screen_fonts.h"
#include "app/shell/screen_style.h"
#include "history/statistics.h"

namespace velmora::app {
namespace {

// Both lengths are for scale 1; SetScale and Lay multiply them by the scale in force.
constexpr int kTextPixels = 10;
constexpr int kBarWidth = 48;
const QColor kBandFill(120, 150, 220);
const QColor kReturnFill(255, 221, 0);

// A dash keeps a missing figure apart from a return of zero.
QString Figure(const std::optional<double>& value) {
    return value ? QString::fromStdString(history::FixedTwo(*value)) : QStringLiteral("-");
}

QString BandText(const std::optional<history::ChanceBand>& band) {
    return band ? Figure(band->low) + QStringLiteral("–") + Figure(band->high)
                : QStringLiteral("-");
}

// Above chance's band the return reads good, below it bad.
QColor ReturnColour(const std::optional<double>& value,
                    const std::optional<history::ChanceBand>& band) {
    // The band's edges count as chance: with a band of 0.80 to 1.20, 1.35 reads good, 0.70 bad and
    // 1.20 plain. Without a return or a band there is nothing to judge, so the text stays plain.
    if (value && band && *value > band->high) {
        return look::kGood;
    }
    if (value && band && *value < band->low) {
        return look::kBad;
    }
    return look::kText;
}

}  // namespace

BreakdownTable::BreakdownTable(QWidget* parent) : QWidget(parent) {
    // A picture to look at: no stop for Tab.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // With no lines yet this lays out the column headings alone, so the size hints are right
    // before the first Show.
    SetScale(1);
}

void BreakdownTable::Show(const std::vector<history::Breakdown>& breakdowns) {
    lines_.clear();
    for (const history::Breakdown& b : breakdowns) {
        // A split without groups would leave a heading with nothing under it.
        if (b.groups.empty()) {
            continue;
        }
        // The known keys get a translated heading and another key appears as it stands. The words
        // are fixed here, so a change of language needs another Show.
        const QString heading = b.by == "indicators" ? tr("Indicators")
                                : b.by == "trend"    ? tr("Trend before")
                                : b.by == "mode"     ? tr("Mode")
                                                     : QString::fromStdString(b.by);
        lines_.push_back({.name = heading, .heading = true});
        for (const history::BreakdownGroup& g : b.groups) {
            lines_.push_back({.name = QString::fromStdString(g.name),
                              .answers = g.figures.answers,
                              .value = g.figures.returnPerCoin,
                              .band = g.figures.band});
        }
    }
    Lay();
}

void BreakdownTable::SetScale(double scale) {
    scale_ = scale;
    // The font must be set before Lay, which measures with font(); the height never falls below
    // one pixel.
    setFont(ScreenFont(std::max(1, static_cast<int>(std::lround(kTextPixels * scale)))));
    Lay();
}

// Works in two passes: the first collects the texts and measures the columns, the second places
// cells and bars, since no column's left edge is known until the widths before it are.
void BreakdownTable::Lay() {
    const QFontMetrics metrics(font());
    const auto scaled = [this](int length) {
        return static_cast<int>(std::lround(length * scale_));
    };
    const int lineHeight = metrics.height() + scaled(3);
    const int gap = scaled(6);
    const int indent = scaled(6);
    const int barWidth = scaled(kBarWidth);

    // The texts of each line by column: name, answers, return, band.
    struct Texts {
        std::array<QString, 4> columns;
        bool heading = false;
        QColor returnColour;
    };
    std::vector<Texts> rows;
    // Row 0 holds the column headings, so rows[r] belongs to lines_[r - 1] from here on. It is
    // marked as a heading too, which is why the tests below also ask for r > 0.
    rows.push_back({{QString(), tr("answers"), tr("return"), tr("chance band")}, true, {}});
    for (const Line& line : lines_) {
        if (line.heading) {
            rows.push_back({{line.name, {}, {}, {}}, true, {}});
        } else {
            rows.push_back({{line.name, QString::number(line.answers), Figure(line.value),
                             BandText(line.band)},
                            false,
                            ReturnColour(line.value, line.band)});
        }
    }
    std::array<int, 4> widths{};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < 4; ++c) {
            // A section's name stands alone on its line, across the columns.
            if (rows[r].heading && r > 0) {
                continue;
            }
            const int extra = c == 0 ? indent : 0;
            widths[c] = std::max(widths[c], metrics.horizontalAdvance(rows[r].columns[c]) + extra);
        }
    }
    // The fifth entry is where the bars start. Widths of 60, 40, 30 and 50 with a gap of 6 give 0,
    // 66, 112, 148 and 204, and a bar width of 48 makes the table 252 wide.
    std::array<int, 5> lefts{};
    for (std::size_t c = 1; c < lefts.size(); ++c) {
        lefts[c] = lefts[c - 1] + widths[c - 1] + gap;
    }
    const int tableWidth = lefts[4] + barWidth;

    // One scale for every bar, wide enough for each band and return.
    double low = 1, high = 1;
    for (const Line& line : lines_) {
        for (const std::optional<double>& v :
             {line.value, line.band ? std::optional(line.band->low) : std::nullopt,
              line.band ? std::optional(line.band->high) : std::nullopt}) {
            if (v && std::isfinite(*v)) {
                low = std::min(low, *v);
                high = std::max(high, *v);
            }
        }
    }
    // Starting both ends at 1 keeps a return of 1 in view. The added 0.1 keeps the range from
    // being empty: with no figures at all, low becomes 0.995 and high about 1.005, so x never
    // divides by zero.
    low = std::max(0.0, low - 0.05 * (high - low + 0.1));
    high += 0.05 * (high - low + 0.1);
    const auto x = [&](double v) { return lefts[4] + (v - low) / (high - low) * barWidth; };

    cells_.clear();
    bars_.clear();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int top = static_cast<int>(r) * lineHeight;
        const int row = static_cast<int>(r);
        if (rows[r].heading && r > 0) {
            cells_.push_back(
                {rows[r].columns[0],
                 QRect(0, top, std::max(tableWidth, metrics.horizontalAdvance(rows[r].columns[0])),
                       lineHeight),
                 row, true, look::kCaption, Qt::AlignLeft});
            continue;
        }
        for (std::size_t c = 0; c < 4; ++c) {
            if (rows[r].columns[c].isEmpty()) {
                continue;
            }
            const int extra = c == 0 ? indent : 0;
            const QColor colour = r == 0   ? look::kMuted
                                  : c == 2 ? rows[r].returnColour
                                           : look::kText;
            cells_.push_back({rows[r].columns[c],
                              QRect(lefts[c] + extra, top, widths[c] - extra, lineHeight), row,
                              r == 0, colour, c == 0 ? Qt::AlignLeft : Qt::AlignRight});
        }
        if (r == 0) {
            continue;
        }
        // Skips over the column headings, which have no entry in lines_.
        const Line& line = lines_[r - 1];
        if (line.band) {
            const double barTop = top + lineHeight * 0.2;
            const double barHeight = lineHeight * 0.6;
            Bar bar;
            bar.band = QRectF(QPointF(x(line.band->low), barTop),
                              QPointF(x(line.band->high), barTop + barHeight));
            bar.expected = x(line.band->expected);
            if (line.value) {
                bar.value = QRectF(QPointF(x(low), barTop + barHeight * 0.25),
                                   QPointF(x(*line.value), barTop + barHeight * 0.75));
            }
            bars_.push_back(bar);
        }
    }
    int tall = static_cast<int>(rows.size()) * lineHeight;
    int wide = tableWidth;
    for (const Cell& cell : cells_) {
        // A long section name can reach past the last column; right() is the last pixel inside the
        // box, hence the 1.
        wide = std::max(wide, cell.box.right() + 1);
    }
    natural_ = QSize(wide, tall);
    // The layout has to ask for the size hints again, as natural_ has just changed.
    updateGeometry();
    update();
}

void BreakdownTable::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    for (const Bar& bar : bars_) {
        QColor band = kBandFill;
        band.setAlpha(170);
        painter.fillRect(bar.band, band);
        // Lay leaves this rectangle empty for a group without a return; its band and centre line
        // are still drawn.
        if (!bar.value.isEmpty()) {
            painter.fillRect(bar.value, kReturnFill);
        }
        painter.setPen(QPen(look::kText, std::max(1.0, scale_)));
        painter.drawLine(QPointF(bar.expected, bar.band.top()),
                         QPointF(bar.expected, bar.band.bottom()));
    }
    for (const Cell& cell : cells_) {
        painter.setPen(cell.colour);
        painter.drawText(cell.box, cell.align | Qt::AlignVCenter, cell.text);
    }
}

}  // namespace velmora::app
