/*
 * Checks where and when a build's work and its posts run, once with a runner that uses a thread
 * and once with an inline one. Work receives a stop token and a post function; what it posts is
 * queued in PostedTasks until the test, playing the screen, runs it. Stopping must both end the
 * work and silence its posts, including those already queued.
 */
#include "screens/pool_build_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "posted_tasks.h"

namespace velmora::screens {
namespace {

using testing::PostedTasks;

// Waits for a stop, as a build between two files does.
void WaitForStop(const std::stop_token& stop) {
    // The mutex and condition are local and nobody notifies them. The predicate is never true, so
    // only a stop request ends the wait, at once if it was made earlier.
    std::mutex mutex;
    std::condition_variable_any never;
    std::unique_lock lock(mutex);
    never.wait(lock, stop, [] { return false; });
}

TEST(PoolBuildRunner, TheWorkRunsAwayAndItsPostsOnTheScreensThreadInOrder) {
    PostedTasks posted;
    // The queue is declared before the runner, so it is still there while the runner is being
    // destroyed.
    ThreadPoolBuildRunner runner([&](std::function<void()> task) { posted.Post(task); });
    const std::thread::id screen = std::this_thread::get_id();
    std::atomic<bool> elsewhere = false;
    std::vector<std::string> ran;
    runner.Run([&](std::stop_token, const PoolBuildRunner::Post& post) {
        elsewhere = std::this_thread::get_id() != screen;
        for (const char* step : {"progress", "more progress", "done"}) {
            // The step is captured by value because the loop has moved on when the task runs. The
            // vector needs no lock: it is touched only on the test's own thread.
            post([&ran, &screen, step] {
                EXPECT_EQ(std::this_thread::get_id(), screen);
                ran.emplace_back(step);
            });
        }
    });
    ASSERT_TRUE(posted.RunUntil([&] { return ran.size() == 3; }));
    EXPECT_TRUE(elsewhere);
    EXPECT_EQ(ran, (std::vector<std::string>{"progress", "more progress", "done"}));
    runner.Stop();
    EXPECT_FALSE(runner.HasThread());
}

TEST(PoolBuildRunner, InlineTheWorkAndThenItsPostsRunBeforeRunReturns) {
    InlinePoolBuildRunner runner;
    std::vector<std::string> ran;
    runner.Run([&](std::stop_token stop, const PoolBuildRunner::Post& post) {
        // Inline work holds up its caller, so nobody could ask it to stop, and its token says so.
        EXPECT_FALSE(stop.stop_possible());
        post([&] { ran.emplace_back("first"); });
        // A build's own threads post too.
        std::jthread([&] { post([&] { ran.emplace_back("from a helper"); }); }).join();
        ran.emplace_back("work");
    });
    EXPECT_EQ(ran, (std::vector<std::string>{"work", "first", "from a helper"}));
}

TEST(PoolBuildRunner, AStoppedWorkEndsAtOnceAndNothingItPostedRuns) {
    PostedTasks posted;
    ThreadPoolBuildRunner runner([&](std::function<void()> task) { posted.Post(task); });
    std::atomic<bool> postedOne = false;
    std::atomic<bool> ended = false;
    bool ran = false;
    runner.Run([&](std::stop_token stop, const PoolBuildRunner::Post& post) {
        post([&] { ran = true; });
        postedOne = true;
        WaitForStop(stop);
        post([&] { ran = true; });
        ended = true;
    });
    // Without this wait the stop could come before the first post, and the case of a post already
    // queued would go untested.
    while (!postedOne) {
        std::this_thread::yield();
    }
    runner.Stop();
    // Being true right after Stop shows that Stop waits for the work to finish, not merely asks it
    // to.
    EXPECT_TRUE(ended);
    EXPECT_FALSE(runner.HasThread());
    posted.RunPosted();
    EXPECT_FALSE(ran);

    // The next work's posts run again; the one before it is stopped first.
    std::atomic<bool> firstStopped = false;
    runner.Run([&](std::stop_token stop, const PoolBuildRunner::Post&) {
        WaitForStop(stop);
        firstStopped = true;
    });
    runner.Run(
        [&](std::stop_token, const PoolBuildRunner::Post& post) { post([&] { ran = true; }); });
    // Checked directly after the second Run returns: by then the first work has ended.
    EXPECT_TRUE(firstStopped);
    EXPECT_TRUE(posted.RunUntil([&] { return ran; }));
}

}  // namespace
}  // namespace velmora::screens
