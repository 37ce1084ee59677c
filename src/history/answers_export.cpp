/*
 * Turns answers into CSV or JSON text and hands the finished text to an atomic file write. The CSV
 * has a fixed width: one table of cell positions drives both the header and every row, and each
 * cell is looked up by position, so the order of cells in a record does not matter there. The JSON
 * instead lists the cells as the record holds them. Both formats compute the staked total from the
 * cells, since the record has no field for it.
 */
#include "history/answers_export.h"

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/atomic_file.h"

namespace velmora::history {
namespace {

// The board's cells in the order every export lists them.
struct CellSlot {
    Column column;
    int row;
};
// The header loop and the row loop both walk this table, which keeps each value under its own
// heading. Reordering or extending it changes the columns of the CSV. A cell whose position is not
// listed here does not appear in the CSV, though the JSON still has it.
constexpr std::array<CellSlot, 11> kCellSlots{{{Column::X8, 0},
                                               {Column::X8, 1},
                                               {Column::X8, 2},
                                               {Column::X8, 3},
                                               {Column::X8, 4},
                                               {Column::X8, 5},
                                               {Column::X4, 0},
                                               {Column::X4, 1},
                                               {Column::X4, 2},
                                               {Column::X2, 0},
                                               {Column::X2, 1}}};

// These names must stay in the order in which AnswersCsv writes a cell's values, and their count
// must match the commas it writes for a missing cell.
constexpr std::array<std::string_view, 5> kCellFields{"low", "high", "odds", "stake", "won"};

// Shortest text that reads back as the same double, a dot whatever the locale.
std::string Number(double value) {
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so the buffer cannot run out and the result's error code needs no check. Infinities and NaN
    // come out as inf and nan.
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string Field(std::string_view text) {
    // Text without special characters stays unquoted; empty text gives an empty field.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        // A quote inside a quoted field is written twice, so a"b becomes "a""b".
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

// Returns the first cell at the slot's position, or null when the answer has none. The pointer
// leads into answer.cells, so it is valid only while that vector stays unchanged.
const CellRecord* Find(const AnswerRecord& answer, const CellSlot& slot) {
    for (const CellRecord& cell : answer.cells) {
        if (cell.column == slot.column && cell.row == slot.row) {
            return &cell;
        }
    }
    return nullptr;
}

}  // namespace

std::string AnswersCsv(std::span<const AnswerRecord> answers) {
    // These 22 names must match the fields array below in number and order; nothing checks that
    // they agree. With 11 cells of 5 fields each, a row has 22 + 55 = 77 columns.
    std::string text =
        "id,answered_at,mode,code,market,name,window_end_line,first_shown_date,last_shown_date,"
        "answer_date,indicators,shown_close,answer_close,trend13,staked,payout,coins_before,"
        "coins_after,seconds_to_answer,round_id,question_in_round,challenge_code";
    for (const CellSlot& slot : kCellSlots) {
        for (const std::string_view field : kCellFields) {
            text += ',';
            text += ColumnName(slot.column);
            // Builds names such as x8_0_low, from the column, the row and the field.
            text += '_' + std::to_string(slot.row) + '_';
            text += field;
        }
    }
    text += "\r\n";
    for (const AnswerRecord& a : answers) {
        // Text that could hold a comma or quote goes through Field. The indicators need it in
        // particular, since they are a comma list: two names would otherwise take up two columns.
        const std::string fields[] = {std::to_string(a.id),
                                      Field(a.answeredAt),
                                      std::string(ModeName(a.mode)),
                                      Field(a.code),
                                      Field(a.market),
                                      Field(a.name),
                                      std::to_string(a.windowEndLine),
                                      Field(a.firstShownDate),
                                      Field(a.lastShownDate),
                                      Field(a.answerDate),
                                      Field(a.indicators),
                                      Number(a.shownClose),
                                      Number(a.answerClose),
                                      Number(a.trend13),
                                      std::to_string(StakeSum(a)),
                                      Number(a.payout),
                                      Number(a.coinsBefore),
                                      Number(a.coinsAfter),
                                      Number(a.secondsToAnswer),
                                      Field(a.roundId),
                                      std::to_string(a.questionInRound),
                                      Field(a.challengeCode)};
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            if (i > 0) {
                text += ',';
            }
            text += fields[i];
        }
        for (const CellSlot& slot : kCellSlots) {
            const CellRecord* cell = Find(a, slot);
            if (cell == nullptr) {
                // Five empty fields stand for a cell the answer lacks, so that the cells after it
                // keep their columns. An empty field thus differs from a stake of 0, which means
                // the cell was there but unstaked.
                text += ",,,,,";
                continue;
            }
            text += ',' + Number(cell->low) + ',' + Number(cell->high) + ',' + Number(cell->odds) +
                    ',' + std::to_string(cell->stake) + ',' + (cell->won ? "1" : "0");
        }
        text += "\r\n";
    }
    return text;
}

std::string AnswersJson(std::span<const AnswerRecord> answers) {
    // ordered_json keeps the keys in the order they are added; the plain json type would sort them
    // by name.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const AnswerRecord& a : answers) {
        nlohmann::ordered_json cells = nlohmann::ordered_json::array();
        // No slot table is used here: a cell the record lacks is simply absent from the list, and
        // the order is that of the record.
        for (const CellRecord& cell : a.cells) {
            cells.push_back({{"column", ColumnName(cell.column)},
                             {"row", cell.row},
                             {"low", cell.low},
                             {"high", cell.high},
                             {"odds", cell.odds},
                             {"stake", cell.stake},
                             {"won", cell.won}});
        }
        list.push_back({{"id", a.id},
                        {"answered_at", a.answeredAt},
                        {"mode", ModeName(a.mode)},
                        {"code", a.code},
                        {"market", a.market},
                        {"name", a.name},
                        {"window_end_line", a.windowEndLine},
                        {"first_shown_date", a.firstShownDate},
                        {"last_shown_date", a.lastShownDate},
                        {"answer_date", a.answerDate},
                        {"indicators", a.indicators},
                        {"shown_close", a.shownClose},
                        {"answer_close", a.answerClose},
                        {"trend13", a.trend13},
                        {"staked", StakeSum(a)},
                        {"payout", a.payout},
                        {"coins_before", a.coinsBefore},
                        {"coins_after", a.coinsAfter},
                        {"seconds_to_answer", a.secondsToAnswer},
                        {"round_id", a.roundId},
                        {"question_in_round", a.questionInRound},
                        {"challenge_code", a.challengeCode},
                        {"cells", std::move(cells)}});
    }
    // Names that are not valid UTF-8 are replaced rather than refused.
    return list.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// The whole text is built in memory before the write begins, so a failure while formatting leaves
// the file untouched.
void ExportAnswersCsv(const std::filesystem::path& file, std::span<const AnswerRecord> answers) {
    platform::WriteFileAtomically(file, AnswersCsv(answers));
}

void ExportAnswersJson(const std::filesystem::path& file, std::span<const AnswerRecord> answers) {
    platform::WriteFileAtomically(file, AnswersJson(answers));
}

}  // namespace velmora::history
