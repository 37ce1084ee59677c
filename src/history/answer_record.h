#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "market/board_cell.h"

namespace velmora::history {

// Which game an answer was given in.
enum class Mode { Classic, Trainer };  // stored as "classic" / "trainer"
// The board's columns, stored as "x8" / "x4" / "x2".
using Column = market::BoardColumn;
using market::ColumnName;
using market::ParseColumn;

// One cell of the board as it stood at the answer.
struct CellRecord {
    Column column = Column::X8;
    int row = 0;      // 0 = top band of its column
    double low = 0;   // price, inclusive (classic: BasePrice-based band edges)
    double high = 0;  // price, exclusive
    double odds = 0;  // payout factor offered (classic 8/4/2; trainer 1/P rounded down)
    int stake = 0;    // coins placed on it (0 for unstaked cells; every cell is kept)
    bool won = false;
    // The model's probability P that the band comes in, which every judgement
    // of the answer is made against: kept for every classic cell and every
    // trainer cell; nothing (trainer answers kept before P was) means 1/odds.
    std::optional<double> chance;

    market::BoardCell Cell() const { return {column, row}; }
    bool operator==(const CellRecord&) const = default;
};

// One answered question, everything the statistics need to judge it again.
struct AnswerRecord {
    std::int64_t id = 0;     // assigned by the database
    std::string answeredAt;  // ISO 8601 UTC, "2026-12-16T10:00:00Z"
    Mode mode = Mode::Classic;
    std::string code, market, name;  // UTF-8 (decode the CP932 master fields)
    int windowEndLine = 0;           // 1-based line of the weekly file the window ends at
    std::string firstShownDate, lastShownDate, answerDate;  // as in the weekly file
    std::string indicators;         // comma list of names as velmora-data chart takes them
    std::vector<CellRecord> cells;  // every cell of the board, top band first per column
    double shownClose = 0;          // last shown close
    double answerClose = 0;         // the settlement close
    double trend13 = 0;             // ln(shownClose / close 13 weeks before it), 0 if unknown
    double payout = 0;              // coins paid
    double coinsBefore = 0, coinsAfter = 0;
    double secondsToAnswer = 0;
    std::string roundId;        // empty in classic
    int questionInRound = 0;    // 1..10 in trainer, 0 in classic
    std::string challengeCode;  // empty in classic
    // Trainer: the chart themes of the shown weeks (trainer::ThemeSet) and
    // the kind of round (answer_themes.h; empty is a rated round).
    std::uint32_t themes = 0;
    std::string roundKind;

    bool operator==(const AnswerRecord&) const = default;
};

// The stored names of modes, and back; nothing for an unknown name.
std::string_view ModeName(Mode mode);
std::optional<Mode> ParseMode(std::string_view name);

// Sum of the stakes of an answer's cells.
int StakeSum(const AnswerRecord& answer);

// The current time as answeredAt writes it, "2026-12-16T10:00:00Z".
std::string UtcNowText();

// When answer was given, as the history keeps it: the moment it carries (an
// imported answer its export's, a trainer answer its round clock's), else now.
// The one place that decides the stamp of a stored answer.
std::string AnsweredAt(const AnswerRecord& answer);

// The moment unixSeconds after 1970 as "2026-12-16T10:00:00Z".
std::string UtcText(std::int64_t unixSeconds);

}  // namespace velmora::history
