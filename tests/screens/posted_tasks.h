#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora::testing {

// The screen's thread in these tests: what a build posts waits here until
// the test runs it.
class PostedTasks {
  public:
    void Post(std::function<void()> task) {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    // Runs what was posted so far, in order.
    void RunPosted() {
        std::vector<std::function<void()>> now;
        {
            const std::lock_guard lock(mutex_);
            now.swap(tasks_);
        }
        for (const std::function<void()>& task : now) {
            task();
        }
    }
    // Runs posts as they come until done holds; false after ten seconds.
    bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            RunPosted();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace velmora::testing
