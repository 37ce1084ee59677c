#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

namespace velmora::screens {

// Where the trainer screen builds its window pool, and how what the build has
// to tell the screen gets back to the screen's thread.
class PoolBuildRunner {
  public:
    // Hands task to the screen's thread, to run there after the screen's
    // current event, in the order handed; callable from any thread.
    using Post = std::function<void(std::function<void()> task)>;
    // The build: it looks at the stop token and tells the screen everything
    // through post, never directly.
    using Work = std::function<void(std::stop_token stop, const Post& post)>;

    virtual ~PoolBuildRunner() = default;
    // Runs work; one at a time, a work before it is stopped first.
    virtual void Run(Work work) = 0;
    // Asks the work running to stop and waits for it to end. Nothing it
    // posted runs after this returns.
    virtual void Stop() = 0;
};

// Runs the work at once on the caller's thread and then what it posted, in
// order, before Run returns: for the data tool, benchmarks and tests of the
// rules, where nothing else waits on the thread.
class InlinePoolBuildRunner final : public PoolBuildRunner {
  public:
    void Run(Work work) override;
    void Stop() override {}
};

// Runs the work on a thread of its own while the screen's thread goes on;
// posts reach the screen through toScreen, the program's event loop.
class ThreadPoolBuildRunner final : public PoolBuildRunner {
  public:
    explicit ThreadPoolBuildRunner(Post toScreen);
    ThreadPoolBuildRunner(const ThreadPoolBuildRunner&) = delete;
    ThreadPoolBuildRunner& operator=(const ThreadPoolBuildRunner&) = delete;
    // Stops the work still running.
    ~ThreadPoolBuildRunner() override;

    void Run(Work work) override;
    void Stop() override;
    // Whether a work's thread is still there (running, or ended and not yet
    // joined).
    bool HasThread() const { return worker_.joinable(); }

  private:
    Post toScreen_;
    // Whether the posts of the current work may still run: read and cleared
    // on the screen's thread only, shared with the tasks waiting there.
    std::shared_ptr<bool> current_;
    std::jthread worker_;
};

}  // namespace velmora::screens
