/*
 * Draws integers from a Mersenne Twister engine; until Randomize runs, its default seed gives the
 * same sequence every run.
 */
#include "game/question_random.h"

#include <chrono>

namespace velmora::game {

void ClockSeededRandom::Randomize() {
    engine_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
}

int ClockSeededRandom::Below(int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
}

}  // namespace velmora::game
