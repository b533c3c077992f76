// The game's random source. Seeded from the command line (--seed) so that a scripted run is
// repeatable; otherwise from the clock.
#pragma once

#include <cstdint>
#include <random>

namespace cubby {

class Random {
  public:
    static void seed(uint64_t s) { engine().seed(s); }
    /// A float in [min, max] (inclusive), like the engine the content was made for.
    static float range(float min, float max) {
        if (max < min) std::swap(min, max);
        return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1))(engine());
    }
    /// An int in [min, max) — the upper bound is excluded, as game code expects.
    static int range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(engine());
    }
    /// A float in [0, 1].
    static float value() { return range(0.0f, 1.0f); }

  private:
    static std::mt19937_64& engine() {
        static std::mt19937_64 e{std::random_device{}()};
        return e;
    }
};

}  // namespace cubby
