#include "history/history_database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "history/answer_score.h"
#include "history/cell_blob.h"
#include "history/cell_stream.h"
#include "history/cell_table.h"
#include "history/sql_row.h"
#include "market/board_cell.h"
#include "market/chance_model.h"
#include "platform/errors.h"
#include "platform/words.h"

namespace velmora::history {
namespace {

std::vector<CellRecord> ReadPackedCells(const SQLite::Column& cells);

// Each mode's coins staked and paid, kept by the database as answers come,
// so that a round's start need not read a million of them.
constexpr std::string_view kModeTotals = R"sql(
CREATE TABLE IF NOT EXISTS mode_totals (
    mode TEXT PRIMARY KEY,
    answers INTEGER NOT NULL,
    staked REAL NOT NULL,
    paid REAL NOT NULL
);
DELETE FROM mode_totals;
INSERT INTO mode_totals
    SELECT mode, count(*), total(coins_before - coins_after + payout), total(payout)
    FROM answers GROUP BY mode;
CREATE TRIGGER IF NOT EXISTS mode_totals_on_insert AFTER INSERT ON answers BEGIN
    INSERT INTO mode_totals (mode, answers, staked, paid)
        VALUES (NEW.mode, 1, NEW.coins_before - NEW.coins_after + NEW.payout, NEW.payout)
        ON CONFLICT (mode) DO UPDATE SET answers = answers + 1,
            staked = staked + excluded.staked, paid = paid + excluded.paid;
END;
CREATE TRIGGER IF NOT EXISTS mode_totals_on_delete AFTER DELETE ON answers BEGIN
    UPDATE mode_totals SET answers = answers - 1,
        staked = staked - (OLD.coins_before - OLD.coins_after + OLD.payout),
        paid = paid - OLD.payout
        WHERE mode = OLD.mode;
END;
)sql";

// Migrations[v] takes a file from schema version v to v + 1; an empty one is
// done in code (MigrateInCode).
constexpr std::array<std::string_view, HistoryDatabase::kSchemaVersion> kMigrations{{
    R"sql(
CREATE TABLE answers (
    id INTEGER PRIMARY KEY,
    answered_at TEXT NOT NULL,
    mode TEXT NOT NULL CHECK (mode IN ('classic', 'trainer')),
    code TEXT NOT NULL,
    market TEXT NOT NULL,
    name TEXT NOT NULL,
    window_end_line INTEGER NOT NULL,
    first_shown_date TEXT NOT NULL,
    last_shown_date TEXT NOT NULL,
    answer_date TEXT NOT NULL,
    indicators TEXT NOT NULL,
    cells BLOB NOT NULL,
    shown_close REAL NOT NULL,
    answer_close REAL NOT NULL,
    trend13 REAL NOT NULL,
    payout REAL NOT NULL,
    coins_before REAL NOT NULL,
    coins_after REAL NOT NULL,
    seconds_to_answer REAL NOT NULL,
    round_id TEXT NOT NULL,
    question_in_round INTEGER NOT NULL,
    challenge_code TEXT NOT NULL
);
CREATE INDEX answers_by_window ON answers (mode, code, market, window_end_line);
CREATE INDEX answers_by_time ON answers (answered_at);
)sql",
    "",
    kModeTotals,
    "",
}};

// Until version 2 a trainer cell kept only its odds, 1 / P to the nearest
// tenth. Every trainer board was priced the same way then, its bands at
// these edges in ten-week spreads, so P follows from where the cell stood;
// a cell whose odds do not match is left as it was and judged by 1 / odds.
constexpr std::array<double, 7> kVersion1Edges{1.5, 1.0, 0.5, 0.0, -0.5, -1.0, -1.5};

std::optional<double> Version1TrainerProbability(const CellRecord& cell) {
    const int rows = 6 / market::X8RowsPerRow(cell.column);
    if (cell.row < 0 || cell.row >= rows) {
        return std::nullopt;
    }
    const auto span = static_cast<std::size_t>(market::X8RowsPerRow(cell.column));
    const auto row = static_cast<std::size_t>(cell.row);
    const double p = market::NormalCdf(kVersion1Edges[row * span]) -
                     market::NormalCdf(kVersion1Edges[(row + 1) * span]);
    const double printed = static_cast<double>(std::llround(10 / p)) / 10;
    return std::abs(printed - cell.odds) < 1e-9 ? std::optional<double>(p) : std::nullopt;
}

void KeepTrainerProbabilities(SQLite::Database& db) {
    SQLite::Statement rows(db, "SELECT id, cells FROM answers WHERE mode = 'trainer'");
    SQLite::Statement update(db, "UPDATE answers SET cells = ? WHERE id = ?");
    while (rows.executeStep()) {
        std::vector<CellRecord> cells = ReadPackedCells(rows.getColumn(1));
        bool changed = false;
        for (CellRecord& cell : cells) {
            if (!cell.chance) {
                cell.chance = Version1TrainerProbability(cell);
                changed |= cell.chance.has_value();
            }
        }
        if (changed) {
            const std::string packed = PackCells(cells);
            update.bind(1, packed.data(), static_cast<int>(packed.size()));
            update.bind(2, rows.getColumn(0).getInt64());
            update.exec();
            update.reset();
        }
    }
}

void MigrateInCode(SQLite::Database& db, int fromVersion) {
    if (fromVersion == 1) {
        KeepTrainerProbabilities(db);
    } else if (fromVersion == 3) {
        MoveCellsToRows(db);
    }
}

constexpr std::string_view kColumns =
    "id, answered_at, mode, code, market, name, window_end_line, first_shown_date, "
    "last_shown_date, answer_date, indicators, shown_close, answer_close, trend13, "
    "payout, coins_before, coins_after, seconds_to_answer, round_id, question_in_round, "
    "challenge_code";

// Runs fn and rethrows an SQLite exception as Error with the file's path attached. The caller
// picks Error by what it was doing, opening and reading or writing; exceptions of other types pass
// through unchanged.
template <typename Error, typename Fn>
decltype(auto) Guarded(const std::filesystem::path& file, Fn&& fn) {
    try {
        return fn();
    } catch (const SQLite::Exception& e) {
        throw Error(e.what(), {.file = file.string()});
    }
}

std::string_view PackedBytes(const SQLite::Column& cells) {
    return {static_cast<const char*>(cells.getBlob()), static_cast<std::size_t>(cells.getBytes())};
}

std::vector<CellRecord> ReadPackedCells(const SQLite::Column& cells) {
    return UnpackCells(PackedBytes(cells));
}

// Texts and cells are read into the room record already has: one answer
// after another allocates nothing.
void ReadAnswerInto(const SqlRow& row, AnswerRecord& a) {
    int i = 0;
    a.id = row.Int64(i++);
    a.answeredAt.assign(row.Text(i++));
    a.mode = ParseMode(row.Text(i++)).value_or(Mode::Classic);
    for (std::string* text : {&a.code, &a.market, &a.name}) {
        text->assign(row.Text(i++));
    }
    a.windowEndLine = row.Int(i++);
    for (std::string* text : {&a.firstShownDate, &a.lastShownDate, &a.answerDate, &a.indicators}) {
        text->assign(row.Text(i++));
    }
    for (double* value : {&a.shownClose, &a.answerClose, &a.trend13, &a.payout, &a.coinsBefore,
                          &a.coinsAfter, &a.secondsToAnswer}) {
        *value = row.Double(i++);
    }
    a.roundId.assign(row.Text(i++));
    a.questionInRound = row.Int(i++);
    a.challengeCode.assign(row.Text(i++));
}

// SQLite opens a named pipe or a folder and then fails with a puzzling
// message; such a thing is named for what it is instead.
void RefuseWhatIsNoFile(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        return;  // missing: created, or reported by SQLite
    }
    const char* pattern =
        S_ISFIFO(status.st_mode)
            ? VELMORA_WORD("HistoryDatabase",
                           "%1 is a named pipe, not a database: move it out of the data folder, "
                           "and the next answer starts a new history there")
        : S_ISDIR(status.st_mode)
            ? VELMORA_WORD("HistoryDatabase",
                           "%1 is a folder, not a database: move it out of the data folder, and "
                           "the next answer starts a new history there")
        : S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)
            ? VELMORA_WORD("HistoryDatabase",
                           "%1 is a device, not a database: move it out of the data folder, and "
                           "the next answer starts a new history there")
        : S_ISSOCK(status.st_mode)
            ? VELMORA_WORD("HistoryDatabase",
                           "%1 is a socket, not a database: move it out of the data folder, and "
                           "the next answer starts a new history there")
            : nullptr;
    if (pattern != nullptr) {
        throw platform::FileOpenError(
            platform::Fill(platform::Words("HistoryDatabase", pattern), {file.string()}));
    }
}

// Asks lstat, not stat, so a symbolic link whose target is missing still counts as existing. The
// constructor's clean-up therefore leaves such a link in place.
bool Exists(const std::filesystem::path& file) {
    struct stat status {};
    return ::lstat(file.c_str(), &status) == 0;
}

// The database and the files SQLite keeps beside it.
std::array<std::filesystem::path, 4> DatabaseFiles(const std::filesystem::path& file) {
    const std::string name = file.string();
    // The suffix goes after the full name, as in history.sqlite3-wal. Open picks the -wal and -shm
    // entries by their index, 1 and 2, so the order matters.
    return {file, name + "-wal", name + "-shm", name + "-journal"};
}

// A URI that opens file as immutable: for a folder nobody can write in,
// where SQLite could not make the shared-memory file a WAL reader needs.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        // In a URI a bare ? would start the parameters, # a fragment and % an escape. The two hex
        // digits come from the high and low half of the byte: a folder named a?b becomes a%3Fb, as
        // ? is 0x3F.
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[static_cast<unsigned char>(c) & 15];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

struct HistoryDatabase::Connection {
    // One connection per object, used from one thread: no locking needed.
    Connection(const std::string& file, int openFlags)
        : db(file, openFlags | SQLite::OPEN_NOMUTEX), name(file), flags(openFlags) {}
    SQLite::Database db;
    std::string name;  // how to open the file again to read, on another thread
    int flags;
    // Prepared once; destroyed before db.
    std::optional<SQLite::Statement> insert, insertCell;
};

// Opens the file for reading or for writing and throws FileOpenError when SQLite cannot. Reading
// needs no clean-up, as it opens without the flag that creates a file; a failed open for writing
// takes away the files that were not there before.
HistoryDatabase::HistoryDatabase(const std::filesystem::path& file, Access access) : file_(file) {
    RefuseWhatIsNoFile(file_);
    if (access == Access::ReadOnly) {
        Guarded<platform::FileOpenError>(file_, [&] { Open(access); });
        return;
    }
    // What did not exist before is ours to take away again if opening fails.
    std::vector<std::filesystem::path> created;
    // With the main file already there the list stays empty, and a failed open removes nothing.
    // Otherwise a side file that was lying around before is left off the list and so survives.
    if (!Exists(file_)) {
        for (const std::filesystem::path& part : DatabaseFiles(file_)) {
            if (!Exists(part)) {
                created.push_back(part);
            }
        }
    }
    try {
        Guarded<platform::FileOpenError>(file_, [&] { Open(access); });
    } catch (...) {
        // Closed first, so that SQLite has let go of the files before they are removed.
        connection_.reset();
        for (const std::filesystem::path& part : created) {
            // The overload with an error code does not throw, so a failed removal cannot take the
            // place of the error that is rethrown below.
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
        }
        throw;
    }
}

CellStream::Reopen HistoryDatabase::Reopener() const {
    return [name = connection_->name, uri = (connection_->flags & SQLite::OPEN_URI) != 0] {
        auto db = std::make_unique<SQLite::Database>(
            name, SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX | (uri ? SQLite::OPEN_URI : 0));
        db->setBusyTimeout(250);
        db->exec("PRAGMA mmap_size = 0");
        return db;
    };
}

// A missing file is no error here: it gives nullopt, so a caller can tell that there is no history
// yet from a history that cannot be read. Other trouble throws from the constructor.
std::optional<HistoryDatabase> HistoryDatabase::OpenToRead(const std::filesystem::path& file) {
    if (!Exists(file)) {
        return std::nullopt;
    }
    return std::optional<HistoryDatabase>(std::in_place, file, Access::ReadOnly);
}

// Open calls this on both of its paths before it relies on the tables. Without it a newer file
// would skip the migration loop and be used under a schema this program does not know.
void HistoryDatabase::RefuseNewerSchema(int version) const {
    if (version > kSchemaVersion) {
        throw platform::FileOpenError(
            platform::Fill(platform::Words("HistoryDatabase",
                                           "The answer history was written by a newer Velmora "
                                           "(schema version %1, this one knows %2)"),
                           {std::to_string(version), std::to_string(kSchemaVersion)}),
            {.file = file_.string()});
    }
}

void HistoryDatabase::Open(Access access) {
    if (access == Access::ReadOnly) {
        const std::filesystem::path folder =
            file_.parent_path().empty() ? "." : file_.parent_path();
        const bool nobodyWrites = ::access(folder.c_str(), W_OK) != 0 &&
                                  !Exists(DatabaseFiles(file_)[1]) &&
                                  !Exists(DatabaseFiles(file_)[2]);
        connection_ = nobodyWrites
                          ? std::make_unique<Connection>(ImmutableUri(file_),
                                                         SQLite::OPEN_READONLY | SQLite::OPEN_URI)
                          : std::make_unique<Connection>(file_.string(), SQLite::OPEN_READONLY);
        SQLite::Database& db = connection_->db;
        // A WAL reader waits for no writer; this covers only a checkpoint's
        // brief locks.
        db.setBusyTimeout(250);
        // Read, not mapped: every mapped page a long history's statistics
        // touch counts as the program's memory, a gigabyte for a million
        // answers, and reading is no slower one row at a time.
        db.exec("PRAGMA mmap_size = 0");
        const int version = db.execAndGet("PRAGMA user_version").getInt();
        RefuseNewerSchema(version);
        // An older file is migrated by the next writer; until then version 0,
        // a file without our table, holds no answers.
        hasAnswers_ = version > 0;
        hasThemes_ = HasThemesTable(db);
        hasTotals_ = version >= 3;
        packedCells_ = version < 4;
        return;
    }
    connection_ =
        std::make_unique<Connection>(file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    SQLite::Database& db = connection_->db;
    // Another program on the same data folder may be writing an answer.
    db.setBusyTimeout(5000);
    db.exec("PRAGMA journal_mode = WAL");
    // Full syncs: an answer the player saw settled survives a power cut.
    db.exec("PRAGMA synchronous = FULL");
    // Read, not mapped, as a reader does.
    db.exec("PRAGMA mmap_size = 0");
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    int version = db.execAndGet("PRAGMA user_version").getInt();
    RefuseNewerSchema(version);
    for (; version < kSchemaVersion; ++version) {
        const std::string_view migration = kMigrations[static_cast<std::size_t>(version)];
        if (migration.empty()) {
            MigrateInCode(db, version);
        } else {
            db.exec(std::string(migration));
        }
        db.exec("PRAGMA user_version = " + std::to_string(version + 1));
    }
    EnsureThemesTable(db);
    transaction.commit();
}

// Defaulted down here, where Connection is a complete type that its owning pointer can delete.
HistoryDatabase::HistoryDatabase(HistoryDatabase&&) noexcept = default;
HistoryDatabase& HistoryDatabase::operator=(HistoryDatabase&&) noexcept = default;
HistoryDatabase::~HistoryDatabase() = default;

std::filesystem::path HistoryDatabase::FileIn(const std::filesystem::path& dataDir) {
    return dataDir / "history.sqlite3";
}

// Stores one answer and returns its new id. If Insert throws, the transaction is rolled back as it
// goes out of scope, and an SQLite error reaches the caller as FileWriteError.
std::int64_t HistoryDatabase::Append(const AnswerRecord& answer) {
    return Guarded<platform::FileWriteError>(file_, [&] {
        SQLite::Transaction transaction(connection_->db, SQLite::TransactionBehavior::IMMEDIATE);
        const std::int64_t id = Insert(answer);
        transaction.commit();
        return id;
    });
}

// One transaction for the whole span: either all the answers are stored or none, and the disk is
// synced for one commit instead of once per answer.
void HistoryDatabase::AppendAll(std::span<const AnswerRecord> answers) {
    Guarded<platform::FileWriteError>(file_, [&] {
        SQLite::Transaction transaction(connection_->db, SQLite::TransactionBehavior::IMMEDIATE);
        for (const AnswerRecord& answer : answers) {
            Insert(answer);
        }
        transaction.commit();
    });
}

std::int64_t HistoryDatabase::AppendNew(std::span<const AnswerRecord> answers) {
    return Guarded<platform::FileWriteError>(file_, [&] {
        SQLite::Transaction transaction(connection_->db, SQLite::TransactionBehavior::IMMEDIATE);
        std::int64_t added = 0;
        for (const AnswerRecord& answer : answers) {
            if (!Holds(answer)) {
                Insert(answer);
                ++added;
            }
        }
        transaction.commit();
        return added;
    });
}

std::int64_t HistoryDatabase::Insert(const AnswerRecord& answer) {
    SQLite::Database& db = connection_->db;
    if (!connection_->insert) {
        connection_->insert.emplace(
            db,
            "INSERT INTO answers (answered_at, mode, code, market, name, window_end_line, "
            "first_shown_date, last_shown_date, answer_date, indicators, shown_close, "
            "answer_close, trend13, payout, coins_before, coins_after, seconds_to_answer, "
            "round_id, question_in_round, challenge_code) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        connection_->insertCell.emplace(db, std::string(kInsertCell));
    }
    SQLite::Statement& insert = *connection_->insert;
    // The last step's error, if any, was thrown already; only the state goes.
    insert.tryReset();
    int i = 1;
    insert.bind(i++, AnsweredAt(answer));
    insert.bind(i++, std::string(ModeName(answer.mode)));
    insert.bind(i++, answer.code);
    insert.bind(i++, answer.market);
    insert.bind(i++, answer.name);
    insert.bind(i++, answer.windowEndLine);
    insert.bind(i++, answer.firstShownDate);
    insert.bind(i++, answer.lastShownDate);
    insert.bind(i++, answer.answerDate);
    insert.bind(i++, answer.indicators);
    for (const double value : {answer.shownClose, answer.answerClose, answer.trend13, answer.payout,
                               answer.coinsBefore, answer.coinsAfter, answer.secondsToAnswer}) {
        insert.bind(i++, value);
    }
    insert.bind(i++, answer.roundId);
    insert.bind(i++, answer.questionInRound);
    insert.bind(i++, answer.challengeCode);
    insert.exec();
    const std::int64_t id = db.getLastInsertRowid();
    SQLite::Statement& insertCell = *connection_->insertCell;
    for (std::size_t c = 0; c < answer.cells.size(); ++c) {
        insertCell.tryReset();
        BindCell(insertCell, id, static_cast<int>(c), answer.cells[c]);
        insertCell.exec();
    }
    if (answer.mode == Mode::Trainer) {
        InsertThemes(db, id, answer.themes, answer.roundKind);
    }
    return id;
}

namespace {

// The WHERE clause of a filter and the binding of its values.
struct FilterClause {
    explicit FilterClause(const HistoryDatabase::Filter& f) : filter(f) {
        // A mode alone holds a large share of the answers: read in id order
        // past the index, which would have them sorted again in a temporary
        // file. With a stock code the index finds the few.
        if (filter.mode) {
            sql += filter.code ? " AND mode = :mode" : " AND +mode = :mode";
        }
        if (filter.fromDate) {
            sql += " AND substr(answered_at, 1, length(:from)) >= :from";
        }
        if (filter.toDate) {
            sql += " AND substr(answered_at, 1, length(:to)) <= :to";
        }
        if (filter.code) {
            sql += " AND code = :code";
        }
    }
    void Bind(SQLite::Statement& query) const {
        EachValue([&](const char* name, const std::string& value) { query.bind(name, value); });
    }
    void Bind(sqlite3_stmt* query) const {
        EachValue([query](const char* name, const std::string& value) {
            sqlite3_bind_text(query, sqlite3_bind_parameter_index(query, name), value.data(),
                              static_cast<int>(value.size()), SQLITE_TRANSIENT);
        });
    }
    template <typename Fn>
    void EachValue(Fn bind) const {
        if (filter.mode) {
            bind(":mode", std::string(ModeName(*filter.mode)));
        }
        if (filter.fromDate) {
            bind(":from", *filter.fromDate);
        }
        if (filter.toDate) {
            bind(":to", *filter.toDate);
        }
        if (filter.code) {
            bind(":code", *filter.code);
        }
    }
    const HistoryDatabase::Filter& filter;
    std::string sql = " WHERE 1";
};

std::int64_t CountRows(SQLite::Database& db, const HistoryDatabase::Filter& filter) {
    const FilterClause where(filter);
    SQLite::Statement count(db, "SELECT count(*) FROM answers" + where.sql);
    where.Bind(count);
    count.executeStep();
    return count.getColumn(0).getInt64();
}

void ReadCellsOf(SQLite::Database& db, std::int64_t id, bool packed,
                 std::vector<CellRecord>& cells) {
    if (!packed) {
        ReadCellsOfAnswer(db, id, cells);
        return;
    }
    SQLite::Statement query(db, "SELECT cells FROM answers WHERE id = ?");
    query.bind(1, id);
    cells.clear();
    if (query.executeStep()) {
        UnpackCellsInto(PackedBytes(query.getColumn(0)), cells);
    }
}

// The cells of each answer a read of answers steps through: packed in the
// answer's row in a file older than the cell table, else in their own rows.
class AnswerCells {
  public:
    AnswerCells(SQLite::Database& db, const CellStream::Reopen& reopen, int packedColumn)
        : db_(db), reopen_(reopen), packedColumn_(packedColumn) {}
    // Called after the read's first step, which fixes the answers it sees.
    void ReadInto(const SqlRow& row, std::int64_t id, std::vector<CellRecord>& cells) {
        if (packedColumn_ >= 0) {
            UnpackCellsInto(row.Blob(packedColumn_), cells);
            return;
        }
        if (!stream_) {
            stream_.emplace(db_, reopen_);
        }
        stream_->ReadInto(id, cells);
    }

  private:
    SQLite::Database& db_;
    const CellStream::Reopen& reopen_;
    int packedColumn_;
    std::optional<CellStream> stream_;
};

// Rows of columns under filter, oldest first, each read into one record that
// is handed to each and then reused.
template <typename Record, typename Read>
void ForEachRow(SQLite::Database& db, const std::filesystem::path& file, std::string_view columns,
                const HistoryDatabase::Filter& filter, bool packed,
                const CellStream::Reopen& reopen, Read read,
                const std::function<void(const Record&)>& each) {
    const FilterClause where(filter);
    const PreparedQuery query =
        Prepare(db.getHandle(), "SELECT " + std::string(columns) + (packed ? ", cells" : "") +
                                    " FROM answers" + where.sql + " ORDER BY id");
    where.Bind(query.get());
    const SqlRow row(query.get());
    AnswerCells cells(db, reopen, packed ? sqlite3_column_count(query.get()) - 1 : -1);
    Record record;
    while (StepRow(query.get())) {
        platform::WithErrorContext({.file = file.string()}, [&] {
            read(row, record);
            cells.ReadInto(row, row.Int64(0), record.cells);
        });
        each(record);
    }
}

constexpr std::string_view kScoreColumns =
    "id, mode, indicators, shown_close, answer_close, trend13, payout, coins_before, answered_at";

// The themes and round kind of trainer answers, read beside the answers in id
// order: one pass over their table rather than a lookup for every answer.
class ThemeCursor {
  public:
    ThemeCursor(SQLite::Database& db, bool hasThemes) {
        if (hasThemes) {
            query_ =
                Prepare(db.getHandle(),
                        "SELECT answer_id, themes, kind FROM answer_themes ORDER BY answer_id");
            more_ = StepRow(query_.get());
        }
    }
    void ReadInto(std::int64_t id, ScoredAnswer& a) {
        const bool found = Find(id);
        a.themes = found ? std::optional(Themes()) : std::nullopt;
        a.practice = found && Practice();
    }
    // A rated round's kind is empty in a record, as the trainer makes them.
    void ReadInto(std::int64_t id, AnswerRecord& a) {
        const bool found = Find(id);
        a.themes = found ? Themes() : 0;
        a.roundKind = found && Practice() ? kPracticeRound : std::string_view();
    }

  private:
    // Whether answer id has themes; the cursor then stands on their row.
    bool Find(std::int64_t id) {
        const SqlRow row(query_.get());
        while (more_ && row.Int64(0) < id) {
            more_ = StepRow(query_.get());
        }
        return more_ && row.Int64(0) == id;
    }
    std::uint32_t Themes() const {
        return static_cast<std::uint32_t>(SqlRow(query_.get()).Int64(1));
    }
    bool Practice() const { return SqlRow(query_.get()).Text(2) == kPracticeRound; }

    PreparedQuery query_;
    bool more_ = false;
};

void ReadScore(const SqlRow& row, ScoredAnswer& a) {
    a.mode = ParseMode(row.Text(1)).value_or(Mode::Classic);
    a.indicatorBits = IndicatorBits(row.Text(2));
    a.shownClose = row.Double(3);
    a.answerClose = row.Double(4);
    a.trend13 = row.Double(5);
    a.payout = row.Double(6);
    a.coinsBefore = row.Double(7);
    a.answeredAt.assign(row.Text(8));
}

// Every record of a filter in a vector sized by a count first.
template <typename Record>
std::vector<Record> Collect(
    std::int64_t count,
    const std::function<void(const std::function<void(const Record&)>&)>& forEach) {
    std::vector<Record> records;
    records.reserve(static_cast<std::size_t>(count));
    forEach([&](const Record& r) { records.push_back(r); });
    return records;
}

}  // namespace

std::vector<AnswerRecord> HistoryDatabase::Answers(const Filter& filter) const {
    return Collect<AnswerRecord>(Count(filter),
                                 [&](const auto& each) { ForEachAnswer(filter, each); });
}

std::vector<ScoredAnswer> HistoryDatabase::Scores(const Filter& filter) const {
    return Collect<ScoredAnswer>(Count(filter),
                                 [&](const auto& each) { ForEachScore(filter, each); });
}

void HistoryDatabase::ForEachAnswer(const Filter& filter,
                                    const std::function<void(const AnswerRecord&)>& each) const {
    if (!hasAnswers_) {
        return;
    }
    Guarded<platform::FileOpenError>(file_, [&] {
        ThemeCursor themes(connection_->db, hasThemes_);
        const auto read = [&themes](const SqlRow& row, AnswerRecord& a) {
            ReadAnswerInto(row, a);
            themes.ReadInto(a.id, a);
        };
        ForEachRow<AnswerRecord>(connection_->db, file_, kColumns, filter, packedCells_, Reopener(),
                                 read, each);
    });
}

void HistoryDatabase::ForEachScore(const Filter& filter,
                                   const std::function<void(const ScoredAnswer&)>& each) const {
    if (!hasAnswers_) {
        return;
    }
    Guarded<platform::FileOpenError>(file_, [&] {
        ThemeCursor themes(connection_->db, hasThemes_);
        const auto read = [&themes](const SqlRow& row, ScoredAnswer& a) {
            ReadScore(row, a);
            themes.ReadInto(row.Int64(0), a);
        };
        ForEachRow<ScoredAnswer>(connection_->db, file_, kScoreColumns, filter, packedCells_,
                                 Reopener(), read, each);
    });
}

std::int64_t HistoryDatabase::Count(const Filter& filter) const {
    if (!hasAnswers_) {
        return 0;
    }
    return Guarded<platform::FileOpenError>(file_,
                                            [&] { return CountRows(connection_->db, filter); });
}

HistoryDatabase::Totals HistoryDatabase::TotalsOf(Mode mode,
                                                  std::span<const AnswerRecord> pending) const {
    Totals totals;
    const auto addPending = [&](const auto& held) {
        for (const AnswerRecord& a : pending) {
            if (a.mode == mode && !held(a)) {
                totals.staked += StakeSum(a);
                totals.paid += a.payout;
            }
        }
    };
    if (!hasAnswers_) {
        addPending([](const AnswerRecord&) { return false; });
        return totals;
    }
    return Guarded<platform::FileOpenError>(file_, [&] {
        // One read transaction: an answer written meanwhile is counted once.
        SQLite::Transaction snapshot(connection_->db, SQLite::TransactionBehavior::DEFERRED);
        // What was staked is what the coins lost before the payout came in;
        // files of version 3 on keep the sums, older ones are summed here.
        SQLite::Statement query(
            connection_->db,
            hasTotals_ ? "SELECT total(staked), total(paid) FROM mode_totals WHERE mode = ?"
                       : "SELECT total(coins_before - coins_after + payout), total(payout) "
                         "FROM answers WHERE mode = ?");
        query.bind(1, std::string(ModeName(mode)));
        query.executeStep();
        totals = {query.getColumn(0).getDouble(), query.getColumn(1).getDouble()};
        addPending([this](const AnswerRecord& a) { return Holds(a); });
        return totals;
    });
}

bool HistoryDatabase::Holds(const AnswerRecord& answer) const {
    if (!hasAnswers_) {
        return false;
    }
    return Guarded<platform::FileOpenError>(file_, [&] {
        const PreparedQuery query =
            Prepare(connection_->db.getHandle(),
                    "SELECT " + std::string(kColumns) + " FROM answers WHERE answered_at = ?");
        sqlite3_bind_text(query.get(), 1, answer.answeredAt.data(),
                          static_cast<int>(answer.answeredAt.size()), SQLITE_STATIC);
        while (StepRow(query.get())) {
            AnswerRecord stored;
            ReadAnswerInto(SqlRow(query.get()), stored);
            ReadCellsOf(connection_->db, stored.id, packedCells_, stored.cells);
            stored.id = answer.id;
            // Themes tag the shown weeks rather than make the answer: an
            // export made before they were kept still matches.
            stored.themes = answer.themes;
            stored.roundKind = answer.roundKind;
            if (stored == answer) {
                return true;
            }
        }
        return false;
    });
}

std::vector<ThemeAnswer> HistoryDatabase::ThemeAnswers(const Filter& filter) const {
    if (!hasAnswers_ || !hasThemes_) {
        return {};
    }
    Filter trainer = filter;
    trainer.mode = Mode::Trainer;
    std::vector<ThemeAnswer> answers;
    ForEachScore(trainer, [&answers](const ScoredAnswer& a) {
        if (a.themes) {
            answers.push_back(ThemeAnswerOf(a));
        }
    });
    return answers;
}

// Lists each code in the history once, sorted by SQLite, whatever the mode of its answers.
std::vector<std::string> HistoryDatabase::Codes() const {
    if (!hasAnswers_) {
        return {};
    }
    return Guarded<platform::FileOpenError>(file_, [&] {
        SQLite::Statement query(connection_->db, "SELECT DISTINCT code FROM answers ORDER BY code");
        std::vector<std::string> codes;
        while (query.executeStep()) {
            codes.push_back(query.getColumn(0).getString());
        }
        return codes;
    });
}

// Collects the code, market and end line of the windows answered in one mode, as a set that can be
// searched for a given window. A window answered several times appears once.
std::set<std::tuple<std::string, std::string, int>> HistoryDatabase::AnsweredWindows(
    Mode mode) const {
    if (!hasAnswers_) {
        return {};
    }
    return Guarded<platform::FileOpenError>(file_, [&] {
        // These columns are all in the index answers_by_window, which starts with mode, so SQLite
        // can answer from the index without touching the rows and their cells.
        SQLite::Statement query(
            connection_->db,
            "SELECT DISTINCT code, market, window_end_line FROM answers WHERE mode = ?");
        query.bind(1, std::string(ModeName(mode)));
        std::set<std::tuple<std::string, std::string, int>> windows;
        while (query.executeStep()) {
            windows.emplace(query.getColumn(0).getString(), query.getColumn(1).getString(),
                            query.getColumn(2).getInt());
        }
        return windows;
    });
}

}  // namespace velmora::history
