// Deterministic noise: the same seed gives the same sound on every machine and every build.
#pragma once

#include <cstdint>
#include <string_view>

namespace synth {

class Noise {
  public:
    explicit Noise(uint64_t seed = 0x9E3779B97F4A7C15ull) : state_(seed ? seed : 1) {}
    /// A seed from a sound's name, so each sound has its own stream.
    static uint64_t seedFor(std::string_view name) {
        uint64_t h = 1469598103934665603ull;
        for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
        return h;
    }
    uint64_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    /// Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    /// Uniform in [-1, 1).
    float white() { return static_cast<float>(2.0 * uniform() - 1.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

  private:
    uint64_t state_;
};

}  // namespace synth
