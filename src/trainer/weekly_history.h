#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "market/question_window.h"
#include "market/weeks.h"
#include "platform/numbers.h"

namespace velmora::trainer {

// Slots of a question window: the chart shows weeks 90 to 140 and hides 141
// to 150, as in the classic game.
inline constexpr int kFirstShownWeek = market::kFirstChartWeek;
inline constexpr int kLastShownWeek = market::kLastShownWeek;
inline constexpr int kHiddenWeeks = market::kHiddenWeeks;
// The first line a window may end at: slot 90 then holds line 1.
inline constexpr int kFirstWindowEnd = 61;

// The whole text of one weekly price file with its lines, so that any window
// of it loads without reading the file again.
class WeeklyHistory {
  public:
    explicit WeeklyHistory(std::string text, std::filesystem::path file = {});
    // Reads the file whole. Throws FileOpenError naming it.
    static WeeklyHistory Read(const std::filesystem::path& file);

    int LineCount() const { return static_cast<int>(lines_.size()); }
    const std::filesystem::path& file() const { return file_; }

    // The first line of the window that ends at endLine.
    static int FirstLineOf(int endLine) { return std::max(1, endLine - market::kWeekCount + 1); }

    // The decimal places of the prices of lines first to last (1-based), as
    // the loader takes them for a file of those lines alone: a window counts
    // in units of its own lines, so no line after it can change it.
    int DecimalsOf(int first, int last) const;
    // Those of the window ending at endLine, and of its shown weeks only
    // (the lines before the hidden ten), which all that is drawn before the
    // answer counts in.
    int WindowDecimals(int endLine) const { return DecimalsOf(FirstLineOf(endLine), endLine); }
    int ShownDecimals(int endLine) const {
        return DecimalsOf(FirstLineOf(endLine), endLine - kHiddenWeeks);
    }

    // Loads the window that ends at endLine (1-based, oldest line first)
    // exactly as the game loads a file whose last line is endLine: slot 150
    // holds that line, slot 150 - k line endLine - k. Prices count in units
    // of `decimals` places, by default the window's own. Errors name the file
    // and the line as the loader does. IndexError for an endLine outside the
    // file.
    void LoadWindow(int endLine, market::Weeks& weeks,
                    std::optional<int> decimals = std::nullopt) const;

    // The decimal places of the whole file: DecimalsOf all its lines.
    int FileDecimals() const { return fileDecimals_; }

    // What the pool needs of one line: its close (field 6, in units of the
    // file's decimals as the loader reads it; 0 when it cannot be read, and
    // such a line never prices a window), and whether the loader reads every
    // field it stores from the line (a price that reads in the file's places
    // reads in any window's, and one that does not in none).
    struct LineFacts {
        std::int32_t close = 0;
        bool loads = false;
        // What the chart themes need of a line that loads, in the file's places.
        std::int32_t open = 0, high = 0, low = 0;
        std::int64_t volume = 0;
    };
    // The facts of every line, oldest first, in one pass over the file.
    std::vector<LineFacts> ReadLineFacts() const;
    // The close (field 6) of every line in units of decimals places as the
    // loader reads it, oldest first; 0 where it cannot be read.
    std::vector<std::int32_t> ReadCloses(int decimals) const;
    // The digits of each line's prices, oldest first, from which DecimalsOf
    // takes its places.
    const std::vector<platform::DecimalDigits>& PriceDigits() const { return digits_; }

    const std::string& text() const { return text_; }
    std::string_view Line(int line) const;

  private:
    struct LineSpan {
        std::size_t start;
        std::size_t size;
    };
    std::string text_;
    // Offsets rather than views: a moved short string changes its address.
    std::vector<LineSpan> lines_;
    std::filesystem::path file_;
    std::vector<platform::DecimalDigits> digits_;
    int fileDecimals_ = 0;
};

}  // namespace velmora::trainer
