// A mono sound being built: float samples at 44100 Hz, with the mixing and finishing steps every
// generated sound goes through (loop folding, DC removal, peak level, edge ramps).
#pragma once

#include <string>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

inline int samplesFor(double seconds) {
    return static_cast<int>(seconds * kRate + 0.5);
}

class Track {
  public:
    Track() = default;
    explicit Track(double seconds) : s_(static_cast<size_t>(samplesFor(seconds)), 0.0f) {}

    size_t size() const { return s_.size(); }
    double seconds() const { return static_cast<double>(s_.size()) / kRate; }
    float& operator[](size_t i) { return s_[i]; }
    float operator[](size_t i) const { return s_[i]; }
    std::vector<float>& samples() { return s_; }
    const std::vector<float>& samples() const { return s_; }

    /// Grows (with silence) so that `seconds` fit.
    void ensure(double seconds);
    /// Adds `other` times `gain` starting at `atSeconds`, growing as needed.
    void add(const Track& other, double atSeconds, float gain = 1.0f);
    void scale(float gain);
    float peak() const;

    /// Folds everything past `loopSeconds` back onto the start and cuts there, so that decays
    /// and echoes at the end of a loop sound again at its beginning: the loop plays seamlessly.
    void foldLoop(double loopSeconds);

    /// Straight ramps at both ends (seconds).
    void ramps(double inSeconds, double outSeconds);

    /// Every sound ends with this: remove DC, cut a tail that has faded below -60 dB of the peak
    /// (unless `keepLength`, for loops), scale the peak to `peakDb` dBFS, ramp the ends so nothing
    /// clicks.
    void finish(double peakDb = -3.0, double rampIn = 0.004, double rampOut = 0.012,
                bool keepLength = false);

    /// Cuts to `seconds`, fading out over the last `fadeSeconds`.
    void fitTo(double seconds, double fadeSeconds);

    /// Mono 16-bit PCM WAV.
    bool writeWav(const std::string& path) const;

  private:
    std::vector<float> s_;
};

}  // namespace synth
