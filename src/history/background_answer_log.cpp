/*
 * Queues answers in memory and lets a worker thread store them, while a watcher thread times each
 * write and tells when one takes too long. The queue and the flags about the current write are
 * shared under mutex_, and the one condition variable changed_ announces every change to them. The
 * front answer stays queued until its write has ended, so a read that takes the queue first and
 * the database second misses nothing. The worker and the reading side each have a connection of
 * their own. On destruction the worker empties the queue before it is joined.
 */
#include "history/background_answer_log.h"

#include "history/answer_score.h"

#include <algorithm>
#include <optional>

#include "platform/errors.h"

namespace velmora::history {
namespace {

// The same answer, as stored and as still waiting.
bool SameAnswer(const AnswerRecord& a, const AnswerRecord& b) {
    // Compares what identifies an answer, not its cells or payout. It relies on Record having set
    // answeredAt before the answer was queued.
    return a.answeredAt == b.answeredAt && a.mode == b.mode && a.code == b.code &&
           a.market == b.market && a.windowEndLine == b.windowEndLine && a.roundId == b.roundId &&
           a.questionInRound == b.questionInRound;
}

}  // namespace

BackgroundAnswerLog::BackgroundAnswerLog(std::filesystem::path dataDir,
                                         std::function<void(const std::string&)> failed,
                                         Retries retries)
    : file_(HistoryDatabase::FileIn(dataDir)),
      failed_(std::move(failed)),
      retries_(retries),
      worker_([this] { WriteInOrder(); }),
      watcher_([this] { WatchForWaits(); }) {
    // Both threads are already running here. An exception leaving the constructor would destroy
    // them unjoined, which ends the program.
    try {
        Reader();
    } catch (const platform::Error&) {
        // Told at the first read that needs it.
    }
}

// Takes no lock, so it belongs to the caller's thread alone. When opening throws, reader_ stays
// empty and the next call tries again; once open, the connection is kept as long as the log.
HistoryDatabase* BackgroundAnswerLog::Reader() {
    std::error_code ec;
    if (!reader_ && std::filesystem::exists(file_, ec)) {
        reader_.emplace(file_);
    }
    return reader_ ? &*reader_ : nullptr;
}

BackgroundAnswerLog::~BackgroundAnswerLog() {
    {
        // Set under the lock, so that a thread that has just tested its condition and is about to
        // wait can't miss the change.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
    watcher_.join();
}

void BackgroundAnswerLog::TellWhenWaiting(std::function<void(const std::string& file)> tell) {
    const std::lock_guard lock(mutex_);
    tellWaiting_ = std::move(tell);
}

void BackgroundAnswerLog::WatchForWaits() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || writing_; });
        if (!writing_) {
            return;  // stopping, and nothing is being written
        }
        // The worker may end one write and begin the next before this thread gets the lock back,
        // and writing_ would be true both times. The number tells them apart: when write 7 was
        // watched and writeNumber_ is 8, write 7 is done.
        const unsigned number = writeNumber_;
        const auto thisWriteDone = [this, number] { return !writing_ || writeNumber_ != number; };
        if (!changed_.wait_for(lock, retries_.tellAfter, thisWriteDone)) {
            if (!toldWaiting_ && tellWaiting_) {
                toldWaiting_ = true;
                // Called from a copy and without the lock, so that tell may take its time or call
                // the log without blocking it.
                const auto tell = tellWaiting_;
                lock.unlock();
                tell(file_.string());
                lock.lock();
            }
            // Stays with this write until it ends; otherwise the loop would start timing the same
            // write again.
            changed_.wait(lock, thisWriteDone);
        }
    }
}

void BackgroundAnswerLog::Record(const AnswerRecord& answer) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(answer);
        // Stamped as it comes: the stored answer and the waiting one match.
        waiting_.back().answeredAt = AnsweredAt(waiting_.back());
    }
    changed_.notify_all();
}

void BackgroundAnswerLog::Flush() {
    std::unique_lock lock(mutex_);
    // An answer leaves the queue only after its write has ended, so empty also means that nothing
    // is being written. Calling this from failed would never return, since the worker takes the
    // answer off only after failed is done.
    changed_.wait(lock, [this] { return waiting_.empty(); });
}

// Gives copies, so that the caller can go on without the lock. The answer being written is among
// them.
std::vector<AnswerRecord> BackgroundAnswerLog::Waiting(Mode mode) {
    const std::lock_guard lock(mutex_);
    std::vector<AnswerRecord> waiting;
    for (const AnswerRecord& a : waiting_) {
        if (a.mode == mode) {
            waiting.push_back(a);
        }
    }
    return waiting;
}

std::vector<AnswerRecord> BackgroundAnswerLog::Answers(Mode mode) {
    // Waiting ones first: one written between the two reads is then both
    // waiting and stored, and is taken once.
    const std::vector<AnswerRecord> waiting = Waiting(mode);
    HistoryDatabase* reader = Reader();
    std::vector<AnswerRecord> answers =
        reader != nullptr ? reader->Answers({.mode = mode}) : std::vector<AnswerRecord>();
    for (const AnswerRecord& a : waiting) {
        const bool stored = std::any_of(answers.begin(), answers.end(),
                                        [&](const AnswerRecord& s) { return SameAnswer(s, a); });
        if (!stored) {
            answers.push_back(a);
        }
    }
    return answers;
}

HistoryDatabase::Totals BackgroundAnswerLog::TotalsOf(Mode mode) {
    const std::vector<AnswerRecord> waiting = Waiting(mode);
    HistoryDatabase* reader = Reader();
    if (reader != nullptr) {
        return reader->TotalsOf(mode, waiting);
    }
    HistoryDatabase::Totals totals;  // no file yet: only what waits
    for (const AnswerRecord& a : waiting) {
        totals.staked += StakeSum(a);
        totals.paid += a.payout;
    }
    return totals;
}

std::set<std::tuple<std::string, std::string, int>> BackgroundAnswerLog::AnsweredWindows(
    Mode mode) {
    const std::vector<AnswerRecord> waiting = Waiting(mode);
    HistoryDatabase* reader = Reader();
    auto windows = reader != nullptr ? reader->AnsweredWindows(mode)
                                     : std::set<std::tuple<std::string, std::string, int>>();
    // A window both stored and waiting needs no check here, as the set keeps it once.
    for (const AnswerRecord& a : waiting) {
        windows.emplace(a.code, a.market, a.windowEndLine);
    }
    return windows;
}

std::vector<ThemeAnswer> BackgroundAnswerLog::ThemeAnswers() {
    const std::vector<AnswerRecord> waiting = Waiting(Mode::Trainer);
    HistoryDatabase* reader = Reader();
    std::vector<ThemeAnswer> answers =
        reader != nullptr ? reader->ThemeAnswers() : std::vector<ThemeAnswer>();
    for (const AnswerRecord& a : waiting) {
        // An empty round kind is passed on as a rated round, and the score is worked out here from
        // the cells and the coins before the answer.
        answers.push_back({a.answeredAt, a.themes,
                           std::string(a.roundKind.empty() ? kRatedRound : a.roundKind),
                           LogScore(a.cells, a.coinsBefore)});
    }
    return answers;
}

void BackgroundAnswerLog::WriteInOrder() {
    std::optional<HistoryDatabase> database;
    std::unique_lock lock(mutex_);
    while (true) {
        // Stopping alone doesn't end the loop: it returns only once the queue is empty too.
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) {
            return;  // stopping, with nothing left to write
        }
        const AnswerRecord answer = waiting_.front();
        writing_ = true;
        ++writeNumber_;
        changed_.notify_all();
        // Released during the write, so that Record and the reads don't wait for the database.
        lock.unlock();
        std::string problem;
        // All tries count as one write to the watcher. The default 4 tries have 3 pauses between
        // them, so a failing answer takes at least 3 seconds.
        for (int attempt = 0; attempt < retries_.tries; ++attempt) {
            if (attempt > 0) {
                std::this_thread::sleep_for(retries_.pause);
            }
            try {
                if (!database) {
                    database.emplace(file_);
                }
                database->Append(answer);
                // Forgets the message of an earlier try; a problem left after the loop means that
                // the last try failed too.
                problem.clear();
                break;
            } catch (const platform::Error& e) {
                problem = e.what();
                // Opened afresh next time: the file may have been mended.
                database.reset();
            }
        }
        if (!problem.empty() && failed_) {
            failed_(problem);
        }
        lock.lock();
        writing_ = false;
        // Stays set only if this write failed as well, so one long lock is told once and a success
        // allows telling again.
        toldWaiting_ = toldWaiting_ && !problem.empty();
        // Taken off even after a failure, so that one answer can't hold up those behind it.
        waiting_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace velmora::history
