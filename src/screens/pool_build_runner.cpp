/*
 * Runs a pool build on the caller's thread or on a thread of its own; in the second case posts
 * pass through a flag that Stop clears, so tasks of a stopped work still waiting in the event loop
 * do nothing.
 */
#include "screens/pool_build_runner.h"

#include <mutex>
#include <utility>
#include <vector>

namespace velmora::screens {

void InlinePoolBuildRunner::Run(Work work) {
    // The build's own threads post too, so the posts wait until it is done.
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    work(std::stop_token{}, [&](std::function<void()> task) {
        const std::lock_guard lock(mutex);
        posted.push_back(std::move(task));
    });
    for (const std::function<void()>& task : posted) {
        task();
    }
}

ThreadPoolBuildRunner::ThreadPoolBuildRunner(Post toScreen) : toScreen_(std::move(toScreen)) {}

ThreadPoolBuildRunner::~ThreadPoolBuildRunner() {
    Stop();
}

void ThreadPoolBuildRunner::Run(Work work) {
    Stop();
    current_ = std::make_shared<bool>(true);
    // The wrapper copies toScreen_ and the flag, so a task that waits in the event loop can
    // outlive the runner and still has a flag to read.
    Post post = [toScreen = toScreen_, current = current_](std::function<void()> task) {
        toScreen([current, task = std::move(task)] {
            if (*current) {
                task();
            }
        });
    };
    worker_ = std::jthread([work = std::move(work), post = std::move(post)](std::stop_token stop) {
        work(std::move(stop), post);
    });
}

void ThreadPoolBuildRunner::Stop() {
    if (current_) {
        *current_ = false;
        current_.reset();
    }
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
}

}  // namespace velmora::screens
