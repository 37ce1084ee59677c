/*
 * Reads the machine's clocks and random device for the trainer: wall time as text, steady time in
 * seconds and a start for the seed search.
 */
#include "trainer/trainer_clock.h"

#include <chrono>
#include <random>

#include "history/answer_record.h"

namespace velmora::trainer {

std::string SystemTrainerClock::UtcNow() {
    return history::UtcNowText();
}

double SystemTrainerClock::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::uint64_t SystemTrainerClock::FreshSeedStart() {
    std::random_device device;
    // The clock count is mixed in because the standard allows random_device to be deterministic.
    return (std::uint64_t{device()} << 32) ^ device() ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace velmora::trainer
