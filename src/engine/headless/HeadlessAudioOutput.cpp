/*
 * Pulls sound from the mixer by elapsed time: step() turns the clock into a frame count, mixes
 * that many frames and passes them to the recording.
 */
#include "engine/headless/HeadlessAudioOutput.h"

#include <cmath>

#include "engine/audio/Mixer.h"

namespace cubby::headless {

void HeadlessAudioOutput::open(audio::Mixer& mixer) {
    // Finishes an earlier recording first, so recordTo() has to come after open().
    close();
    mixer_ = &mixer;
    clock_ = 0;
    frames_ = 0;
}

bool HeadlessAudioOutput::recordTo(const std::string& path) {
    return wav_.open(path, kChannels, audio::Mixer::kRate);
}

int HeadlessAudioOutput::step(double seconds) {
    block_.clear();
    if (!mixer_ || !(seconds > 0)) return 0;
    clock_ += seconds;
    // A tiny allowance keeps sums like 60 * (1/60) from landing just below a whole frame.
    auto due = static_cast<int64_t>(std::floor(clock_ * audio::Mixer::kRate + 1e-6));
    // Taking the difference from the running total carries fractions over: ten steps of 0.001 s
    // give 441 frames, not 440.
    int frames = static_cast<int>(due - frames_);
    if (frames <= 0) return 0;
    block_.resize(static_cast<size_t>(frames) * kChannels);
    mixer_->mix(block_.data(), frames, kChannels);
    frames_ = due;
    wav_.append(block_);
    return frames;
}

bool HeadlessAudioOutput::close() {
    bool written = wav_.close();
    mixer_ = nullptr;
    return written;
}

}  // namespace cubby::headless
