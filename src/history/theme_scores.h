#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "history/answer_themes.h"

namespace velmora::history {

// A mean score per answer with its 95 % interval (normal approximation of
// the mean: ± 1.96 standard errors; none below two answers).
struct MeanScore {
    int answers = 0;
    double mean = 0;
    double low = 0, high = 0;
};
MeanScore MeanOf(std::span<const double> scores);

// One theme's row of the dashboard.
struct ThemeScore {
    int theme = 0;  // the trainer's theme index
    MeanScore score;
    // At least kLeastWeakAnswers answers, and the whole interval below the
    // player's overall score over the same answers: they read this kind of
    // chart worse than they read charts in general. Judged on the theme's
    // answers that carry no weaker theme, so that a theme that merely comes
    // with a weak one (below the cloud with a downtrend) is not weak for it.
    bool weak = false;
};
inline constexpr int kLeastWeakAnswers = 6;

struct ThemeBoard {
    MeanScore overall;               // every answer counted
    int practice = 0;                // of them from practice rounds
    std::vector<ThemeScore> themes;  // themes with answers, strongest first
};

// The dashboard over answers (oldest first) of themeCount themes: rows ranked
// by their interval's lower end, highest first, so that a row needs both a
// good score and enough answers to rank high; rows of fewer than
// kLeastWeakAnswers answers last.
ThemeBoard ScoreThemes(std::span<const ThemeAnswer> answers, int themeCount);

// The weak themes of a board, as bits.
std::uint32_t WeakThemes(const ThemeBoard& board);

// Themes due to come back: a theme missed (an answer scoring below 0) comes
// back 1, 3, 7 and then every 14 days after its last miss while every one of
// its latest answers is a miss; one answer of it that is no miss ends the run.
// now is an answeredAt time ("2027-01-04T05:00:00Z").
std::uint32_t DueThemes(std::span<const ThemeAnswer> answers, int themeCount,
                        const std::string& now);

}  // namespace velmora::history
