#pragma once

#include <random>

namespace velmora::game {

// The draw of a question's row. Tests pass a fixed one.
class QuestionRandom {
  public:
    virtual ~QuestionRandom() = default;
    // Seeds from the clock.
    virtual void Randomize() = 0;
    // A uniform integer from 0 to bound - 1; bound is at least 1.
    virtual int Below(int bound) = 0;
};

class ClockSeededRandom final : public QuestionRandom {
  public:
    void Randomize() override;
    int Below(int bound) override;

  private:
    std::mt19937 engine_;
};

}  // namespace velmora::game
