#include "history/history_database.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>

#include "history/answers_import.h"
#include "history/cell_blob.h"
#include "history_records.h"
#include "kill_during_writes.h"
#include "platform/errors.h"
#include "small_disk.h"
#include "temp_dir.h"

namespace velmora::history {
namespace {

using testing::SampleAnswer;
using testing::TempDir;

// Starts from the classic sample and also fills the round, question and challenge fields, which
// the sample leaves untouched. Storing one of each kind therefore covers these fields both set and
// unset.
AnswerRecord TrainerAnswer(std::string at, std::string code, int endLine) {
    AnswerRecord a = SampleAnswer(std::move(at));
    a.mode = Mode::Trainer;
    a.code = std::move(code);
    a.market = "TSE";
    a.windowEndLine = endLine;
    a.roundId = "r1";
    a.questionInRound = 3;
    a.challengeCode = "K7Q2M";
    a.cells[0].odds = 13.7;
    a.payout = 4.1;
    return a;
}

// Turns file back into what a program of schema version before 4 wrote:
// each answer's cells packed into its row, as older code packed them.
void PackCellsAsOlderCodeDid(const std::filesystem::path& file, int version) {
    std::vector<std::pair<std::int64_t, std::string>> packed;
    for (const AnswerRecord& a : HistoryDatabase(file).Answers()) {
        packed.emplace_back(a.id, PackCells(a.cells));
    }
    SQLite::Database raw(file.string(), SQLite::OPEN_READWRITE);
    raw.exec("ALTER TABLE answers ADD COLUMN cells BLOB NOT NULL DEFAULT x''");
    SQLite::Statement update(raw, "UPDATE answers SET cells = ? WHERE id = ?");
    for (const auto& [id, bytes] : packed) {
        update.bind(1, bytes.data(), static_cast<int>(bytes.size()));
        update.bind(2, id);
        update.exec();
        update.reset();
    }
    raw.exec("DROP TABLE answer_cells");
    raw.exec("PRAGMA user_version = " + std::to_string(version));
}

// Histories written by the program before cells became rows: classic
// answers, trainer answers whose cells carry their chance and one packed
// without it, in a file of version 3 and one of version 1. Read as they are
// and after the migration, every answer and cell is the one exported then;
// only a version 1 file's chance-less trainer cells gain the probability their
// printed odds show (the migration to version 2).
TEST(HistoryDatabase, HistoriesWrittenBeforeCellRowsReadBackWhole) {
    const std::filesystem::path data = std::filesystem::path(VELMORA_TEST_DATA) / "history";
    const std::vector<AnswerRecord> exported = ReadAnswersJson(data / "written-answers.json");
    ASSERT_EQ(exported.size(), 7u);
    ASSERT_FALSE(exported.back().cells.front().chance.has_value());
    const auto chanceless = [](AnswerRecord a) {
        for (CellRecord& cell : a.cells) {
            cell.chance.reset();
        }
        return a;
    };
    const auto expectSame = [&](const std::vector<AnswerRecord>& answers, const char* what,
                                bool lastGainsChances) {
        ASSERT_EQ(answers.size(), exported.size()) << what;
        for (std::size_t i = 0; i < answers.size(); ++i) {
            AnswerRecord withoutId = answers[i];
            withoutId.id = 0;
            // The export carries neither the themes nor the kind of round.
            withoutId.themes = 0;
            withoutId.roundKind.clear();
            if (lastGainsChances && i + 1 == answers.size()) {
                EXPECT_NE(withoutId, exported[i]) << what;
                EXPECT_EQ(chanceless(withoutId), chanceless(exported[i])) << what;
            } else {
                EXPECT_EQ(withoutId, exported[i]) << what << " answer " << i + 1;
            }
        }
    };
    for (const auto& [name, version1] :
         {std::pair{"written-v3.sqlite3", false}, std::pair{"written-v1.sqlite3", true}}) {
        SCOPED_TRACE(name);
        TempDir dir;
        const auto file = HistoryDatabase::FileIn(dir.path());
        std::filesystem::copy_file(data / name, file);
        std::vector<ThemeAnswer> themesBefore;
        {
            const auto before = HistoryDatabase::OpenToRead(file);
            ASSERT_TRUE(before.has_value());
            expectSame(before->Answers(), "read as written", false);
            themesBefore = before->ThemeAnswers();
        }
        const HistoryDatabase migrated(file);
        const std::vector<AnswerRecord> answers = migrated.Answers();
        expectSame(answers, "migrated", version1);
        EXPECT_EQ(SQLite::Database(file.string()).execAndGet("PRAGMA user_version").getInt(),
                  HistoryDatabase::kSchemaVersion);
        EXPECT_EQ(SQLite::Database(file.string())
                      .execAndGet("SELECT count(*) FROM answer_cells")
                      .getInt(),
                  7 * 11);
        const std::vector<ScoredAnswer> scores = migrated.Scores();
        ASSERT_EQ(scores.size(), exported.size());
        for (std::size_t i = 0; i < scores.size(); ++i) {
            EXPECT_EQ(scores[i].cells, answers[i].cells) << i;
        }
        EXPECT_EQ(migrated.ThemeAnswers(), themesBefore);
    }
}

TEST(HistoryDatabase, StoresEveryFieldAndReadsItBackOldestFirst) {
    TempDir dir;
    const auto file = HistoryDatabase::FileIn(dir.path());
    EXPECT_EQ(file, dir.path() / "history.sqlite3");
    AnswerRecord first = SampleAnswer();
    AnswerRecord second = TrainerAnswer("2026-12-16T11:00:00Z", "1873", 77);
    {
        HistoryDatabase db(file);
        // Append returns the id the row was given. It is copied into the record because the
        // comparison below covers the whole record, id included.
        first.id = db.Append(first);
        second.id = db.Append(second);
        EXPECT_LT(first.id, second.id);
    }
    // A new connection sees what the first one committed.
    const HistoryDatabase reopened(file);
    const std::vector<AnswerRecord> answers = reopened.Answers();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], first);
    EXPECT_EQ(answers[1], second);
}

TEST(HistoryDatabase, AppendAllStoresEveryAnswerOrNone) {
    TempDir dir;
    HistoryDatabase db(HistoryDatabase::FileIn(dir.path()));
    std::vector<AnswerRecord> batch{SampleAnswer("2026-12-01T00:00:00Z"),
                                    TrainerAnswer("2026-12-02T00:00:00Z", "1873", 70)};
    db.AppendAll(batch);
    ASSERT_EQ(db.Answers().size(), 2u);
    EXPECT_EQ(db.Answers()[1].code, "1873");
    // A bad mode in the middle of a batch: the CHECK refuses it and the whole
    // batch goes.
    batch.push_back(SampleAnswer());
    batch[2].mode = static_cast<Mode>(7);
    batch.push_back(SampleAnswer());
    // The batch holds two good answers before the bad one. A count that stays at 2 shows that
    // those were rolled back too, not just the refused row and the one behind it.
    EXPECT_THROW(db.AppendAll(batch), platform::FileWriteError);
    EXPECT_EQ(db.Answers().size(), 2u);
    // The connection is fine afterwards.
    db.Append(SampleAnswer());
    EXPECT_EQ(db.Answers().size(), 3u);
}

TEST(HistoryDatabase, AnEmptyTimeIsStoredAsNow) {
    TempDir dir;
    HistoryDatabase db(HistoryDatabase::FileIn(dir.path()));
    // These times are fixed-width text in UTC, so comparing them as strings compares them as
    // times. The bounds are inclusive because the three readings may fall within the same second.
    const std::string before = UtcNowText();
    db.Append(SampleAnswer(""));
    const std::string after = UtcNowText();
    const std::string at = db.Answers().at(0).answeredAt;
    // 2026-12-16T10:00:00Z has 20 characters, so a time with fractions of a second or a numeric
    // offset would fail here.
    EXPECT_EQ(at.size(), 20u) << at;
    EXPECT_EQ(at.back(), 'Z');
    EXPECT_LE(before, at);
    EXPECT_LE(at, after);
}

TEST(HistoryDatabase, FileIsInWalModeWithTheSchemaVersion) {
    TempDir dir;
    const auto file = HistoryDatabase::FileIn(dir.path());
    { HistoryDatabase db(file); }
    // WAL mode is recorded in the database file itself, so a separate connection that never asked
    // for it still reports it.
    SQLite::Database raw(file.string());
    EXPECT_EQ(raw.execAndGet("PRAGMA journal_mode").getString(), "wal");
    EXPECT_EQ(raw.execAndGet("PRAGMA user_version").getInt(), HistoryDatabase::kSchemaVersion);
}

TEST(HistoryDatabase, MigratesAnOlderFileForward) {
    TempDir dir;
    const auto file = HistoryDatabase::FileIn(dir.path());
    {
        // Version 0: a database file with none of our tables yet.
        SQLite::Database raw(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Creating a table makes SQLite really write the file, while user_version keeps its
        // initial 0.
        raw.exec("CREATE TABLE unrelated (x INTEGER)");
    }
    HistoryDatabase db(file);
    EXPECT_EQ(db.Answers().size(), 0u);
    db.Append(SampleAnswer());
    EXPECT_EQ(db.Answers().size(), 1u);
    // Read through a second connection, so the version must have been committed to the file and
    // not merely be known to db.
    SQLite::Database raw(file.string());
    EXPECT_EQ(raw.execAndGet("PRAGMA user_version").getInt(), HistoryDatabase::kSchemaVersion);
}

// A version 1 file kept trainer cells with odds only; the migration gives
// each the model's probability back where its odds are those then printed,
// keeps every other value, and leaves classic and unmatched cells alone.
TEST(HistoryDatabase, MigrationToVersion2GivesOldTrainerCellsTheirProbability) {
    TempDir dir;
    const auto file = HistoryDatabase::FileIn(dir.path());
    AnswerRecord trainer = TrainerAnswer("2026-12-16T10:00:00Z", "7203", 200);
    // As the trainer printed them then: 1 / P to the nearest tenth.
    const double printed[11] = {10.9, 6.7, 5.2, 5.2, 6.7, 10.9, 4.1, 2.6, 4.1, 2.3, 2.3};
    for (std::size_t i = 0; i < trainer.cells.size(); ++i) {
        trainer.cells[i].odds = printed[i];
        trainer.cells[i].chance.reset();
    }
    trainer.cells[1].odds = 7.5;  // not what a version 1 board printed there
    trainer.coinsAfter = trainer.coinsBefore - StakeSum(trainer) + trainer.payout;
    const AnswerRecord classic = SampleAnswer("2026-12-16T11:00:00Z");
    {
        HistoryDatabase db(file);
        db.Append(trainer);
        db.Append(classic);
    }
    PackCellsAsOlderCodeDid(file, 1);
    HistoryDatabase db(file);
    const std::vector<AnswerRecord> answers = db.Answers();
    ASSERT_EQ(answers.size(), 2u);
    const std::pair<std::size_t, double> expected[] = {
        {0, 0.0918481}, {2, 0.1914625}, {6, 0.2417303}, {7, 0.3829249}, {9, 0.4331928}};
    for (const auto& [cell, p] : expected) {
        ASSERT_TRUE(answers[0].cells[cell].chance.has_value()) << cell;
        EXPECT_NEAR(*answers[0].cells[cell].chance, p, 1e-6) << cell;
    }
    EXPECT_FALSE(answers[0].cells[1].chance.has_value());
    AnswerRecord withoutChances = answers[0];
    for (CellRecord& cell : withoutChances.cells) {
        cell.chance.reset();
    }
    trainer.id = answers[0].id;
    for (CellRecord& cell : trainer.cells) {
        cell.chance.reset();
    }
    EXPECT_EQ(withoutChances, trainer);
    AnswerRecord classicBack = classic;
    classicBack.id = answers[1].id;
    EXPECT_EQ(answers[1], classicBack);
    EXPECT_EQ(SQLite::Database(file.string()).execAndGet("PRAGMA user_version").getInt(),
              HistoryDatabase::kSchemaVersion);
    // The totals kept from then on start from the answers already there.
    EXPECT_EQ(db.TotalsOf(Mode::Trainer).staked, StakeSum(trainer));
    EXPECT_EQ(db.TotalsOf(Mode::Trainer).paid, trainer.payout);
}

// The coins of a mode, summed as answers are stored, and of answers waiting
// to be stored that the file does not hold yet; an older file read-only is
// summed answer by answer, to the same figures.
TEST(HistoryDatabase, TotalsOfAModeAreTheSumsOfItsAnswers) {
    TempDir dir;
    const auto file = HistoryDatabase::FileIn(dir.path());
    // Coins after are what the stakes and payout leave, as every record has them.
    AnswerRecord a = TrainerAnswer("2026-12-16T10:00:00Z", "7203", 200);
    a.coinsAfter = a.coinsBefore - StakeSum(a) + a.payout;
    AnswerRecord b = TrainerAnswer("2026-12-16T10:05:00Z", "7203", 201);
    b.cells[3].stake = 4;
    b.payout = 0;
    b.coinsAfter = b.coinsBefore - StakeSum(b);
    const AnswerRecord classic = SampleAnswer("2026-12-16T11:00:00Z");
    HistoryDatabase db(file);
    EXPECT_EQ(db.TotalsOf(Mode::Trainer).staked, 0);
    db.Append(a);
    db.Append(classic);
    const double staked = StakeSum(a) + StakeSum(b);
    // b waits: counted once, also after it is stored.
    EXPECT_EQ(db.TotalsOf(Mode::Trainer, {&b, 1}).staked, staked);
    db.Append(b);
    EXPECT_EQ(db.TotalsOf(Mode::Trainer, {&b, 1}).staked, staked);
    EXPECT_EQ(db.TotalsOf(Mode::Trainer).paid, a.payout + b.payout);
    EXPECT_EQ(db.TotalsOf(Mode::Classic).staked, StakeSum(classic));
    PackCellsAsOlderCodeDid(file, 2);
    const auto old = HistoryDatabase::OpenToRead(file);
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(old->TotalsOf(Mode::Trainer).staked, staked);
}

TEST(HistoryDatabase, RefusesFilesItCannotUseNamingThem) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> prepare;
        const char* message;
    };
    const Case cases[] = {
        {"newer schema",
         [](const std::filesystem::path& file) {
             SQLite::Database raw(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
             raw.exec("PRAGMA user_version = " +
                      std::to_string(HistoryDatabase::kSchemaVersion + 1));
         },
         "written by a newer Velmora"},
        {"not a database",
         [](const std::filesystem::path& file) { std::ofstream(file) << std::string(4096, 'x'); },
         "not a database"},
        {"a folder", [](const std::filesystem::path& file) { create_directory(file); },
         "history.sqlite3 is a folder, not a database: move it out of the data folder"},
        {"a named pipe",
         [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
         "history.sqlite3 is a named pipe, not a database: move it out of the data folder"},
    };
    for (const Case& c : cases) {
        for (const auto access :
             {HistoryDatabase::Access::ReadWrite, HistoryDatabase::Access::ReadOnly}) {
            TempDir dir;
            const auto file = HistoryDatabase::FileIn(dir.path());
            c.prepare(file);
            try {
                HistoryDatabase db(file, access);
                ADD_FAILURE() << c.what << ": opened";
            } catch (const platform::FileOpenError& e) {
                EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos)
                    << c.what << ": " << e.what();
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                    << c.what << ": " << e.what();
            }
            // What stood there is still there.
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file))) << c.what;
        }
    }
}

TEST(HistoryDatabase, AFailedAppendStoresNothingAndNamesTheFile) {
    TempDir dir;
    const auto file = HistoryDatabase::FileIn(dir.path());
    HistoryDatabase db(file);
    db.Append(SampleAnswer());
    {
        // A trigger is part of the schema stored in the file, so one created through this
        // connection also fires for inserts made through db.
        SQLite::Database raw(file.string(), SQLite::OPEN_READWRITE);
        // Another program's trigger stands for a disk that refuses the write.
        raw.exec(
            "CREATE TRIGGER refuse BEFORE INSERT ON answers "
            "BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
    }
    try {
        db.Append(SampleAnswer());
        ADD_FAILURE() << "appended";
    } catch (const platform::FileWriteError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        // RAISE(ABORT) hands its text to SQLite as the error message, so finding it here shows
        // that the cause is passed on and not replaced by a general message.
        EXPECT_NE(std::string(e.what()).find("disk says no"), std::string::npos) << e.what();
    }
    EXPECT_EQ(db.Answers().size(), 1u);
}

// The files a history may consist of.
std::vector<std::filesystem::path> HistoryFilesIn(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    // SQLite keeps the -wal and -shm files beside a database in WAL mode and the -journal file
    // beside one with a rollback journal. The fixed order lets two results be compared as plain
    // vectors.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::filesystem::path part = HistoryDatabase::FileIn(dir).string() + suffix;
        // symlink_status doesn't follow links, so a link whose target is gone still counts as
        // something left in the folder.
        if (std::filesystem::exists(std::filesystem::symlink_status(part))) {
            found.push_back(part);
        }
    }
    return found;
}

// Runs fn in a child process and returns its exit status (or 128 + signal).
int InChild(const std::function<int()>& fn) {
    // The child gets a copy of the parent's memory, so variables changed by fn and expectations
    // failed in it stay there. Only the exit status comes back, which is why callers encode their
    // result as a small number.
    const pid_t child = ::fork();
    if (child == 0) {
        // Stays 99 when fn throws, since the catch below swallows the exception. Letting it escape
        // would run the rest of the test program a second time in the child. _exit then skips exit
        // handlers and buffered output inherited from the parent.
        int status = 99;
        try {
            status = fn();
        } catch (...) {
        }
        ::_exit(status);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that returns 2 gives 2, and one killed by signal 9 gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Opening for writing in a child whose writes fail: 0 when it was refused
// with FileOpenError, 1 when it opened, 2 for any other failure.
int OpenForWritingInChild(const std::filesystem::path& file, bool limitFileSize) {
    // The limit and the ignored signal belong to the process, so both are set inside the child and
    // vanish with it. The test program can go on writing.
    return InChild([&] {
        if (limitFileSize) {
            // Writing past the limit then fails with EFBIG instead of killing.
            ::signal(SIGXFSZ, SIG_IGN);
            // With both the soft and the hard limit at zero, no regular file can take a byte from
            // this process, however much room the disk has.
            const rlimit none{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &none);
        }
        try {
            HistoryDatabase db(file);
            return 1;
        } catch (const platform::FileOpenError&) {
            return 0;
        }
    });
}

TEST(HistoryDatabase, AStartThatCannotWriteLeavesNothingBehindAndKeepsAnOldHistory) {
    // Two disks that take no more bytes: a tiny tmpfs filled up (needs root to
    // mount) and, always, a child process whose file size limit is zero.
    struct Disk {
        const char* what;
        bool limitFileSize;
    };
    // Both disks go through the same steps. small is engaged only for the tmpfs, so its Fill and
    // Free calls drop out for the size limit.
    for (const Disk& disk : {Disk{"full tmpfs", false}, Disk{"file size limit", true}}) {
        TempDir dir;
        std::optional<testing::SmallDisk> small;
        std::filesystem::path folder = dir.path();
        if (!disk.limitFileSize) {
            small.emplace(dir.path() / "disk", 512 * 1024);
            // Without the right to mount, this round is skipped and the file size limit still gets
            // its turn.
            if (!small->mounted()) {
                continue;
            }
            folder = small->path();
        }
        const auto file = HistoryDatabase::FileIn(folder);
        // A new history on a disk that refuses: nothing is left of it.
        if (small) {
            small->Fill(0);
        }
        EXPECT_EQ(OpenForWritingInChild(file, disk.limitFileSize), 0) << disk.what;
        // SQLite may create its files before the first write fails, so a refused open has to clear
        // away what it made itself.
        EXPECT_EQ(HistoryFilesIn(folder), std::vector<std::filesystem::path>()) << disk.what;

        // An existing history on such a disk is never taken away.
        if (small) {
            // The old history needs room to be created. The disk is filled again only after its
            // connection has closed.
            small->Free();
        }
        {
            HistoryDatabase db(file);
            db.Append(SampleAnswer());
        }
        if (small) {
            small->Fill(0);
        }
        EXPECT_NE(OpenForWritingInChild(file, disk.limitFileSize), 2) << disk.what;
        if (small) {
            // Room is needed again because the final check opens the history for writing.
            small->Free();
        }
        ASSERT_TRUE(std::filesystem::exists(file)) << disk.what;
        // The file's existence alone would not be enough: its one answer must still be readable.
        EXPECT_EQ(HistoryDatabase(file).Answers().size(), 1u) << disk.what;
    }
}

TEST(HistoryDatabase, ReadersCreateNothingAndReadTheLastCommittedAnswersPastAWriter) {
    TempDir dir;
    const auto file = HistoryDatabase::FileIn(dir.path());
    EXPECT_FALSE(HistoryDatabase::OpenToRead(file).has_value());
    EXPECT_EQ(HistoryFilesIn(dir.path()), std::vector<std::filesystem::path>());

    HistoryDatabase writer(file);
    writer.Append(SampleAnswer());
    // Another program in the middle of writing an answer.
    SQLite::Database other(file.string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN IMMEDIATE");
    other.exec(
        "INSERT INTO answers SELECT NULL, answered_at, mode, code, market, name, "
        "window_end_line, first_shown_date, last_shown_date, answer_date, indicators, "
        "shown_close, answer_close, trend13, payout, coins_before, coins_after, "
        "seconds_to_answer, round_id, question_in_round, challenge_code FROM answers");
    // Without a busy wait a reader that needed the write lock would fail at once.
    other.setBusyTimeout(0);
    const auto reader = HistoryDatabase::OpenToRead(file);
    ASSERT_TRUE(reader.has_value());
    EXPECT_EQ(reader->Answers().size(), 1u);
    EXPECT_EQ(reader->Scores().size(), 1u);
    EXPECT_EQ(reader->Codes(), std::vector<std::string>{"GOOG"});
    other.exec("COMMIT");
    EXPECT_EQ(HistoryDatabase::OpenToRead(file)->Answers().size(), 2u);
}

TEST(HistoryDatabase, AReaderReadsAHistoryInAFolderItCannotWrite) {
    TempDir dir;
    const std::filesystem::path folder = dir.path() / "data";
    std::filesystem::create_directory(folder);
    const auto file = HistoryDatabase::FileIn(folder);
    {
        HistoryDatabase db(file);
        db.AppendAll(std::vector<AnswerRecord>{SampleAnswer(), TrainerAnswer("", "1873", 70)});
    }
    // Without write permission on the folder no file can be created in it, so the reader can't
    // rely on making the -wal or -shm file.
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    const auto before = HistoryFilesIn(folder);
    // Root may write anywhere, so the reader runs as nobody then.
    const int answers = InChild([&] {
        // Giving up root can't be undone, which is one reason for doing it in a child. 98 and 97
        // mark a setup that didn't work and can't be mistaken for the expected count of 2.
        if (::geteuid() == 0 && ::setuid(65534) != 0) {
            return 98;
        }
        if (::access(folder.c_str(), W_OK) == 0) {
            return 97;  // the folder would not be read-only for this reader
        }
        return static_cast<int>(HistoryDatabase::OpenToRead(file)->Answers().size());
    });
    // Write permission is given back before the checks, because the files in the folder can't be
    // deleted without it.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(HistoryFilesIn(folder), before);
}

TEST(HistoryDatabase, FiltersByModeDatesAndCode) {
    TempDir dir;
    HistoryDatabase db(HistoryDatabase::FileIn(dir.path()));
    // The times lie on both sides of the limits used below: the last second of November, the first
    // of December, the last second of the 16th and the first of the 17th.
    const std::vector<AnswerRecord> stored{
        SampleAnswer("2026-11-30T23:59:59Z"),
        TrainerAnswer("2026-12-01T00:00:00Z", "1873", 70),
        SampleAnswer("2026-12-10T12:00:00Z"),
        TrainerAnswer("2026-12-16T23:59:59Z", "9138", 80),
        TrainerAnswer("2026-12-17T00:00:00Z", "1873", 90),
    };
    for (const AnswerRecord& a : stored) {
        db.Append(a);
    }
    using Filter = HistoryDatabase::Filter;
    struct Case {
        const char* what;
        Filter filter;
        std::vector<std::string> expectedTimes;
    };
    // A limit may be a whole time or just its beginning, and toDate takes in everything that
    // starts with it. "2026-12-16" as toDate keeps 23:59:59 of that day and drops midnight of the
    // 17th, and "2026-11" takes in the end of November. With everything set at once, the date
    // drops the answer of 1 December and the code drops 9138, which leaves the 17th.
    const Case cases[] = {
        {"nothing",
         {},
         {"2026-11-30T23:59:59Z", "2026-12-01T00:00:00Z", "2026-12-10T12:00:00Z",
          "2026-12-16T23:59:59Z", "2026-12-17T00:00:00Z"}},
        {"classic", {.mode = Mode::Classic}, {"2026-11-30T23:59:59Z", "2026-12-10T12:00:00Z"}},
        {"trainer",
         {.mode = Mode::Trainer},
         {"2026-12-01T00:00:00Z", "2026-12-16T23:59:59Z", "2026-12-17T00:00:00Z"}},
        {"whole days",
         {.fromDate = "2026-12-01", .toDate = "2026-12-16"},
         {"2026-12-01T00:00:00Z", "2026-12-10T12:00:00Z", "2026-12-16T23:59:59Z"}},
        {"from a time",
         {.fromDate = "2026-12-16T23:59:59Z"},
         {"2026-12-16T23:59:59Z", "2026-12-17T00:00:00Z"}},
        {"to a month", {.toDate = "2026-11"}, {"2026-11-30T23:59:59Z"}},
        {"code", {.code = "1873"}, {"2026-12-01T00:00:00Z", "2026-12-17T00:00:00Z"}},
        {"all at once",
         {.mode = Mode::Trainer, .fromDate = "2026-12-02", .toDate = "2026-12-31", .code = "1873"},
         {"2026-12-17T00:00:00Z"}},
        {"no such code", {.code = "0000"}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> times;
        for (const AnswerRecord& a : db.Answers(c.filter)) {
            times.push_back(a.answeredAt);
        }
        EXPECT_EQ(times, c.expectedTimes) << c.what;
        // The statistics' lighter read takes the same answers.
        EXPECT_EQ(db.Scores(c.filter), Scored(db.Answers(c.filter))) << c.what;
    }
    // Each code comes once although 1873 was answered twice. The order is that of text, so digits
    // come before letters.
    EXPECT_EQ(db.Codes(), (std::vector<std::string>{"1873", "9138", "GOOG"}));
}

TEST(HistoryDatabase, AnsweredWindowsAreThoseOfTheMode) {
    TempDir dir;
    HistoryDatabase db(HistoryDatabase::FileIn(dir.path()));
    EXPECT_TRUE(db.AnsweredWindows(Mode::Trainer).empty());
    db.Append(TrainerAnswer("2026-12-01T00:00:00Z", "1873", 70));
    // The same stock and end line at another time is the same window, so three answers make two
    // windows, 70 and 71.
    db.Append(TrainerAnswer("2026-12-02T00:00:00Z", "1873", 70));
    db.Append(TrainerAnswer("2026-12-03T00:00:00Z", "1873", 71));
    db.Append(SampleAnswer());
    using Window = std::tuple<std::string, std::string, int>;
    EXPECT_EQ(db.AnsweredWindows(Mode::Trainer),
              (std::set<Window>{{"1873", "TSE", 70}, {"1873", "TSE", 71}}));
    EXPECT_EQ(db.AnsweredWindows(Mode::Classic), (std::set<Window>{{"GOOG", "NASDAQ", 218}}));
}

TEST(HistoryDatabase, AKilledWriterLeavesOnlyWholeAnswers) {
    TempDir dir;
    const auto file = HistoryDatabase::FileIn(dir.path());
    { HistoryDatabase create(file); }
    const AnswerRecord answer = SampleAnswer();
    // An SQLite connection must not be carried across a fork, so the parent leaves this empty and
    // the writing callback opens it on its first call.
    std::optional<HistoryDatabase> writer;  // opened in the child only
    std::size_t lastCount = 0;
    testing::KillDuringWrites(
        8, std::chrono::milliseconds(80),
        [&] {
            if (!writer) {
                writer.emplace(file);
            }
            writer->Append(answer);
        },
        [&] {
            const HistoryDatabase reader(file);
            const std::vector<AnswerRecord> answers = reader.Answers();
            // The count may stay the same between two checks but never fall: an answer committed
            // before a kill has to survive it.
            EXPECT_GE(answers.size(), lastCount);
            lastCount = answers.size();
            for (AnswerRecord a : answers) {
                // Each stored row has an id of its own while the pattern was never given one.
                // Clearing it leaves the other fields to be compared, so a half-written answer
                // would show.
                a.id = 0;
                ASSERT_EQ(a, answer);
            }
        });
    // The kills landed while answers were being written, not before the first.
    EXPECT_GT(lastCount, 0u);
}

TEST(CellBlob, PacksAndUnpacksEveryValue) {
    // The values sit at the edges of their fields: 255 is the largest row a byte holds, 2147483647
    // the largest 32-bit stake, and 1/3 needs the full precision of a double. A chance of 0.0 and
    // a missing chance must also stay distinct.
    const std::vector<CellRecord> cells{
        {Column::X8, 5, -1.5, 1e300, 1.0 / 3.0, 2147483647, true, 0.45},
        {Column::X4, 0, 0, 0, 0, 0, false, 0.0},
        {Column::X2, 255, 123456.789, 123457, 2, 9, true, std::nullopt},
    };
    EXPECT_EQ(UnpackCells(PackCells(cells)), cells);
    EXPECT_TRUE(UnpackCells(PackCells({})).empty());
}

TEST(CellBlob, CellsStoredBeforeTheChanceReadBackWithoutOne) {
    // The first layout: no leading byte, no chance.
    std::string old;
    old += '\x01';  // x4
    old += '\x02';  // row
    old += '\x01';  // won
    // The stake 3 as four bytes, lowest first. The length is passed because a string built from
    // the bare literal would end at the first zero byte.
    old += std::string("\x03\0\0\0", 4);
    // Low, high and odds follow as raw doubles, so one old cell takes 3 + 4 + 3 * 8 = 31 bytes.
    for (const double value : {1000.0, 1200.0, 4.0}) {
        old += std::string(reinterpret_cast<const char*>(&value), sizeof value);
    }
    const std::vector<CellRecord> cells = UnpackCells(old);
    ASSERT_EQ(cells.size(), 1u);
    // A missing chance is read back as nullopt and not as 0, which would claim that the cell could
    // not win.
    EXPECT_EQ(cells[0], (CellRecord{Column::X4, 2, 1000, 1200, 4, 3, true, std::nullopt}));
}

TEST(CellBlob, RefusesBytesThatAreNoCells) {
    const std::string packed = PackCells(SampleAnswer().cells);
    // One byte short, the last cell is incomplete. It must be refused, not dropped in silence.
    EXPECT_THROW(UnpackCells(std::string_view(packed).substr(0, packed.size() - 1)),
                 platform::DataError);
    std::string badColumn = packed;
    // Byte 0 belongs to the layout, so the first cell's column is at index 1. 7 stands for none of
    // the columns.
    badColumn[1] = 7;  // after the leading byte
    EXPECT_THROW(UnpackCells(badColumn), platform::DataError);
}

TEST(AnswerRecord, NamesRoundTripAndUnknownNamesAreRefused) {
    for (const Mode mode : {Mode::Classic, Mode::Trainer}) {
        EXPECT_EQ(ParseMode(ModeName(mode)), mode);
    }
    for (const Column column : {Column::X8, Column::X4, Column::X2}) {
        EXPECT_EQ(ParseColumn(ColumnName(column)), column);
    }
    EXPECT_EQ(ModeName(Mode::Trainer), "trainer");
    EXPECT_EQ(ColumnName(Column::X4), "x4");
    // Names are matched exactly, capitals included. An unknown name gives nullopt and doesn't
    // throw.
    EXPECT_EQ(ParseMode("Classic"), std::nullopt);
    EXPECT_EQ(ParseColumn("x16"), std::nullopt);
    EXPECT_EQ(StakeSum(SampleAnswer()), 5);
}

}  // namespace
}  // namespace velmora::history
