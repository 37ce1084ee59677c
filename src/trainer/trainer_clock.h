#pragma once

#include <cstdint>
#include <string>

namespace velmora::trainer {

// Time and chance as the trainer screen sees them; tests pass fixed ones.
class TrainerClock {
  public:
    virtual ~TrainerClock() = default;
    // "2026-12-16T10:00:00Z".
    virtual std::string UtcNow() = 0;
    // Seconds on a steady clock, for the time a question took.
    virtual double SteadySeconds() = 0;
    // Where the search for a new round's seed starts.
    virtual std::uint64_t FreshSeedStart() = 0;
};

class SystemTrainerClock final : public TrainerClock {
  public:
    std::string UtcNow() override;
    double SteadySeconds() override;
    std::uint64_t FreshSeedStart() override;
};

}  // namespace velmora::trainer
