// The window's microphone: SDL audio capture (SDL_OpenAudioDevice with iscapture = 1), read from
// the main loop with SDL_DequeueAudio and handed to the Microphone. SDL converts the device's
// format, so samples arrive as mono float at the rate the recording asked for.
//
// Wiring: Recorder mic(&capture) (or mic.setDriver(&capture)), then capture.pump() once per
// frame before the game's updates. The microphone opens and closes the device as recordings start
// and end. With no capture device the open fails, the microphone logs it once, and its clips
// stay silent.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/CaptureDriver.h"

namespace cubby::sdl {

class SdlCapture : public audio::CaptureDriver {
  public:
    /// Frames per device buffer: small, for little latency (11.6 ms at 44100 Hz).
    static constexpr int kBufferFrames = 512;

    SdlCapture() = default;
    ~SdlCapture() override;
    SdlCapture(const SdlCapture&) = delete;
    SdlCapture& operator=(const SdlCapture&) = delete;

    /// Moves the samples SDL has captured since the last call into the microphone.
    void pump();

    std::vector<std::string> devices() const override;
    bool open(const std::string& device, int preferredRate, std::string& whyNot) override;
    void close() override;
    bool isOpen() const override { return device_ != 0; }
    int rate() const override { return rate_; }
    void rateRange(int& minRate, int& maxRate) const override;

    /// When the device last opened and began capturing (for measuring the sound path's delay).
    std::chrono::steady_clock::time_point openedAt() const { return openedAt_; }

  private:
    bool ensureSubsystem(std::string* whyNot) const;

    uint32_t device_ = 0;
    int rate_ = 44100;
    mutable bool ownsSubsystem_ = false;
    std::vector<float> buffer_;
    std::chrono::steady_clock::time_point openedAt_{};
};

}  // namespace cubby::sdl
