#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace SQLite {
class Database;
}

namespace velmora::history {

// What kind of round a trainer answer came from: a rated round, drawn at
// random or by code, or a practice round drawn toward the player's weak
// themes (kept apart in the statistics).
inline constexpr std::string_view kRatedRound = "rated";
inline constexpr std::string_view kPracticeRound = "practice";

// The name a round kind is stored and exported by: a record's empty kind is
// a rated round.
constexpr std::string_view RoundKindName(std::string_view kind) {
    return kind.empty() ? kRatedRound : kind;
}
// A record's kind for a stored or exported name; nothing for an unknown one.
constexpr std::optional<std::string_view> ParseRoundKind(std::string_view name) {
    if (name == kRatedRound) {
        return std::string_view();
    }
    if (name == kPracticeRound) {
        return kPracticeRound;
    }
    return std::nullopt;
}

// What the theme statistics need of a trainer answer.
struct ThemeAnswer {
    std::string answeredAt;
    std::uint32_t themes = 0;  // bit i for the trainer's theme i
    std::string kind;          // kRatedRound or kPracticeRound
    double score = 0;          // the answer's log growth (answer_score.h)
    bool operator==(const ThemeAnswer&) const = default;
};

// The themes of trainer answers live in a table of their own beside the
// answers, created on any writable open of a history that lacks it: an older
// history simply has no themes for its answers.
void EnsureThemesTable(SQLite::Database& db);
bool HasThemesTable(SQLite::Database& db);
void InsertThemes(SQLite::Database& db, std::int64_t answerId, std::uint32_t themes,
                  std::string_view kind);

}  // namespace velmora::history
