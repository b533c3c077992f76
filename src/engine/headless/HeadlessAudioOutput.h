// The headless sound output: instead of a device it pulls the mixer in step with the fixed clock
// (735 frames for each 1/60 s step at 44100 Hz) and can append what it mixed to a WAV file.
//
// Wiring: open(mixer) once, step(frameSeconds) once per clock step after the frame's updates,
// close() at the end (it finishes the WAV file).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/WavWriter.h"

namespace cubby::audio {
class Mixer;
}

namespace cubby::headless {

class HeadlessAudioOutput {
  public:
    static constexpr int kChannels = 2;

    ~HeadlessAudioOutput() { close(); }

    void open(audio::Mixer& mixer);
    /// Also writes everything mixed from now on to `path` (16-bit stereo, 44100 Hz).
    bool recordTo(const std::string& path);
    /// Mixes the frames that `seconds` of clock time cover; the fractions carry over, so steps of
    /// 1/60 s give exactly 735 frames each. Returns the frames mixed.
    int step(double seconds);
    /// False when the recording (if any) could not be written in full.
    bool close();
    bool isOpen() const { return mixer_ != nullptr; }

    /// The frames mixed by the last step, interleaved stereo.
    const std::vector<float>& lastBlock() const { return block_; }
    int64_t framesMixed() const { return frames_; }

  private:
    audio::Mixer* mixer_ = nullptr;
    audio::WavWriter wav_;
    std::vector<float> block_;
    double clock_ = 0;    // seconds since open
    int64_t frames_ = 0;  // frames mixed since open
};

}  // namespace cubby::headless
