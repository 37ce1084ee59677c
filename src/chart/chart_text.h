#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "draw/canvas.h"

namespace velmora::chart {

// The chart's own Japanese texts as Shift-JIS bytes, the character set every
// chart font is set to.
inline constexpr std::string_view kTitleOpen = "\x8F\x54\x91\xAB(";  // "週足("
inline constexpr std::string_view kLabelOpen = " \x8E\x6E ";         // " 始 "
inline constexpr std::string_view kLabelHigh = " \x8D\x82 ";         // " 高 "
inline constexpr std::string_view kLabelLow = " \x88\xC0 ";          // " 安 "
inline constexpr std::string_view kLabelClose = " \x8F\x49 ";        // " 終 "
inline constexpr std::string_view kLabelVolume = " \x8F\x6F ";       // " 出 "
inline constexpr std::string_view kLabelChange = " \x91\x4F ";       // " 前 "
inline constexpr std::string_view kHiraganaA = "\x82\xA0";           // "あ", measures a line
inline constexpr std::string_view kGameOverText =
    "\x81\x99\x81\x99\x81\x99Game Over\x81\x99\x81\x99\x81\x99";  // "☆☆☆Game Over☆☆☆"

// The words the chart writes around its figures, in the chart's character set:
// the title's opening and the week readout's labels. Each label keeps the
// width of the Japanese one (a space, a full-width character, a space), so
// the figures stand where they do in Japanese, in either language.
struct ChartLabels {
    std::string_view titleOpen = kTitleOpen;
    std::string_view open = kLabelOpen;
    std::string_view high = kLabelHigh;
    std::string_view low = kLabelLow;
    std::string_view close = kLabelClose;
    std::string_view volume = kLabelVolume;
    std::string_view change = kLabelChange;
    // Before the week's number in a blind readout ("week -3").
    std::string_view week = "\x8F\x54 ";  // "週 "
    // A board cell's readout: its range ("+3% to +8%"), odds and stake.
    std::string_view rangeTo = "\x81\x60";           // "～"
    std::string_view odds = "\x94\x7B\x97\xA6 ";     // "倍率 "
    std::string_view stake = "  \x93\x71\x82\xAF ";  // "  賭け "

    static constexpr ChartLabels Japanese() { return {}; }
    static constexpr ChartLabels English() {
        return {"Weekly(", " O  ",  " H  ", " L  ",  " C  ",    " V  ",
                " Chg ",   "week ", " to ", "odds ", "  stake "};
    }
    bool operator==(const ChartLabels&) const = default;
};

// The face every chart text uses.
inline constexpr std::string_view kChartFace = "ＭＳ ゴシック";

// value right-aligned in width characters, like "%8d"; "%d" for width 0.
std::string FormatInt(std::int64_t value, int width = 0);

// Sets the chart face, Shift-JIS, bold, at size points in color.
void SetChartFont(draw::Canvas& canvas, int points, draw::Color color);

}  // namespace velmora::chart
