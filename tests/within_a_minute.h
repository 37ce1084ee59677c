#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>

namespace velmora::testing {

// Runs work on a thread of its own and gives its result. Should it still wait
// after a minute (on a FIFO no writer opens), the FIFO is opened for writing
// and closed, which ends the wait: the test then fails instead of hanging.
template <typename Work>
auto WithinAMinute(Work work, const std::filesystem::path& fifo) {
    auto running = std::async(std::launch::async, work);
    if (running.wait_for(std::chrono::minutes(1)) != std::future_status::ready) {
        ADD_FAILURE() << "still waiting on " << fifo;
        const int writer = ::open(fifo.c_str(), O_WRONLY);
        if (writer >= 0) {
            ::close(writer);
        }
    }
    return running.get();
}

}  // namespace velmora::testing
