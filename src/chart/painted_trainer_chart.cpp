#include "chart/painted_trainer_chart.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "chart/painted_numbers.h"
#include "market/indicators.h"
#include "market/price_format.h"

namespace velmora::chart {
namespace {

// The palette: quiet greys for the frame, one colour per series, sitting on
// white like the classic chart.
const QColor kInk(0x1d, 0x27, 0x33);
const QColor kMuted(0x5b, 0x66, 0x75);
const QColor kGrid(0xe3, 0xe8, 0xee);
const QColor kFrame(0xc3, 0xcb, 0xd5);
const QColor kUp(0x15, 0x8f, 0x6b);
const QColor kDown(0xd2, 0x3f, 0x3a);
const QColor kHiddenGround(0xf3, 0xf5, 0xf8);
const QColor kShortAverage(0x2f, 0x6f, 0xdf);
const QColor kLongAverage(0xc0, 0x6a, 0x00);
const QColor kIchimoku(0x2e, 0x9d, 0x4a);
const QColor kCloud(0x9a, 0xa6, 0xb4);
const QColor kVolume(0x7d, 0x93, 0xb8);
const QColor kCell(0xfb, 0xfc, 0xfe);
const QColor kStaked(0xe2, 0xed, 0xff);
const QColor kWon(0xff, 0xe0, 0x6a);
const QColor kCursor(0xf0, 0x8a, 0x00);
const QColor kAccent(0x1f, 0x5f, 0xbf);

constexpr int kSlots = kLastChartWeek - kFirstChartWeek + 1;

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

double ChangePercent(double price, double base) {
    return (price / base - 1) * 100;
}

// The fewest decimals that tell the board's band edges apart as changes.
int BandDecimals(std::span<const OddsCell> board, double base) {
    double narrowest = std::numeric_limits<double>::max();
    for (const OddsCell& c : board) {
        narrowest = std::min(narrowest, ChangePercent(c.high, base) - ChangePercent(c.low, base));
    }
    return narrowest >= 2 ? 0 : (narrowest >= 0.2 ? 1 : 2);
}

struct Fonts {
    QFont text;
    QFont small;
    QFont title;
    QFont odds;
    QFontMetricsF textMetrics;
    QFontMetricsF smallMetrics;
    QFontMetricsF titleMetrics;
    QFontMetricsF oddsMetrics;

    explicit Fonts(const QFont& base)
        : text(base),
          small(Sized(base, 0.86, false)),
          title(Sized(base, 1.15, true)),
          odds(Sized(base, 1.0, true)),
          textMetrics(text),
          smallMetrics(small),
          titleMetrics(title),
          oddsMetrics(odds) {}

    static QFont Sized(QFont font, double factor, bool bold) {
        if (font.pixelSize() > 0) {
            font.setPixelSize(
                std::max(6, static_cast<int>(std::lround(font.pixelSize() * factor))));
        } else {
            font.setPointSizeF(font.pointSizeF() * factor);
        }
        font.setBold(bold);
        return font;
    }
};

// Price units to y on a log scale.
struct LogScale {
    double centre = 0;  // log price at the panel's middle
    double pixelsPerLog = 1;
    QRectF panel;

    double Y(double price) const {
        return panel.center().y() - (std::log(price) - centre) * pixelsPerLog;
    }
    double PriceAt(double y) const {
        return std::exp(centre + (panel.center().y() - y) / pixelsPerLog);
    }
};

struct Panels {
    QRectF title;
    QRectF readout;
    QRectF heads;  // the board's column heads
    QRectF price;
    std::optional<QRectF> volume;
    std::optional<QRectF> deviation;
    std::optional<QRectF> oscillator;
    QRectF axis;  // the weeks' labels under the panels
    double plotLeft = 0;
    double plotRight = 0;
    std::array<double, market::kBoardColumnCount + 1> columnEdges{};
};

// What a cell writes: its odds beside its stake, its band as a move and,
// after the answer, as prices.
struct CellTexts {
    QString odds;
    QString stake;
    QString move;
    QString prices;
};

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
    return f.oddsMetrics.height() + 2 * f.smallMetrics.height() + 6;
}

double StakeChipWidth(const Fonts& f) {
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
        const double need =
            std::max({f.oddsMetrics.horizontalAdvance(t.odds) + StakeChipWidth(f) + 4,
                      f.smallMetrics.horizontalAdvance(t.move),
                      f.smallMetrics.horizontalAdvance(pricesRoom)});
        double& w = widths[market::ColumnIndex(c.cell.column)];
        w = std::max(w, need);
    }
    for (double& w : widths) {
        w = std::ceil(w + 12);
    }
    return widths;
}

// The share of the price panel the scale uses; the rest keeps labels off its
// edges.
constexpr double kUsedHeight = 0.94;

Panels LayOut(QSizeF size, const TrainerScene& scene, const Fonts& f, double axisWidth,
              const std::array<double, market::kBoardColumnCount>& columns, double cellHeight) {
    Panels p;
    const double pad = std::round(f.textMetrics.height() * 0.6);
    double y = pad;
    p.title = QRectF(pad, y, size.width() - 2 * pad, f.titleMetrics.height());
    y += p.title.height() + 2;
    p.readout = QRectF(pad, y, size.width() - 2 * pad, f.textMetrics.height());
    y += p.readout.height() + pad / 2;
    p.heads = QRectF(0, y, 0, f.smallMetrics.height() + 4);
    y += p.heads.height();

    double boardWidth = 0;
    for (const double w : columns) {
        boardWidth += w;
    }
    const double boardLeft = size.width() - pad - boardWidth;
    p.columnEdges[0] = boardLeft;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        p.columnEdges[c + 1] = p.columnEdges[c] + columns[c];
    }
    p.heads.setLeft(boardLeft);
    p.heads.setRight(boardLeft + boardWidth);
    p.plotLeft = pad + axisWidth;
    p.plotRight = boardLeft - pad;

    const double bottom = size.height() - pad - f.smallMetrics.height() - 2;
    p.axis = QRectF(p.plotLeft, bottom + 2, p.plotRight - p.plotLeft, f.smallMetrics.height());
    // The lower panels only for what is ticked; the price panel takes the rest.
    const bool deviation = scene.toggles.shortAverage || scene.toggles.longAverage;
    const bool oscillator = scene.toggles.psychoLine || scene.toggles.volumeRatio ||
                            scene.toggles.rsi || scene.toggles.stochastics;
    const double lowerWeights = 1.5 + (deviation ? 1.2 : 0) + (oscillator ? 1.5 : 0);
    const int gaps = 1 + (deviation ? 1 : 0) + (oscillator ? 1 : 0);
    const double room = std::max(40.0, bottom - y - gaps * pad);
    // The price panel holds the board's six rows of text; the panels below
    // give up room for that, down to a few lines each.
    const double boardNeed = cellHeight * market::kMostBoardRows / kUsedHeight + 2;
    const double lowerLeast = gaps * f.smallMetrics.height() * 2.5;
    const double priceHeight =
        std::max(room * 6.0 / (6.0 + lowerWeights), std::min(boardNeed, room - lowerLeast));
    const double unit = (room - priceHeight) / lowerWeights;
    const double width = p.plotRight - p.plotLeft;
    p.price = QRectF(p.plotLeft, y, width, priceHeight);
    y += p.price.height() + pad;
    p.volume = QRectF(p.plotLeft, y, width, unit * 1.5);
    y += p.volume->height() + pad;
    if (deviation) {
        p.deviation = QRectF(p.plotLeft, y, width, unit * 1.2);
        y += p.deviation->height() + pad;
    }
    if (oscillator) {
        p.oscillator = QRectF(p.plotLeft, y, width, unit * 1.5);
    }
    return p;
}

double SlotLeftX(const Panels& p, int week) {
    return p.plotLeft + (p.plotRight - p.plotLeft) * (week - kFirstChartWeek) / kSlots;
}
double SlotWidth(const Panels& p) {
    return (p.plotRight - p.plotLeft) / kSlots;
}
double CentreX(const Panels& p, int week) {
    return SlotLeftX(p, week) + SlotWidth(p) / 2;
}

// The chart's scale holds the drawn weeks and the whole board. The board
// stands on it where its bands are at least as tall as a cell's text; a calm
// window's board, whose bands would be thinner, gets a scale of its own with
// taller bands, tied to the chart's by lines from each band edge.
struct Scales {
    LogScale chart;
    LogScale board;
    bool detached = false;
};

Scales FitScales(const TrainerScene& scene, const QRectF& panel, double cellHeight) {
    double boardLo = std::numeric_limits<double>::max();
    double boardHi = std::numeric_limits<double>::lowest();
    for (const OddsCell& c : scene.board) {
        boardLo = std::min(boardLo, std::log(c.low));
        boardHi = std::max(boardHi, std::log(c.high));
    }
    double lo = boardLo;
    double hi = boardHi;
    for (int week = kFirstChartWeek; week <= scene.lastWeek; ++week) {
        const market::Week& w = scene.weeks[week];
        if (w.open > 0 && w.low > 0) {
            lo = std::min(lo, std::log(static_cast<double>(w.low)));
            hi = std::max(hi, std::log(static_cast<double>(w.high)));
        }
    }
    Scales scales;
    LogScale& chart = scales.chart;
    chart.panel = panel;
    const double usable = panel.height() * kUsedHeight;
    chart.pixelsPerLog = usable / std::max(1e-9, hi - lo);
    chart.centre = (lo + hi) / 2;
    scales.board = chart;
    const double boardSpan = std::max(1e-9, boardHi - boardLo);
    const double needed = cellHeight * market::kMostBoardRows / boardSpan;
    if (needed > chart.pixelsPerLog * 1.0001) {
        LogScale& board = scales.board;
        scales.detached = true;
        board.pixelsPerLog = std::min(needed, usable / boardSpan);
        // The last shown close where the chart has it, unless the board
        // would leave the panel there.
        const double baseLog = std::log(scene.base);
        const double baseY = chart.Y(scene.base);
        const double half = usable / 2 / board.pixelsPerLog;
        board.centre = std::clamp(baseLog - (panel.center().y() - baseY) / board.pixelsPerLog,
                                  boardHi - half, std::max(boardHi - half, boardLo + half));
    }
    return scales;
}

// The plot gives up width on its right.
void NarrowPlot(Panels& p, double by) {
    p.plotRight -= by;
    for (QRectF* r : {&p.price, &p.axis}) {
        r->setRight(p.plotRight);
    }
    for (std::optional<QRectF>* r : {&p.volume, &p.deviation, &p.oscillator}) {
        if (*r) {
            (*r)->setRight(p.plotRight);
        }
    }
}

struct AxisLabel {
    double y;
    QString text;
};

// Grid lines at round changes before the answer and round prices after it.
std::vector<AxisLabel> PriceAxis(const TrainerScene& scene, const LogScale& scale, const Fonts& f) {
    const bool ja = scene.words.japanese;
    const double minGap = f.smallMetrics.height() * 2.2;
    std::vector<AxisLabel> labels;
    const double topPrice = scale.PriceAt(scale.panel.top());
    const double bottomPrice = scale.PriceAt(scale.panel.bottom());
    if (scene.blind) {
        const double top = ChangePercent(topPrice, scene.base);
        const double bottom = ChangePercent(bottomPrice, scene.base);
        // Whole-looking changes: no "+12.5%" steps.
        const double step = NiceStep(top - bottom, scale.panel.height(), minGap, false);
        const int decimals = StepDecimals(step);
        for (double p = std::ceil(bottom / step) * step; p <= top; p += step) {
            if (p > -100) {
                labels.push_back({scale.Y(scene.base * (1 + p / 100)), Percent(p, decimals, ja)});
            }
        }
        return labels;
    }
    const double perUnit = std::pow(10.0, -scene.weeks.priceDecimals());
    const double top = topPrice * perUnit;
    const double bottom = bottomPrice * perUnit;
    const double step = NiceStep(top - bottom, scale.panel.height(), minGap);
    const int decimals = StepDecimals(step);
    for (double v = std::ceil(bottom / step) * step; v <= top; v += step) {
        if (v > 0) {
            labels.push_back({scale.Y(v / perUnit), LocaleOf(ja).toString(v, 'f', decimals)});
        }
    }
    return labels;
}

// Labels placed one by one where they cover nothing placed before.
class LabelPlacer {
  public:
    explicit LabelPlacer(QRectF bounds) : bounds_(bounds) {}
    void Block(const QRectF& r) { placed_.push_back(r); }
    // The first candidate inside the bounds that covers nothing; else the
    // one that covers least.
    QRectF Place(const std::vector<QRectF>& candidates) {
        QRectF best;
        double bestCover = std::numeric_limits<double>::max();
        for (QRectF c : candidates) {
            c.moveLeft(std::clamp(c.left(), bounds_.left(), bounds_.right() - c.width()));
            c.moveTop(std::clamp(c.top(), bounds_.top(), bounds_.bottom() - c.height()));
            double cover = 0;
            for (const QRectF& p : placed_) {
                const QRectF overlap = c.intersected(p);
                cover += overlap.width() * overlap.height();
            }
            if (cover < bestCover) {
                best = c;
                bestCover = cover;
                if (cover == 0) {
                    break;
                }
            }
        }
        placed_.push_back(best);
        return best;
    }

  private:
    QRectF bounds_;
    std::vector<QRectF> placed_;
};

void DrawLine(QPainter& painter, const Panels& p, int first, int last,
              const std::function<std::optional<double>(int)>& y) {
    QPainterPath path;
    bool open = false;
    for (int week = first; week <= last; ++week) {
        const std::optional<double> v = y(week);
        if (!v) {
            open = false;
            continue;
        }
        const QPointF at(CentreX(p, week), *v);
        if (open) {
            path.lineTo(at);
        } else {
            path.moveTo(at);
            open = true;
        }
    }
    painter.drawPath(path);
}

std::optional<double> PriceY(const LogScale& scale, std::int32_t units) {
    if (units <= 0) {
        return std::nullopt;
    }
    return scale.Y(units);
}

void DrawIchimoku(QPainter& painter, const TrainerScene& scene, const Panels& p,
                  const LogScale& scale) {
    const market::Weeks& w = scene.weeks;
    const int spanEnd = scene.lastWeek >= kLastChartWeek
                            ? kLastChartWeek
                            : std::min(scene.lastWeek + 5, kLastChartWeek);
    // The cloud between the two leading spans.
    QPolygonF upper;
    QPolygonF lower;
    for (int week = kFirstChartWeek; week <= spanEnd; ++week) {
        if (w[week].leadingSpan1 > 0 && w[week].leadingSpan2 > 0) {
            upper << QPointF(CentreX(p, week), scale.Y(w[week].leadingSpan1));
            lower.prepend(QPointF(CentreX(p, week), scale.Y(w[week].leadingSpan2)));
        }
    }
    QColor cloud = kCloud;
    cloud.setAlpha(60);
    painter.setPen(Qt::NoPen);
    painter.setBrush(cloud);
    painter.drawPolygon(upper + lower);
    painter.setBrush(Qt::NoBrush);
    const auto series = [&](std::int32_t market::Week::*field) {
        return [&, field](int week) { return PriceY(scale, w[week].*field); };
    };
    painter.setPen(QPen(kCloud, 1));
    DrawLine(painter, p, kFirstChartWeek, spanEnd, series(&market::Week::leadingSpan1));
    DrawLine(painter, p, kFirstChartWeek, spanEnd, series(&market::Week::leadingSpan2));
    painter.setPen(QPen(kIchimoku, 1.2));
    DrawLine(painter, p, kFirstChartWeek, scene.lastWeek, series(&market::Week::conversionLine));
    painter.setPen(QPen(kIchimoku, 1.2, Qt::DashLine));
    DrawLine(painter, p, kFirstChartWeek, scene.lastWeek, series(&market::Week::baseLine));
    painter.setPen(QPen(kDown, 1, Qt::DotLine));
    DrawLine(painter, p, kFirstChartWeek, scene.lastWeek - 5, series(&market::Week::laggingSpan));
}

void DrawCandles(QPainter& painter, const TrainerScene& scene, const Panels& p,
                 const LogScale& scale) {
    const double body = std::max(1.0, SlotWidth(p) * 0.62);
    for (int week = kFirstChartWeek; week <= scene.lastWeek; ++week) {
        const market::Week& w = scene.weeks[week];
        if (w.open <= 0 || w.close <= 0) {
            continue;
        }
        const QColor colour = w.close >= w.open ? kUp : kDown;
        const double x = CentreX(p, week);
        painter.setPen(QPen(colour, 1));
        painter.drawLine(QPointF(x, scale.Y(w.high)), QPointF(x, scale.Y(w.low)));
        const double top = scale.Y(std::max(w.open, w.close));
        const double bottom = scale.Y(std::min(w.open, w.close));
        painter.setBrush(w.close >= w.open ? QBrush(Qt::white) : QBrush(colour));
        painter.drawRect(QRectF(x - body / 2, top, body, std::max(1.0, bottom - top)));
    }
    painter.setBrush(Qt::NoBrush);
}

// A label in a soft box, so it reads over lines.
void DrawTag(QPainter& painter, const QRectF& r, const QString& text, const QColor& ink,
             const QColor& ground) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRoundedRect(r, 3, 3);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(ink);
    painter.drawText(r, Qt::AlignCenter, text);
}

QString PriceText(const TrainerScene& scene, double units, int decimals) {
    if (scene.blind) {
        return Percent(ChangePercent(units, scene.base), 1, scene.words.japanese);
    }
    return Q(GroupedPrice(units, scene.weeks.priceDecimals(), decimals, scene.words.japanese));
}

void DrawPriceLabels(QPainter& painter, const TrainerScene& scene, const Panels& p,
                     const LogScale& scale, const Fonts& f, LabelPlacer& placer, int decimals) {
    int highWeek = 0;
    int lowWeek = 0;
    for (int week = kFirstChartWeek; week <= scene.lastWeek; ++week) {
        const market::Week& w = scene.weeks[week];
        if (w.open <= 0) {
            continue;
        }
        if (highWeek == 0 || w.high > scene.weeks[highWeek].high) {
            highWeek = week;
        }
        if (lowWeek == 0 || w.low < scene.weeks[lowWeek].low) {
            lowWeek = week;
        }
    }
    painter.setFont(f.small);
    const double h = f.smallMetrics.height() + 2;
    const auto box = [&](const QString& text, double x, double y) {
        const double w = f.smallMetrics.horizontalAdvance(text) + 8;
        return QRectF(x - w / 2, y, w, h);
    };
    // The closes first: the last shown one, at the divider, and the answer's.
    const auto closeTag = [&](int week, const QColor& ground) {
        const market::Week& w = scene.weeks[week];
        if (w.close <= 0) {
            return;
        }
        const QString text = PriceText(scene, w.close, decimals);
        const double y = scale.Y(w.close) - h / 2;
        const double x = CentreX(p, week);
        const double width = f.smallMetrics.horizontalAdvance(text) + 8;
        const QRectF r =
            placer.Place({QRectF(x + 4, y, width, h), QRectF(x - 4 - width, y, width, h),
                          QRectF(x + 4, y - h, width, h), QRectF(x + 4, y + h, width, h)});
        DrawTag(painter, r, text, Qt::white, ground);
    };
    closeTag(scene.lastWeek, kAccent);
    if (!scene.blind && scene.lastWeek > market::kLastShownWeek) {
        closeTag(market::kLastShownWeek, kMuted);
    }
    const auto extreme = [&](int week, std::int32_t units, bool above) {
        if (week == 0) {
            return;
        }
        const QString text = PriceText(scene, units, decimals);
        const double x = CentreX(p, week);
        const double y = scale.Y(units);
        const QRectF at = box(text, x, above ? y - h - 2 : y + 2);
        const QRectF r =
            placer.Place({at, at.translated(at.width() / 2 + 4, 0),
                          at.translated(-at.width() / 2 - 4, 0), at.translated(0, above ? -h : h)});
        painter.setPen(kInk);
        painter.drawText(r, Qt::AlignCenter, text);
    };
    extreme(highWeek, highWeek ? scene.weeks[highWeek].high : 0, true);
    extreme(lowWeek, lowWeek ? scene.weeks[lowWeek].low : 0, false);
}

void DrawFrame(QPainter& painter, const QRectF& r) {
    painter.setPen(QPen(kFrame, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
}

void DrawAxisText(QPainter& painter, const Fonts& f, const Panels& p, double y,
                  const QString& text) {
    painter.setFont(f.small);
    painter.setPen(kMuted);
    const double h = f.smallMetrics.height();
    painter.drawText(QRectF(0, y - h / 2, p.plotLeft - 6, h), Qt::AlignRight | Qt::AlignVCenter,
                     text);
}

void DrawVolumes(QPainter& painter, const TrainerScene& scene, const Panels& p, const Fonts& f) {
    const QRectF r = *p.volume;
    DrawFrame(painter, r);
    // Before the answer each week is a share of the shown weeks' average, so
    // its size cannot name the stock.
    long double sum = 0;
    int counted = 0;
    std::int64_t top = 1;
    for (int week = kFirstChartWeek; week <= scene.lastWeek; ++week) {
        const std::int64_t v = scene.weeks[week].volume;
        if (v > 0) {
            sum += static_cast<long double>(v);
            ++counted;
            top = std::max(top, v);
        }
    }
    if (counted == 0) {
        return;
    }
    const double average = static_cast<double>(sum / counted);
    const double scaleTop = static_cast<double>(top) * 1.05;
    const double bar = std::max(1.0, SlotWidth(p) * 0.62);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kVolume);
    for (int week = kFirstChartWeek; week <= scene.lastWeek; ++week) {
        const std::int64_t v = scene.weeks[week].volume;
        if (v <= 0) {
            continue;
        }
        const double height = r.height() * static_cast<double>(v) / scaleTop;
        painter.drawRect(QRectF(CentreX(p, week) - bar / 2, r.bottom() - height, bar, height));
    }
    painter.setBrush(Qt::NoBrush);
    const double averageY = r.bottom() - r.height() * average / scaleTop;
    painter.setPen(QPen(kMuted, 1, Qt::DashLine));
    painter.drawLine(QPointF(r.left(), averageY), QPointF(r.right(), averageY));
    const bool ja = scene.words.japanese;
    const auto label = [&](double volume) {
        return scene.blind ? LocaleOf(ja).toString(std::lround(volume / average * 100)) +
                                 QStringLiteral("%")
                           : Q(ShortVolume(std::llround(volume), ja));
    };
    const double topY = r.bottom() - r.height() * static_cast<double>(top) / scaleTop;
    DrawAxisText(painter, f, p, averageY, label(average));
    if (averageY - topY > f.smallMetrics.height()) {
        DrawAxisText(painter, f, p, topY, label(static_cast<double>(top)));
    }
}

void DrawDeviation(QPainter& painter, const TrainerScene& scene, const Panels& p, const Fonts& f) {
    const QRectF r = *p.deviation;
    DrawFrame(painter, r);
    const auto y = [&r](double percent) {
        return r.center().y() - percent / 30.0 * (r.height() / 2 - 2);
    };
    const bool ja = scene.words.japanese;
    painter.setPen(QPen(kGrid, 1));
    painter.drawLine(QPointF(r.left(), y(0)), QPointF(r.right(), y(0)));
    DrawAxisText(painter, f, p, y(0), Percent(0, 0, ja));
    if (r.height() > 3 * f.smallMetrics.height()) {
        DrawAxisText(painter, f, p, y(25), Percent(25, 0, ja));
        DrawAxisText(painter, f, p, y(-25), Percent(-25, 0, ja));
    }
    painter.save();
    painter.setClipRect(r);
    const auto line = [&](std::int32_t market::Week::*field, const QColor& colour) {
        painter.setPen(QPen(colour, 1.2));
        DrawLine(painter, p, kFirstChartWeek, scene.lastWeek,
                 [&, field](int week) -> std::optional<double> {
                     const market::Week& w = scene.weeks[week];
                     if (w.close <= 0 || w.*field <= 0) {
                         return std::nullopt;
                     }
                     return y(ChangePercent(w.close, w.*field));
                 });
    };
    if (scene.toggles.shortAverage) {
        line(&market::Week::shortAverage, kShortAverage);
    }
    if (scene.toggles.longAverage) {
        line(&market::Week::longAverage, kLongAverage);
    }
    painter.restore();
}

void DrawOscillators(QPainter& painter, const TrainerScene& scene, const Panels& p,
                     const Fonts& f) {
    const QRectF r = *p.oscillator;
    DrawFrame(painter, r);
    const auto y = [&r](double value) { return r.bottom() - value / 100.0 * r.height(); };
    painter.setPen(QPen(kGrid, 1));
    for (const double v : {20.0, 50.0, 80.0}) {
        painter.drawLine(QPointF(r.left(), y(v)), QPointF(r.right(), y(v)));
    }
    const bool ja = scene.words.japanese;
    DrawAxisText(painter, f, p, y(50), Percent(50, 0, ja).remove(QLatin1Char('+')));
    if (r.height() > 4 * f.smallMetrics.height()) {
        DrawAxisText(painter, f, p, y(80), QStringLiteral("80%"));
        DrawAxisText(painter, f, p, y(20), QStringLiteral("20%"));
    }
    struct Line {
        bool ticked;
        std::int32_t market::Week::*field;
        QColor colour;
    };
    const Line lines[] = {
        {scene.toggles.psychoLine, &market::Week::psychoLine, QColor(0x8e, 0x44, 0xad)},
        {scene.toggles.volumeRatio, &market::Week::volumeRatio, QColor(0x80, 0x80, 0x00)},
        {scene.toggles.rsi, &market::Week::rsi, QColor(0x00, 0x80, 0x80)},
        {scene.toggles.stochastics, &market::Week::slowK, kShortAverage},
        {scene.toggles.stochastics, &market::Week::slowD, kDown},
    };
    painter.save();
    painter.setClipRect(r);
    for (const Line& line : lines) {
        if (!line.ticked) {
            continue;
        }
        painter.setPen(QPen(line.colour, 1.2));
        DrawLine(painter, p, kFirstChartWeek, scene.lastWeek,
                 [&](int week) -> std::optional<double> {
                     const std::int32_t v = scene.weeks[week].*line.field;
                     return v < 0 ? std::nullopt : std::optional<double>(y(v));
                 });
    }
    painter.restore();
}

// Weeks counted from the last shown one before the answer; dates after it.
void DrawWeekAxis(QPainter& painter, const TrainerScene& scene, const Panels& p, const Fonts& f) {
    painter.setFont(f.small);
    painter.setPen(kMuted);
    const double h = f.smallMetrics.height();
    const double sample = f.smallMetrics.horizontalAdvance(
        scene.blind ? QStringLiteral("−50") : QStringLiteral("0000/00/00"));
    int every = 5;
    while (every < kSlots && SlotWidth(p) * every < sample * 1.4) {
        every += 5;
    }
    double lastRight = -1e9;
    for (int week = scene.lastWeek; week >= kFirstChartWeek; week -= every) {
        const QString text = scene.blind ? Signed(week - market::kLastShownWeek, 0, false)
                                         : QString::fromLatin1(scene.weeks[week].date.c_str());
        if (text.isEmpty()) {
            continue;
        }
        const double w = f.smallMetrics.horizontalAdvance(text);
        QRectF r(CentreX(p, week) - w / 2, p.axis.top(), w, h);
        r.moveLeft(std::clamp(r.left(), 0.0, p.plotRight + SlotWidth(p) - w));
        if (lastRight > -1e8 && r.right() + 6 > lastRight) {
            continue;
        }
        painter.drawText(r, Qt::AlignCenter, text);
        lastRight = r.left();
    }
}

QString WeekReadout(const TrainerScene& scene, int week, int decimals) {
    const market::Week& w = scene.weeks[week];
    const TrainerChartWords& words = scene.words;
    QString text = scene.blind ? Q(words.week) + QLatin1Char(' ') +
                                     Signed(week - market::kLastShownWeek, 0, false)
                               : QString::fromLatin1(w.date.c_str());
    const auto add = [&](const std::string& label, const QString& value) {
        text += QStringLiteral("   ") + Q(label) + QLatin1Char(' ') + value;
    };
    add(words.open, PriceText(scene, w.open, decimals));
    add(words.high, PriceText(scene, w.high, decimals));
    add(words.low, PriceText(scene, w.low, decimals));
    add(words.close, PriceText(scene, w.close, decimals));
    if (w.volume > 0) {
        if (scene.blind) {
            long double sum = 0;
            int counted = 0;
            for (int i = kFirstChartWeek; i <= scene.lastWeek; ++i) {
                if (scene.weeks[i].volume > 0) {
                    sum += static_cast<long double>(scene.weeks[i].volume);
                    ++counted;
                }
            }
            const double share = static_cast<double>(w.volume) / static_cast<double>(sum / counted);
            add(words.volume, LocaleOf(words.japanese).toString(std::lround(share * 100)) +
                                  QStringLiteral("% ") + Q(words.ofAverage));
        } else {
            add(words.volume, Q(ShortVolume(w.volume, words.japanese)));
        }
    }
    return text;
}

void DrawBoard(QPainter& painter, const TrainerScene& scene, const Panels& p, const Fonts& f,
               const LogScale& scale, PaintedChartLayout& layout, int bandDecimals,
               int priceDecimals) {
    painter.setFont(f.small);
    painter.setPen(kMuted);
    // The heads right above the board, wherever its scale puts it.
    double boardTop = p.price.bottom();
    for (const OddsCell& c : scene.board) {
        boardTop = std::min(boardTop, scale.Y(c.high));
    }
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
        layout.cells[static_cast<std::size_t>(market::CellIndex(c.cell))] = {r.left(), r.top(),
                                                                             r.right(), r.bottom()};
        painter.setPen(QPen(kFrame, 1));
        painter.setBrush(c.won ? kWon : (c.stake > 0 ? kStaked : kCell));
        painter.drawRect(r);
        const CellTexts t = TextsOf(c, scene, bandDecimals, priceDecimals);
        const double lines = f.oddsMetrics.height() + f.smallMetrics.height() +
                             (t.prices.isEmpty() ? 0 : f.smallMetrics.height());
        double y = r.center().y() - lines / 2;
        const QRectF inner = r.adjusted(6, 0, -6, 0);
        // The stake beside the odds, in a chip, never in their place.
        if (!t.stake.isEmpty()) {
            const double d = f.smallMetrics.height();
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
    if (scene.cursor) {
        const PaintedRect c =
            layout.cells[static_cast<std::size_t>(market::CellIndex(*scene.cursor))];
        painter.setPen(QPen(kCursor, 3));
        painter.drawRect(
            QRectF(QPointF(c.left + 1.5, c.top + 1.5), QPointF(c.right - 1.5, c.bottom - 1.5)));
    }
}

QString CellReadout(const TrainerScene& scene, market::BoardCell cell, int bandDecimals,
                    int priceDecimals) {
    for (const OddsCell& c : scene.board) {
        if (c.cell == cell) {
            const CellTexts t = TextsOf(c, scene, bandDecimals, priceDecimals);
            QString text = Q(scene.words.columnHeads[market::ColumnIndex(cell.column)]) +
                           QStringLiteral(":  ") + t.move + QStringLiteral("   ") + t.odds;
            if (!t.stake.isEmpty()) {
                text += QStringLiteral("   ") + Q(scene.words.staked) + QLatin1Char(' ') + t.stake;
            }
            return text;
        }
    }
    return {};
}

void PaintStartPage(QPainter& painter, QSizeF size, const TrainerStartPage& page, const Fonts& f) {
    const double pad = f.textMetrics.height() * 2;
    double y = size.height() * 0.25;
    QFont heading = Fonts::Sized(f.text, 2.0, true);
    painter.setFont(heading);
    painter.setPen(kAccent);
    const double headingHeight = QFontMetricsF(heading).height();
    painter.drawText(QRectF(pad, y, size.width() - 2 * pad, headingHeight), Qt::AlignLeft,
                     Q(page.heading));
    y += headingHeight * 1.5;
    painter.setFont(f.text);
    painter.setPen(kInk);
    for (const std::string& line : page.lines) {
        painter.drawText(QRectF(pad, y, size.width() - 2 * pad, f.textMetrics.height()),
                         Qt::AlignLeft, Q(line));
        y += f.textMetrics.height() * 1.3;
    }
    if (!page.reading) {
        return;
    }
    y += f.textMetrics.height();
    painter.drawText(QRectF(pad, y, size.width() - 2 * pad, f.textMetrics.height()), Qt::AlignLeft,
                     Q(*page.reading));
    y += f.textMetrics.height() * 1.5;
    const QRectF bar(pad, y, size.width() - 2 * pad, f.textMetrics.height() * 0.8);
    DrawFrame(painter, bar);
    if (page.toRead > 0) {
        painter.fillRect(
            QRectF(bar.left(), bar.top(), bar.width() * page.read / page.toRead, bar.height()),
            kAccent);
    }
}

}  // namespace

PaintedChartLayout PaintTrainerChart(QPainter& painter, QSizeF size, const TrainerScene& scene,
                                     const QFont& font) {
    const Fonts f(font);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(), size), Qt::white);
    PaintedChartLayout layout;
    if (!scene.hasChart || scene.board.empty() || scene.base <= 0) {
        PaintStartPage(painter, size, scene.page, f);
        painter.restore();
        return layout;
    }
    const int priceDecimals = TickDecimals(scene.weeks, scene.lastWeek);
    const int bandDecimals = BandDecimals(scene.board, scene.base);

    // The axis is as wide as its widest label could be.
    const QString widest = scene.blind ? QStringLiteral("−100.0%")
                                       : Q(GroupedPrice(scene.base * 3, scene.weeks.priceDecimals(),
                                                        priceDecimals, scene.words.japanese));
    const double axisWidth =
        std::max(f.smallMetrics.horizontalAdvance(widest),
                 f.smallMetrics.horizontalAdvance(scene.blind ? QStringLiteral("1,000%")
                                                              : QStringLiteral("999.9 M"))) +
        10;
    Panels p = LayOut(size, scene, f, axisWidth,
                      ColumnWidths(scene, f, bandDecimals, priceDecimals), CellHeight(f));
    const Scales scales = FitScales(scene, p.price, CellHeight(f));
    const LogScale& scale = scales.chart;
    const double fanWidth = std::round(f.textMetrics.height() * 2.5);
    if (scales.detached) {
        NarrowPlot(p, fanWidth);
    }

    // The hidden weeks' ground and the divider before them.
    const double dividerX = SlotLeftX(p, market::kLastShownWeek + 1);
    const double chartBottom =
        (p.oscillator ? *p.oscillator : (p.deviation ? *p.deviation : *p.volume)).bottom();
    painter.fillRect(QRectF(QPointF(dividerX, p.price.top()), QPointF(p.plotRight, chartBottom)),
                     kHiddenGround);
    if (scene.blind) {
        painter.setFont(f.small);
        painter.setPen(kMuted);
        painter.drawText(QRectF(dividerX, p.heads.top(), p.plotRight - dividerX, p.heads.height()),
                         Qt::AlignCenter | Qt::TextDontClip, Q(scene.words.hidden));
    }

    // Grid and price axis.
    const std::vector<AxisLabel> axis = PriceAxis(scene, scale, f);
    painter.setPen(QPen(kGrid, 1));
    for (const AxisLabel& a : axis) {
        painter.drawLine(QPointF(p.plotLeft, a.y), QPointF(p.plotRight, a.y));
    }
    // The board's band edges across the hidden weeks.
    painter.setPen(QPen(kFrame, 1, Qt::DotLine));
    for (const OddsCell& c : scene.board) {
        if (c.cell.column == market::BoardColumn::X8) {
            for (const double edge : {c.high, c.low}) {
                painter.drawLine(QPointF(dividerX, scale.Y(edge)),
                                 QPointF(p.plotRight, scale.Y(edge)));
            }
        }
    }
    for (const AxisLabel& a : axis) {
        if (a.y > p.price.top() + 4 && a.y < p.price.bottom() - 4) {
            DrawAxisText(painter, f, p, a.y, a.text);
        }
    }

    painter.save();
    painter.setClipRect(p.price);
    if (scene.toggles.ichimoku) {
        DrawIchimoku(painter, scene, p, scale);
    }
    const auto average = [&](bool ticked, std::int32_t market::Week::*field, const QColor& c) {
        if (ticked) {
            painter.setPen(QPen(c, 1.4));
            DrawLine(painter, p, kFirstChartWeek, scene.lastWeek,
                     [&, field](int week) { return PriceY(scale, scene.weeks[week].*field); });
        }
    };
    average(scene.toggles.shortAverage, &market::Week::shortAverage, kShortAverage);
    average(scene.toggles.longAverage, &market::Week::longAverage, kLongAverage);
    if (scene.toggles.candles) {
        DrawCandles(painter, scene, p, scale);
    }
    painter.restore();
    painter.setPen(QPen(kMuted, 1, Qt::DashLine));
    painter.drawLine(QPointF(dividerX, p.price.top()), QPointF(dividerX, chartBottom));
    DrawFrame(painter, p.price);

    LabelPlacer placer(p.price.adjusted(2, 2, -2, -2));
    if (scene.toggles.candles) {
        DrawPriceLabels(painter, scene, p, scale, f, placer, priceDecimals);
    }
    DrawVolumes(painter, scene, p, f);
    if (p.deviation) {
        DrawDeviation(painter, scene, p, f);
    }
    if (p.oscillator) {
        DrawOscillators(painter, scene, p, f);
    }
    DrawWeekAxis(painter, scene, p, f);

    // The readout's week, marked across the panels.
    if (scene.readoutWeek && *scene.readoutWeek >= kFirstChartWeek &&
        *scene.readoutWeek <= scene.lastWeek) {
        const double x = CentreX(p, *scene.readoutWeek);
        QColor mark = kAccent;
        mark.setAlpha(90);
        painter.setPen(QPen(mark, 1));
        painter.drawLine(QPointF(x, p.price.top()), QPointF(x, chartBottom));
    }

    painter.setClipping(false);
    if (scales.detached) {
        // Each band edge from where the chart has it to where the board does.
        painter.setPen(QPen(kFrame, 1));
        for (const OddsCell& c : scene.board) {
            if (c.cell.column == market::BoardColumn::X8) {
                for (const double edge : {c.high, c.low}) {
                    painter.drawLine(QPointF(p.plotRight, scale.Y(edge)),
                                     QPointF(p.columnEdges[0], scales.board.Y(edge)));
                }
            }
        }
    }
    DrawBoard(painter, scene, p, f, scales.board, layout, bandDecimals, priceDecimals);

    painter.setFont(f.title);
    painter.setPen(kInk);
    painter.drawText(p.title, Qt::AlignLeft | Qt::AlignVCenter,
                     f.titleMetrics.elidedText(Q(scene.title), Qt::ElideRight, p.title.width()));
    QString readout;
    if (scene.readoutCell) {
        readout = CellReadout(scene, *scene.readoutCell, bandDecimals, priceDecimals);
    } else if (scene.readoutWeek && *scene.readoutWeek >= kFirstChartWeek &&
               *scene.readoutWeek <= scene.lastWeek && scene.weeks[*scene.readoutWeek].close > 0) {
        readout = WeekReadout(scene, *scene.readoutWeek, priceDecimals);
    }
    painter.setFont(f.text);
    painter.setPen(kMuted);
    painter.drawText(p.readout, Qt::AlignLeft | Qt::AlignVCenter,
                     f.textMetrics.elidedText(readout, Qt::ElideRight, p.readout.width()));
    painter.restore();

    layout.hasChart = true;
    layout.firstSlotLeft = p.plotLeft;
    layout.slotWidth = SlotWidth(p);
    layout.chartTop = p.price.top();
    layout.chartBottom = chartBottom;
    return layout;
}

QImage RenderTrainerChart(QSize size, double devicePixelRatio, const TrainerScene& scene,
                          const QFont& font) {
    QImage image(QSize(static_cast<int>(std::lround(size.width() * devicePixelRatio)),
                       static_cast<int>(std::lround(size.height() * devicePixelRatio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintTrainerChart(painter, QSizeF(size), scene, font);
    return image;
}

}  // namespace velmora::chart
