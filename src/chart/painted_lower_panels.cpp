/*
 * Draws the panels below the prices and the week labels under them, each function mapping its
 * values to y inside a rectangle that LayOut made. Volumes and the week axis change their wording
 * with scene.blind, while the deviation and oscillator panels read the same either way. The two
 * line panels hand nested lambdas to shared drawing helpers: the outer one picks a field of the
 * week, the inner one gives its y or nothing. Each panel function dereferences its optional
 * rectangle at once, so it may be called only when that panel was laid out.
 */
#include "chart/painted_lower_panels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "chart/painted_drawing.h"
#include "chart/painted_numbers.h"
#include "chart/painted_palette.h"
#include "market/indicator_table.h"
#include "market/weeks.h"

namespace velmora::chart::painted {

void DrawVolumes(QPainter& painter, const TrainerScene& scene, const Panels& p, const Fonts& f) {
    const QRectF r = *p.volume;
    DrawFrame(painter, r);
    // Before the answer each week is a share of the shown weeks' average, so
    // its size cannot name the stock.
    long double sum = 0;
    // Weeks without volume are left out of the average as well as the bars, so they do not pull it
    // down. The running sum is a long double because a sum of 64-bit volumes could overflow an
    // integer.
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
    // With no volume at all the empty frame stays, and the division below is avoided.
    if (counted == 0) {
        return;
    }
    const double average = static_cast<double>(sum / counted);
    // The tallest bar stops short of the frame, at 1 / 1.05 or about 95% of the height.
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
        // Volumes of 100, 200 and 300 average 200, so a blind scene labels the average 100% and
        // the top 150%, with no absolute figure.
        return scene.blind ? LocaleOf(ja).toString(std::lround(volume / average * 100)) +
                                 QStringLiteral("%")
                           : Q(ShortVolume(std::llround(volume), ja));
    };
    const double topY = r.bottom() - r.height() * static_cast<double>(top) / scaleTop;
    DrawAxisText(painter, f, p, averageY, label(average));
    // The top label gives way when it would sit within one text line of the average's.
    if (averageY - topY > f.smallMetrics.height()) {
        DrawAxisText(painter, f, p, topY, label(static_cast<double>(top)));
    }
}

void DrawDeviation(QPainter& painter, const TrainerScene& scene, const Panels& p, const Fonts& f) {
    const QRectF r = *p.deviation;
    DrawFrame(painter, r);
    const auto y = [&r](double percent) {
        // A deviation of 30% lies 2 pixels inside the panel's edge, and 0 is at the middle. Larger
        // values fall outside and are cut by the clip below.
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
    // The clip starts after the axis labels, so that it applies to the lines alone; restore also
    // undoes the painter settings made under it.
    painter.save();
    painter.setClipRect(r);
    // Each moving average's distance from the close, in the average's colour.
    const auto deviation = [&](market::WeekField field) {
        // field is captured by value because the outer lambda's parameter is gone by the time the
        // inner one runs.
        return [&, field](int week) -> std::optional<double> {
            const market::Week& w = scene.weeks[week];
            if (w.close <= 0 || w.*field <= 0) {
                return std::nullopt;
            }
            // The average is the reference: a close of 110 over an average of 100 plots at +10.
            return y(ChangePercent(w.close, w.*field));
        };
    };
    for (const std::size_t average : {market::kShortAverage, market::kLongAverage}) {
        DrawRowLines(painter, scene, p, average, 1.2, deviation);
    }
    painter.restore();
}

void DrawOscillators(QPainter& painter, const TrainerScene& scene, const Panels& p,
                     const Fonts& f) {
    const QRectF r = *p.oscillator;
    DrawFrame(painter, r);
    // 0 is the bottom edge and 100 the top.
    const auto y = [&r](double value) { return r.bottom() - value / 100.0 * r.height(); };
    painter.setPen(QPen(kGrid, 1));
    for (const double v : {20.0, 50.0, 80.0}) {
        painter.drawLine(QPointF(r.left(), y(v)), QPointF(r.right(), y(v)));
    }
    const bool ja = scene.words.japanese;
    // Percent puts a plus before positive changes; an oscillator's level is not a change, so the
    // sign is removed.
    DrawAxisText(painter, f, p, y(50), Percent(50, 0, ja).remove(QLatin1Char('+')));
    // The labels are 30% of the height apart, so at four text lines they still have 1.2 lines
    // each.
    if (r.height() > 4 * f.smallMetrics.height()) {
        DrawAxisText(painter, f, p, y(80), QStringLiteral("80%"));
        DrawAxisText(painter, f, p, y(20), QStringLiteral("20%"));
    }
    painter.save();
    painter.setClipRect(r);
    DrawLinesDrawn(painter, scene, p, market::IndicatorDrawing::Oscillator, 1.2,
                   [&](market::WeekField field) {
                       return [&, field](int week) -> std::optional<double> {
                           const std::int32_t v = scene.weeks[week].*field;
                           // Only negative numbers mean no value here. Zero is a real reading and
                           // is drawn at the bottom, unlike in the deviation panel, where zero is
                           // missing data.
                           return v < 0 ? std::nullopt : std::optional<double>(y(v));
                       };
                   });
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
    // Labels step by multiples of five weeks until they have 1.4 sample widths each. With 6-pixel
    // slots and a 30-pixel sample, 42 pixels are needed: 5 weeks give 30, so the step becomes 10.
    // The kSlots limit ends the loop even if the slots have no width.
    while (every < kSlots && SlotWidth(p) * every < sample * 1.4) {
        every += 5;
    }
    double lastRight = -1e9;
    // Walking back from lastWeek anchors the labels to it, so the newest week is the first to get
    // its place.
    for (int week = scene.lastWeek; week >= kFirstChartWeek; week -= every) {
        const QString text = scene.blind ? Signed(week - market::kLastShownWeek, 0, false)
                                         : QString::fromLatin1(scene.weeks[week].date.c_str());
        if (text.isEmpty()) {
            continue;
        }
        const double w = f.smallMetrics.horizontalAdvance(text);
        QRectF r(CentreX(p, week) - w / 2, p.axis.top(), w, h);
        r.moveLeft(std::clamp(r.left(), 0.0, p.plotRight + SlotWidth(p) - w));
        // lastRight holds the left edge of the label drawn before, which lies to the right of this
        // one. A label ending less than 6 pixels before it is dropped; the first has no neighbour
        // and skips the test.
        if (lastRight > -1e8 && r.right() + 6 > lastRight) {
            continue;
        }
        painter.drawText(r, Qt::AlignCenter, text);
        lastRight = r.left();
    }
}

}  // namespace velmora::chart::painted
