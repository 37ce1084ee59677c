#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "history/answer_log.h"

namespace velmora::history {

// The history database in a data folder, written by a worker thread so that a
// database another program holds locked never stalls the screen that answers.
// Answers are written one by one in the order they were recorded; one that
// cannot be written is tried again after a pause, and only when every try
// failed is failed(message) called, on the worker thread. The answers after
// it are written all the same. Reads see the answers still waiting; they go
// through a connection of the caller's thread, opened at once when the file
// exists, since a database that is locked later still lets it read.
class BackgroundAnswerLog final : public AnswerLog {
  public:
    struct Retries {
        int tries = 4;  // each may wait for the database's busy timeout
        std::chrono::milliseconds pause{1000};
        // A write still not done after this is told (TellWhenWaiting).
        std::chrono::milliseconds tellAfter{1000};
    };

    BackgroundAnswerLog(std::filesystem::path dataDir,
                        std::function<void(const std::string&)> failed, Retries retries);
    BackgroundAnswerLog(std::filesystem::path dataDir,
                        std::function<void(const std::string&)> failed)
        : BackgroundAnswerLog(std::move(dataDir), std::move(failed), Retries{}) {}
    // Waits for the answers still waiting: none is dropped on leaving.
    ~BackgroundAnswerLog() override;
    BackgroundAnswerLog(const BackgroundAnswerLog&) = delete;
    BackgroundAnswerLog& operator=(const BackgroundAnswerLog&) = delete;

    // Queues answer and returns at once. An empty answeredAt is the time of
    // this call, not of the write.
    void Record(const AnswerRecord& answer) override;
    std::vector<AnswerRecord> Answers(Mode mode) override;
    std::set<std::tuple<std::string, std::string, int>> AnsweredWindows(Mode mode) override;
    std::vector<ThemeAnswer> ThemeAnswers() override;
    HistoryDatabase::Totals TotalsOf(Mode mode) override;

    // Returns once every answer recorded so far was written or given up.
    void Flush();

    // tell(file) is called, from a thread of the log's, when a write has
    // waited for Retries::tellAfter (another program holds the database
    // locked): once, until a write succeeds again. Set before the first
    // Record.
    void TellWhenWaiting(std::function<void(const std::string& file)> tell);

  private:
    void WriteInOrder();
    void WatchForWaits();
    std::vector<AnswerRecord> Waiting(Mode mode);

    std::filesystem::path file_;
    std::function<void(const std::string&)> failed_;
    Retries retries_;
    // The caller's thread's own connection, opened while the file is there:
    // looking never creates it.
    HistoryDatabase* Reader();
    std::optional<HistoryDatabase> reader_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<AnswerRecord> waiting_;  // the front one is being written
    bool stopping_ = false;
    bool writing_ = false;      // a write of the front answer is under way
    unsigned writeNumber_ = 0;  // counts the writes begun
    bool toldWaiting_ = false;  // since the last write that succeeded
    std::function<void(const std::string&)> tellWaiting_;
    std::thread worker_;  // last two: started once everything above exists
    std::thread watcher_;
};

}  // namespace velmora::history
