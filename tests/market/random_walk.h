#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace velmora::testing {

// Standard normal numbers from a seeded engine, the same on every library:
// the standard distributions are not specified bit for bit, the engine is.
class SeededNormal {
  public:
    explicit SeededNormal(std::uint64_t seed) : engine_(seed) {}
    double Next() {
        // Box-Muller on two uniforms in (0, 1].
        const double u1 = Uniform();
        const double u2 = Uniform();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }

  private:
    double Uniform() { return (static_cast<double>(engine_() >> 11) + 1.0) * 0x1.0p-53; }
    std::mt19937_64 engine_;
};

// Closes of a driftless random walk in log price with weekly spread sigma,
// starting at start.
inline std::vector<std::int32_t> RandomWalkCloses(SeededNormal& normal, int weeks, double start,
                                                  double sigma) {
    std::vector<std::int32_t> closes;
    double logPrice = std::log(start);
    for (int i = 0; i < weeks; ++i) {
        closes.push_back(static_cast<std::int32_t>(std::lround(std::exp(logPrice))));
        logPrice += sigma * normal.Next();
    }
    return closes;
}

}  // namespace velmora::testing
