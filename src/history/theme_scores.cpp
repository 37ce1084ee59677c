/*
 * Turns a player's scored answers into a ranked board of themes with the weak ones marked, and
 * into the set of themes to ask again now. ScoreThemes and DueThemes read an answer's themes as
 * bits, theme t being bit t, so one answer counts in each theme it carries. ScoreThemes sums up
 * the themes through MeanOf, marks weak ones round by round, then sorts; WeakThemes packs those
 * marks back into bits. DueThemes works apart from the board, from runs of misses and answer
 * times, and relies on the answers coming oldest first.
 */
#include "history/theme_scores.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

namespace velmora::history {
namespace {

constexpr double kZ95 = 1.959963984540054;
constexpr std::array<int, 4> kComebackDays{1, 3, 7, 14};

// Seconds since 1970 of "2027-01-04T05:00:00Z"; nothing for other text.
std::optional<std::int64_t> UnixSeconds(const std::string& text) {
    std::tm parts{};
    // Nineteen characters reach through the seconds; what follows them, such as the Z, is not
    // checked.
    if (text.size() < 19 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &parts.tm_year, &parts.tm_mon,
                    &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec) != 6) {
        return std::nullopt;
    }
    // tm counts years from 1900 and months from 0; timegm then reads the fields as UTC, whatever
    // the machine's time zone.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    return static_cast<std::int64_t>(timegm(&parts));
}

}  // namespace

MeanScore MeanOf(std::span<const double> scores) {
    MeanScore result;
    result.answers = static_cast<int>(scores.size());
    if (scores.empty()) {
        return result;
    }
    double sum = 0;
    for (const double s : scores) {
        sum += s;
    }
    const double n = static_cast<double>(scores.size());
    result.mean = sum / n;
    result.low = result.high = result.mean;
    if (scores.size() >= 2) {
        double squares = 0;
        for (const double s : scores) {
            squares += (s - result.mean) * (s - result.mean);
        }
        // Dividing by n - 1 gives the sample variance, and by n again the squared standard error:
        // scores 0.1 and 0.3 have mean 0.2 and squares 0.02, so half is 1.96 * 0.1, about 0.196.
        const double half = kZ95 * std::sqrt(squares / (n - 1) / n);
        result.low = result.mean - half;
        result.high = result.mean + half;
    }
    return result;
}

ThemeBoard ScoreThemes(std::span<const ThemeAnswer> answers, int themeCount) {
    ThemeBoard board;
    std::vector<double> all;
    std::vector<std::vector<double>> byTheme(static_cast<std::size_t>(themeCount));
    all.reserve(answers.size());
    for (const ThemeAnswer& answer : answers) {
        all.push_back(answer.score);
        board.practice += answer.kind == kPracticeRound ? 1 : 0;
        for (int t = 0; t < themeCount; ++t) {
            if ((answer.themes >> t & 1u) != 0) {
                byTheme[static_cast<std::size_t>(t)].push_back(answer.score);
            }
        }
    }
    board.overall = MeanOf(all);
    for (int t = 0; t < themeCount; ++t) {
        const std::vector<double>& scores = byTheme[static_cast<std::size_t>(t)];
        if (!scores.empty()) {
            board.themes.push_back({t, MeanOf(scores), false});
        }
    }
    // Themes come together (a downtrend is mostly below its cloud), so a
    // theme is judged on its answers that carry no theme found weak before
    // it: the weakest first, until no other stays below the overall score.
    std::uint32_t weak = 0;
    // Each round marks at most one theme, the one whose interval's upper end lies lowest, and the
    // loop ends with the first round that marks none.
    for (bool found = true; found;) {
        found = false;
        double lowest = board.overall.mean;
        ThemeScore* weakest = nullptr;
        for (ThemeScore& row : board.themes) {
            if (row.weak) {
                continue;
            }
            std::vector<double> scores;
            for (const ThemeAnswer& answer : answers) {
                // Answers with a theme already marked are left out: if 7 of 10 answers below the
                // cloud are also in a downtrend found weak, 3 remain, fewer than
                // kLeastWeakAnswers, and the theme stays unmarked. Its row.score still covers all
                // 10.
                if ((answer.themes >> row.theme & 1u) != 0 && (answer.themes & weak) == 0) {
                    scores.push_back(answer.score);
                }
            }
            const MeanScore own = MeanOf(scores);
            if (own.answers >= kLeastWeakAnswers && own.high < lowest) {
                lowest = own.high;
                weakest = &row;
            }
        }
        if (weakest != nullptr) {
            weakest->weak = true;
            // The mask has 32 bits, so theme indices must stay below 32.
            weak |= std::uint32_t{1} << weakest->theme;
            found = true;
        }
    }
    std::stable_sort(board.themes.begin(), board.themes.end(),
                     [](const ThemeScore& a, const ThemeScore& b) {
                         // Too few answers say little either way: they rank last.
                         const bool aCounts = a.score.answers >= kLeastWeakAnswers;
                         const bool bCounts = b.score.answers >= kLeastWeakAnswers;
                         // With one answer low equals the mean, so without the count test a single
                         // good answer could rank first.
                         return aCounts != bCounts ? aCounts : a.score.low > b.score.low;
                     });
    return board;
}

std::uint32_t WeakThemes(const ThemeBoard& board) {
    std::uint32_t weak = 0;
    for (const ThemeScore& row : board.themes) {
        if (row.weak) {
            weak |= std::uint32_t{1} << row.theme;
        }
    }
    return weak;
}

std::uint32_t DueThemes(std::span<const ThemeAnswer> answers, int themeCount,
                        const std::string& now) {
    const std::optional<std::int64_t> nowSeconds = UnixSeconds(now);
    if (!nowSeconds) {
        return 0;
    }
    std::vector<int> missesInRow(static_cast<std::size_t>(themeCount), 0);
    std::vector<std::int64_t> lastMiss(static_cast<std::size_t>(themeCount), 0);
    for (const ThemeAnswer& answer : answers) {
        const bool miss = answer.score < 0;
        // An unreadable time counts as 1970, so the wait after such a miss has long passed.
        const std::int64_t at = UnixSeconds(answer.answeredAt).value_or(0);
        for (int t = 0; t < themeCount; ++t) {
            if ((answer.themes >> t & 1u) == 0) {
                continue;
            }
            const auto i = static_cast<std::size_t>(t);
            missesInRow[i] = miss ? missesInRow[i] + 1 : 0;
            if (miss) {
                lastMiss[i] = at;
            }
        }
    }
    std::uint32_t due = 0;
    for (int t = 0; t < themeCount; ++t) {
        const auto i = static_cast<std::size_t>(t);
        if (missesInRow[i] == 0) {
            continue;
        }
        // The run's length picks the wait, and the last entry serves longer runs: 2 misses give
        // index 1 and 3 days, 6 misses index 3 and 14 days.
        const int step = std::min(missesInRow[i], static_cast<int>(kComebackDays.size())) - 1;
        const std::int64_t wait =
            std::int64_t{kComebackDays[static_cast<std::size_t>(step)]} * 86400;
        if (*nowSeconds >= lastMiss[i] + wait) {
            due |= std::uint32_t{1} << t;
        }
    }
    return due;
}

}  // namespace velmora::history
