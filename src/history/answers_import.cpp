/*
 * Turns the JSON text of an export into answer records, checking the values it takes on the way.
 * ReadAnswersJson loads the bytes, ParseAnswersJson checks that they hold a list, and ReadAnswer
 * and ReadCell build the records through Text, Number and Whole, which fetch a member by name and
 * check its kind. A Place travels down with the values, so that a refusal deep inside a cell can
 * still name the file, the answer and the field. The first refusal throws DataError and ends the
 * parse, and the answers read so far are dropped with it.
 */
#include "history/answers_import.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "history/answer_themes.h"
#include "platform/errors.h"
#include "platform/text_lines.h"
#include "platform/words.h"

namespace velmora::history {
namespace {

using Json = nlohmann::json;
using platform::Fill;
using platform::Words;

// Where in the file a value sits, for the message that refuses it.
struct Place {
    // Held by reference: the path must outlive the Place. That holds here because a Place lives
    // only during the parse call that was given the path.
    const std::filesystem::path& file;
    std::size_t answer;  // 1-based
    // The path from the answer down, such as cells[2].odds; empty for the answer itself.
    std::string field;

    [[noreturn]] void Refuse(std::string_view why) const {
        throw platform::DataError(Fill(Words("AnswersImport", "Answer %1, field %2: %3"),
                                       {std::to_string(answer), field, std::string(why)}),
                                  {.file = file.string()});
    }
};

// The reference returned points into object, so it is valid only while the parsed document lives.
// ReadAnswer and ReadCell check for an object first: find on another kind gives end(), and the
// message would call a member missing when the whole value is of the wrong kind.
const Json& Member(const Json& object, const char* name, const Place& at) {
    const auto it = object.find(name);
    if (it == object.end()) {
        Place{at.file, at.answer, at.field.empty() ? name : at.field + "." + name}.Refuse(
            Words("AnswersImport", "missing"));
    }
    return *it;
}

// The place one level further in: inside cells[2] the name odds gives cells[2].odds, directly in
// an answer it stays odds.
Place Inner(const Place& at, const char* name) {
    return {at.file, at.answer, at.field.empty() ? name : at.field + "." + name};
}

std::string Text(const Json& object, const char* name, const Place& at) {
    const Json& value = Member(object, name, at);
    if (!value.is_string()) {
        Inner(at, name).Refuse(Words("AnswersImport", "not a text"));
    }
    return value.get<std::string>();
}

// Takes whole numbers and fractions alike and sets no range.
double Number(const Json& object, const char* name, const Place& at) {
    const Json& value = Member(object, name, at);
    if (!value.is_number()) {
        Inner(at, name).Refuse(Words("AnswersImport", "not a number"));
    }
    return value.get<double>();
}

int Whole(const Json& object, const char* name, const Place& at, long long least, long long most) {
    const Json& value = Member(object, name, at);
    // Goes by how the number is written, not by its value: 5 passes, 5.0 is refused.
    if (!value.is_number_integer()) {
        Inner(at, name).Refuse(Words("AnswersImport", "not a whole number"));
    }
    // Compared as long long before it is narrowed, so that 4294967297 is refused instead of
    // becoming 1. The cast below loses nothing as long as callers keep least and most within the
    // range of int.
    const long long n = value.get<long long>();
    if (n < least || n > most) {
        Inner(at, name).Refuse(
            Fill(Words("AnswersImport", "%1 is outside %2 to %3"),
                 {std::to_string(n), std::to_string(least), std::to_string(most)}));
    }
    return static_cast<int>(n);
}

CellRecord ReadCell(const Json& json, const Place& at) {
    if (!json.is_object()) {
        at.Refuse(Words("AnswersImport", "a cell is not an object"));
    }
    CellRecord cell;
    const std::string column = Text(json, "column", at);
    const auto parsed = ParseColumn(column);
    if (!parsed) {
        Inner(at, "column").Refuse(Fill(Words("AnswersImport", "no column %1"), {column}));
    }
    cell.column = *parsed;
    // The last row depends on the column, so the column has to be read first. Where one row spans
    // two x8 rows, 6 / 2 - 1 makes 2 the last row.
    cell.row = Whole(json, "row", at, 0, 6 / market::X8RowsPerRow(cell.column) - 1);
    cell.low = Number(json, "low", at);
    cell.high = Number(json, "high", at);
    cell.odds = Number(json, "odds", at);
    cell.stake = Whole(json, "stake", at, 0, 1'000'000'000);
    const Json& won = Member(json, "won", at);
    if (!won.is_boolean()) {
        Inner(at, "won").Refuse(Words("AnswersImport", "not true or false"));
    }
    cell.won = won.get<bool>();
    // Exports made before the probability was kept have none.
    if (const auto p = json.find("probability"); p != json.end() && !p->is_null()) {
        // The kind is tested first, since get<double> on a text would throw the JSON library's own
        // exception and not a DataError. Both 0 and 1 are allowed.
        if (!p->is_number() || p->get<double>() < 0 || p->get<double>() > 1) {
            Inner(at, "probability").Refuse(Words("AnswersImport", "not a probability"));
        }
        cell.chance = p->get<double>();
    }
    return cell;
}

AnswerRecord ReadAnswer(const Json& json, const Place& at) {
    if (!json.is_object()) {
        at.Refuse(Words("AnswersImport", "not an object"));
    }
    AnswerRecord a;
    a.answeredAt = Text(json, "answered_at", at);
    const std::string mode = Text(json, "mode", at);
    const auto parsed = ParseMode(mode);
    if (!parsed) {
        Inner(at, "mode").Refuse(Fill(Words("AnswersImport", "no mode %1"), {mode}));
    }
    a.mode = *parsed;
    a.code = Text(json, "code", at);
    a.market = Text(json, "market", at);
    a.name = Text(json, "name", at);
    a.windowEndLine = Whole(json, "window_end_line", at, 0, 1'000'000'000);
    a.firstShownDate = Text(json, "first_shown_date", at);
    a.lastShownDate = Text(json, "last_shown_date", at);
    a.answerDate = Text(json, "answer_date", at);
    a.indicators = Text(json, "indicators", at);
    a.shownClose = Number(json, "shown_close", at);
    a.answerClose = Number(json, "answer_close", at);
    a.trend13 = Number(json, "trend13", at);
    a.payout = Number(json, "payout", at);
    a.coinsBefore = Number(json, "coins_before", at);
    a.coinsAfter = Number(json, "coins_after", at);
    a.secondsToAnswer = Number(json, "seconds_to_answer", at);
    a.roundId = Text(json, "round_id", at);
    a.questionInRound = Whole(json, "question_in_round", at, 0, 1'000'000);
    a.challengeCode = Text(json, "challenge_code", at);
    // Exports made before themes were kept lack both: no themes, a rated round.
    if (const auto themes = json.find("themes"); themes != json.end() && !themes->is_null()) {
        // Whole returns an int, so values above INT32_MAX are refused although the unsigned field
        // could hold them.
        a.themes = static_cast<std::uint32_t>(Whole(json, "themes", at, 0, INT32_MAX));
    }
    if (const auto kind = json.find("round_kind"); kind != json.end() && !kind->is_null()) {
        const std::string name = Text(json, "round_kind", at);
        const auto known = ParseRoundKind(name);
        if (!known) {
            Inner(at, "round_kind")
                .Refuse(Fill(Words("AnswersImport", "no round kind %1"), {name}));
        }
        a.roundKind = std::string(*known);
    }
    const Json& cells = Member(json, "cells", at);
    if (!cells.is_array()) {
        Inner(at, "cells").Refuse(Words("AnswersImport", "not a list"));
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells count from 1 in messages, as answers do: the first cell is told as cells[1]. An
        // empty list is accepted and leaves the answer without cells.
        a.cells.push_back(
            ReadCell(cells[i], {at.file, at.answer, "cells[" + std::to_string(i + 1) + "]"}));
    }
    // An empty time means "now" to the answer log, which would date an old answer to the moment it
    // is recorded again.
    if (a.answeredAt.empty()) {
        Inner(at, "answered_at").Refuse(Words("AnswersImport", "empty"));
    }
    return a;
}

}  // namespace

// file only serves to name the source in messages; nothing is read from it here.
std::vector<AnswerRecord> ParseAnswersJson(std::string_view text,
                                           const std::filesystem::path& file) {
    // With exceptions turned off, broken text comes back as a discarded value, which can then be
    // reported as a DataError naming the file.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        throw platform::DataError(Words("AnswersImport",
                                        "The file is no JSON export of answers: it is cut short or "
                                        "damaged"),
                                  {.file = file.string()});
    }
    if (!json.is_array()) {
        throw platform::DataError(
            Words("AnswersImport", "The file is no JSON export of answers: it holds no list"),
            {.file = file.string()});
    }
    // An empty list is a valid export and gives no answers.
    std::vector<AnswerRecord> answers;
    answers.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        answers.push_back(ReadAnswer(json[i], {file, i + 1, ""}));
    }
    return answers;
}

std::vector<AnswerRecord> ReadAnswersJson(const std::filesystem::path& file) {
    return ParseAnswersJson(platform::ReadFileBytes(file), file);
}

}  // namespace velmora::history
