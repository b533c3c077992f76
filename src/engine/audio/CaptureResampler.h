// Converts a stream of device samples at one rate into a recording at another, one block at a
// time, without drift: recorded sample j is the linear interpolation of the device samples at
// device time j * inRate / outRate (exact integer arithmetic). With equal rates the samples pass
// through unchanged, sample for sample.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cubby::audio {

class CaptureResampler {
  public:
    /// Starts a fresh stream.
    void reset(int inRate, int outRate);
    int inRate() const { return inRate_; }
    int outRate() const { return outRate_; }

    /// Converts `count` input samples, appending the output to `out` (cleared first).
    void process(const float* in, int count, std::vector<float>& out);

  private:
    int inRate_ = 0;
    int outRate_ = 0;
    int64_t inCount_ = 0;   // input samples seen
    int64_t outCount_ = 0;  // output samples made
    float last_ = 0.0f;     // the input sample at index inCount_ - 1
};

}  // namespace cubby::audio
