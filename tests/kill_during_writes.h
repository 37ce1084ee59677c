#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

namespace velmora::testing {

// Starts a child process that calls write() over and over, kills it after a
// random delay of up to maxDelay, and calls check() once the child is gone.
// Repeated `rounds` times, so the kill lands at many points of a write.
inline void KillDuringWrites(int rounds, std::chrono::microseconds maxDelay,
                             const std::function<void()>& write,
                             const std::function<void()>& check) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<long> delay(0, maxDelay.count());
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (;;) {
                write();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        check();
    }
}

}  // namespace velmora::testing
