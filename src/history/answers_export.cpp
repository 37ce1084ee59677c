/*
 * Turns answer records into CSV or JSON through AnswersWriter, which gathers text in a buffer and
 * hands it to a sink in pieces. A writer is constructed, given each answer through Add, and closed
 * by one Finish, which sends what is left. AnswersCsv and AnswersJson join the pieces into one
 * string, while ExportAnswers appends each to a staged file as the database delivers the answers,
 * so it never holds the whole text.
 */
#include "history/answers_export.h"

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "history/answer_themes.h"
#include "platform/atomic_file.h"

namespace velmora::history {
namespace {

// The board's cells in the order every export lists them.
struct CellSlot {
    Column column;
    int row;
};
// CsvHeader and AppendCsvRow both walk this table, which keeps names and values in step. Its 11
// slots of 6 fields follow 22 fixed columns, 88 in all; reordering it moves columns in every CSV.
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

// AppendCsvRow writes a cell's values by hand in this same order, so a change here needs the
// matching change there.
constexpr std::array<std::string_view, 6> kCellFields{"low",   "high", "odds",
                                                      "stake", "won",  "probability"};

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string Field(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    // Quotes inside are doubled, so a"b,c becomes "a""b,c".
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

// The result points into answer.cells, so it lasts only as long as that vector is left unchanged.
// Null means the answer has no such cell.
const CellRecord* Find(const AnswerRecord& answer, const CellSlot& slot) {
    for (const CellRecord& cell : answer.cells) {
        if (cell.column == slot.column && cell.row == slot.row) {
            return &cell;
        }
    }
    return nullptr;
}

std::string CsvHeader() {
    std::string text =
        "id,answered_at,mode,code,market,name,window_end_line,first_shown_date,last_shown_date,"
        "answer_date,indicators,shown_close,answer_close,trend13,staked,payout,coins_before,"
        "coins_after,seconds_to_answer,round_id,question_in_round,challenge_code";
    for (const CellSlot& slot : kCellSlots) {
        for (const std::string_view field : kCellFields) {
            text += ',';
            text += ColumnName(slot.column);
            // Gives names such as x8_0_low, with row 0 the top band.
            text += '_' + std::to_string(slot.row) + '_';
            text += field;
        }
    }
    return text + "\r\n";
}

// Appended in place, field by field: an export of a million answers spends
// its time here.
// Shortest text that reads back as the same double, a dot whatever the locale.
void AppendNumber(std::string& text, double value) {
    // The longest shortest-form double takes 24 characters, such as -1.7976931348623157e+308, so
    // to_chars cannot run out of room.
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
}

void AppendWhole(std::string& text, long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
}

void AppendField(std::string& text, std::string_view field) {
    // Text that needs no quoting is appended directly, without the temporary string Field would
    // build.
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        text += field;
    } else {
        text += Field(field);
    }
}

// The values must follow the order of the names in CsvHeader, since nothing checks one against the
// other. Themes and round kind go only into the JSON.
void AppendCsvRow(std::string& text, const AnswerRecord& a) {
    AppendWhole(text, a.id);
    for (const std::string_view field :
         {std::string_view(a.answeredAt), ModeName(a.mode), std::string_view(a.code),
          std::string_view(a.market), std::string_view(a.name)}) {
        text += ',';
        AppendField(text, field);
    }
    text += ',';
    AppendWhole(text, a.windowEndLine);
    for (const std::string* field :
         {&a.firstShownDate, &a.lastShownDate, &a.answerDate, &a.indicators}) {
        text += ',';
        AppendField(text, *field);
    }
    for (const double value : {a.shownClose, a.answerClose, a.trend13}) {
        text += ',';
        AppendNumber(text, value);
    }
    text += ',';
    AppendWhole(text, StakeSum(a));
    for (const double value : {a.payout, a.coinsBefore, a.coinsAfter, a.secondsToAnswer}) {
        text += ',';
        AppendNumber(text, value);
    }
    text += ',';
    AppendField(text, a.roundId);
    text += ',';
    AppendWhole(text, a.questionInRound);
    text += ',';
    AppendField(text, a.challengeCode);
    for (const CellSlot& slot : kCellSlots) {
        const CellRecord* cell = Find(a, slot);
        if (cell == nullptr) {
            // Six empty fields stand in for the missing cell, so the cells after it stay under
            // their own headings.
            text += ",,,,,,";
            continue;
        }
        for (const double value : {cell->low, cell->high, cell->odds}) {
            text += ',';
            AppendNumber(text, value);
        }
        text += ',';
        AppendWhole(text, cell->stake);
        // The trailing comma already opens the probability field, which stays empty when the cell
        // has no chance kept.
        text += cell->won ? ",1," : ",0,";
        if (cell->chance) {
            AppendNumber(text, *cell->chance);
        }
    }
    text += "\r\n";
}

// One answer as its JSON object, indented as an element of the array.
void AppendJsonObject(std::string& text, const AnswerRecord& a) {
    // Classic answers get null for themes and round_kind, so an empty kind reads as "rated" only
    // for trainer answers.
    const bool trainer = a.mode == Mode::Trainer;
    // ordered_json keeps the keys in the order written here; plain json would sort them by name.
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const CellRecord& cell : a.cells) {
        cells.push_back({{"column", ColumnName(cell.column)},
                         {"row", cell.row},
                         {"low", cell.low},
                         {"high", cell.high},
                         {"odds", cell.odds},
                         {"stake", cell.stake},
                         {"won", cell.won},
                         {"probability", cell.chance ? nlohmann::ordered_json(*cell.chance)
                                                     : nlohmann::ordered_json(nullptr)}});
    }
    const nlohmann::ordered_json object{
        {"id", a.id},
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
        {"themes", trainer ? nlohmann::ordered_json(a.themes) : nlohmann::ordered_json(nullptr)},
        {"round_kind", trainer ? nlohmann::ordered_json(RoundKindName(a.roundKind))
                               : nlohmann::ordered_json(nullptr)},
        {"cells", std::move(cells)}};
    // Names that are not valid UTF-8 are replaced rather than refused.
    const std::string dumped = object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    text += "  ";
    // Line breaks inside values are escaped by dump, so each '\n' found here is layout and the
    // added indent changes no value. The last line gets no break; Add or Finish supplies it.
    for (const char c : dumped) {
        text += c;
        if (c == '\n') {
            text += "  ";
        }
    }
}

constexpr std::size_t kPieceBytes = 1 << 20;

}  // namespace

AnswersWriter::AnswersWriter(ExportFormat format, Sink sink)
    : format_(format), sink_(std::move(sink)) {
    // The opening waits in the buffer like any other text, so the sink hears nothing before the
    // first Spill that sends.
    buffer_ = format_ == ExportFormat::Csv ? CsvHeader() : std::string("[");
}

void AnswersWriter::Add(const AnswerRecord& answer) {
    if (format_ == ExportFormat::Csv) {
        AppendCsvRow(buffer_, answer);
    } else {
        // The separator goes before each answer, not after it, so no comma is left hanging before
        // the closing bracket.
        buffer_ += written_ == 0 ? "\n" : ",\n";
        AppendJsonObject(buffer_, answer);
    }
    ++written_;
    // Checked once per answer, so a piece ends between answers and never inside one, and can
    // exceed kPieceBytes by part of an answer.
    Spill(false);
}

void AnswersWriter::Finish() {
    if (format_ == ExportFormat::Json) {
        // Without answers the file is "[]" on one line; otherwise the bracket gets a line of its
        // own. A second Finish would add a second bracket.
        buffer_ += written_ == 0 ? "]\n" : "\n]\n";
    }
    Spill(true);
}

void AnswersWriter::Spill(bool always) {
    if (always || buffer_.size() >= kPieceBytes) {
        // The buffer is cleared right after this call, so a sink must use or copy the piece before
        // returning. If the sink throws, the text stays in the buffer.
        sink_(buffer_);
        buffer_.clear();
    }
}

namespace {

std::string Whole(ExportFormat format, std::span<const AnswerRecord> answers) {
    std::string text;
    // The sink refers to text, so text has to outlive the writer.
    AnswersWriter writer(format, [&](std::string_view piece) { text += piece; });
    for (const AnswerRecord& a : answers) {
        writer.Add(a);
    }
    writer.Finish();
    return text;
}

}  // namespace

std::string AnswersCsv(std::span<const AnswerRecord> answers) {
    return Whole(ExportFormat::Csv, answers);
}

std::string AnswersJson(std::span<const AnswerRecord> answers) {
    return Whole(ExportFormat::Json, answers);
}

void ExportAnswersCsv(const std::filesystem::path& file, std::span<const AnswerRecord> answers) {
    // Here the whole export is in memory before writing starts, unlike in ExportAnswers.
    platform::WriteFileAtomically(file, AnswersCsv(answers));
}

void ExportAnswersJson(const std::filesystem::path& file, std::span<const AnswerRecord> answers) {
    platform::WriteFileAtomically(file, AnswersJson(answers));
}

std::int64_t ExportAnswers(const std::filesystem::path& file, ExportFormat format,
                           const HistoryDatabase& database, const HistoryDatabase::Filter& filter) {
    platform::StagedFile staged(file, {}, platform::StagedFile::Flushing::Later);
    AnswersWriter writer(format, [&](std::string_view piece) { staged.Append(piece); });
    database.ForEachAnswer(filter, [&](const AnswerRecord& a) { writer.Add(a); });
    // Finish must come before Commit, as it appends the last piece and, for JSON, the closing
    // bracket. An exception while reading or writing leaves this function before Commit is
    // reached.
    writer.Finish();
    staged.Commit();
    // The number of answers the filter let through, 0 for a file with only a header or an empty
    // array.
    return writer.written();
}

}  // namespace velmora::history
