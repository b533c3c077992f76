// How loud a source is right now, as the three voice components measure it before they decide
// that somebody speaks: the mean absolute value of the last 256 samples it played. A muted
// source still plays (it is how the microphone is listened to), so its samples count too.
#pragma once

#include <vector>

#include "platform/audio.h"

namespace cubby {

class VolumeMeter {
  public:
    /// Samples one reading looks at.
    static constexpr int kSamples = 256;
    /// The newest of them that `newest` looks at.
    static constexpr int kNewest = 16;

    /// The mean over the last 256 samples; 0 without a source.
    float averaged(const AudioSource* source);
    /// The mean over the newest 16 of them; 0 without a source.
    float newest(const AudioSource* source);

  private:
    /// Fills samples_ with the source's latest output; false without a source.
    bool read(const AudioSource* source);

    std::vector<float> samples_ = std::vector<float>(kSamples);
};

}  // namespace cubby
