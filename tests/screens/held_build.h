#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>

#include "screens/trainer_screen.h"
#include "trainer/window_pool.h"

namespace velmora::testing {

// The program's pool build, with every reading thread held once holdAt files
// are read, until the test releases it or the build is asked to stop.
class HeldBuild {
  public:
    explicit HeldBuild(int holdAt) : holdAt_(holdAt) {}

    screens::TrainerScreen::PoolSource Source() {
        return [this](const std::filesystem::path& dir, const trainer::PoolBuildControl& control) {
            const trainer::PoolBuildControl held{
                control.stop, [this, &control](int read, int toRead) {
                    control.progress(read, toRead);
                    if (read < holdAt_) {
                        return;
                    }
                    std::unique_lock lock(mutex_);
                    held_ = true;
                    // A build that blocks its caller would wait here for
                    // ever: it gives up holding instead.
                    if (!changed_.wait_for(lock, control.stop, kLongest,
                                           [this] { return released_; })) {
                        released_ = true;
                    }
                }};
            // As if well after the files were written, so that the cache keeps them.
            std::optional<trainer::WindowPool> pool = trainer::WindowPool::Build(
                dir, held, std::chrono::system_clock::now() + std::chrono::minutes(1));
            const std::lock_guard lock(mutex_);
            stopped_ = control.stop.stop_requested();
            return pool;
        };
    }
    bool Held() {
        const std::lock_guard lock(mutex_);
        return held_;
    }
    bool Stopped() {
        const std::lock_guard lock(mutex_);
        return stopped_;
    }
    void Release() {
        {
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }

  private:
    static constexpr std::chrono::seconds kLongest{20};
    const int holdAt_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool held_ = false;
    bool released_ = false;
    bool stopped_ = false;
};

}  // namespace velmora::testing
