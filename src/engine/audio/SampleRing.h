// The latest frames a voice produced, kept per channel so that the game can measure loudness and
// spectrum. Storage is made on the first non-silent write, so voices that never sound cost
// nothing, and a run of silence longer than the ring stops touching memory.
#pragma once

#include <span>
#include <vector>

namespace cubby::audio {

class SampleRing {
  public:
    /// Frames kept per channel: enough for an 8192-bin spectrum (16384 samples).
    static constexpr int kCapacity = 16384;
    static constexpr int kChannels = 2;

    /// Appends `frames` interleaved stereo frames.
    void push(const float* stereo, int frames);
    /// Appends `frames` frames of silence.
    void pushSilence(int frames);

    /// Writes the latest `out.size()` samples of `channel` into `out`, oldest first (the newest
    /// sample is the last). Asking for more than the capacity pads the front with zeros.
    void latest(int channel, std::span<float> out) const;

  private:
    std::vector<float> data_;  // kCapacity * kChannels, interleaved, empty until first sound
    int write_ = 0;            // next frame to write
    int silentRun_ = 0;        // trailing frames of silence, capped at kCapacity
};

}  // namespace cubby::audio
