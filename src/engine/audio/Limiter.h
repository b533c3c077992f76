// The mixer's master limiter: whatever the voices add up to, nothing it writes goes past its
// ceiling (-1 dBFS), so a button press over loud music never clips. A frame that would pass the
// ceiling sets the gain at once to what brings it down to it; the gain then comes back up over
// about 80 ms (fully back within a second). Both channels share one gain, so the picture of the
// mix stays put. It adds no delay, and below the ceiling the signal passes untouched, sample for
// sample.
#pragma once

namespace cubby::audio {

class Limiter {
  public:
    /// The highest level the output reaches, as a sample value (-1 dBFS).
    static constexpr float kCeiling = 0.8912509f;

    /// Limits one stereo frame in place.
    void process(float& left, float& right);
    /// Back to full gain (a new output stream).
    void reset() { cut_ = 0; }
    /// The gain applied to the last frame (1 when nothing is limited).
    float gain() const { return 1.0f - cut_; }

  private:
    float cut_ = 0;  // 1 - the gain
};

}  // namespace cubby::audio
