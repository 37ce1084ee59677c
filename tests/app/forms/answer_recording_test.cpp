// Answers are kept without stopping the screens: a database another program
// holds locked is written once it is free, in order, and a write that never
// succeeds is told in a notice.
#include <SQLiteCpp/SQLiteCpp.h>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "app/forms/answer_failure.h"
#include "history/background_answer_log.h"
#include "history/history_database.h"
#include "history/history_records.h"
#include "temp_dir.h"

using velmora::history::BackgroundAnswerLog;
using velmora::history::HistoryDatabase;
using velmora::history::Mode;

namespace {

// The times of the answers stored, in the order stored, read as a reader in
// WAL mode reads them: without waiting for a writer.
std::vector<std::string> StoredTimes(const std::filesystem::path& dataDir) {
    std::vector<std::string> times;
    if (!std::filesystem::is_regular_file(HistoryDatabase::FileIn(dataDir))) {
        return times;
    }
    SQLite::Database db(HistoryDatabase::FileIn(dataDir).string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT answered_at FROM answers ORDER BY id");
    while (query.executeStep()) {
        times.push_back(query.getColumn(0).getString());
    }
    return times;
}

const std::vector<std::string> kTimes{"2026-12-16T10:00:00Z", "2026-12-16T10:00:01Z",
                                      "2026-12-16T10:00:02Z"};

}  // namespace

class AnswerRecordingTest : public QObject {
    Q_OBJECT

  private slots:
    void aLockedDatabaseIsWrittenOnceFreedWhileTheEventLoopRuns() {
        const velmora::testing::TempDir dir;
        HistoryDatabase(HistoryDatabase::FileIn(dir.path()));  // the file, with its tables
        int told = 0;
        std::vector<std::string> waited;
        // Made before the lock is taken, as the screens are made at the start.
        BackgroundAnswerLog log(dir.path(), [&](const std::string&) { ++told; },
                                {.tries = 4,
                                 .pause = std::chrono::milliseconds(200),
                                 .tellAfter = std::chrono::milliseconds(200)});
        log.TellWhenWaiting([&](const std::string& file) { waited.push_back(file); });
        // Another program in the middle of a write.
        SQLite::Database other(HistoryDatabase::FileIn(dir.path()).string(),
                               SQLite::OPEN_READWRITE);
        other.exec("BEGIN IMMEDIATE");
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(10);
        for (const std::string& at : kTimes) {
            log.Record(velmora::testing::SampleAnswer(at));
        }
        QTest::qWait(600);
        // The loop went on while the answers waited, and they are seen as kept.
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
        QCOMPARE(StoredTimes(dir.path()).size(), std::size_t{0});
        QCOMPARE(log.Answers(Mode::Classic).size(), kTimes.size());
        QCOMPARE(log.AnsweredWindows(Mode::Classic).size(), std::size_t{1});
        // The wait was told once, while the first answer waited, naming the history.
        QCOMPARE(waited, std::vector<std::string>{HistoryDatabase::FileIn(dir.path()).string()});

        other.exec("ROLLBACK");
        QTRY_COMPARE_WITH_TIMEOUT(StoredTimes(dir.path()).size(), kTimes.size(), 15000);
        log.Flush();
        // Each once, in the order answered; nobody was told of a failure.
        QCOMPARE(StoredTimes(dir.path()), kTimes);
        QCOMPARE(log.Answers(Mode::Classic).size(), kTimes.size());
        QCOMPARE(told, 0);
    }

    void aWriteThatNeverSucceedsIsToldAndTheNextAnswerIsKept() {
        const velmora::testing::TempDir dir;
        // A folder where the database file goes: no try can open it.
        std::filesystem::create_directory(HistoryDatabase::FileIn(dir.path()));
        QWidget screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        BackgroundAnswerLog log(dir.path(), velmora::app::TellLostAnswer(&screen),
                                {.tries = 3, .pause = std::chrono::milliseconds(10)});
        log.Record(velmora::testing::SampleAnswer(kTimes[0]));
        log.Flush();
        const auto notice = [] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                    return box;
                }
            }
            return static_cast<QMessageBox*>(nullptr);
        };
        QTRY_VERIFY(notice() != nullptr);
        QVERIFY2(notice()->text().contains(
                     QString::fromStdString(HistoryDatabase::FileIn(dir.path()).string())),
                 qPrintable(notice()->text()));
        notice()->close();

        std::filesystem::remove(HistoryDatabase::FileIn(dir.path()));
        log.Record(velmora::testing::SampleAnswer(kTimes[1]));
        log.Flush();
        QCOMPARE(StoredTimes(dir.path()), std::vector<std::string>{kTimes[1]});
        QTest::qWait(50);
        QVERIFY(notice() == nullptr);
    }
};

QTEST_MAIN(AnswerRecordingTest)
#include "answer_recording_test.moc"
