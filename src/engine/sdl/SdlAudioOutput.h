// The window's sound output: an SDL audio device fed from the main loop with SDL_QueueAudio, so
// the mixer (and every game callback it could reach) runs on the main thread only.
//
// Wiring: open(mixer) once after SDL is up (it initialises SDL's audio part itself), pump() once
// per frame, close() before quitting. pump() keeps 50 to 70 ms of sound queued: enough to ride
// over a slow frame, short enough that a tap and its sound feel together. With no sound device
// open() logs one line and returns false; pump() then does nothing and the game runs silent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cubby::audio {
class Mixer;
}

namespace cubby::sdl {

class SdlAudioOutput {
  public:
    static constexpr int kChannels = 2;
    /// Sound kept queued after each pump, in milliseconds.
    static constexpr int kQueueTargetMs = 70;
    /// Silence queued before the device starts, in frames (a gap shows without it).
    static constexpr int kPrimeFrames = 4096;

    SdlAudioOutput() = default;
    ~SdlAudioOutput() { close(); }
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool open(audio::Mixer& mixer);
    /// Tops the device queue up to the target. Call once a frame.
    void pump();
    void close();
    bool isOpen() const { return device_ != 0; }

    /// Frames waiting in SDL's queue.
    int queuedFrames() const;
    /// Frames handed to SDL since open (silence included).
    int64_t framesQueued() const { return queued_; }

  private:
    audio::Mixer* mixer_ = nullptr;
    uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
    std::vector<float> block_;
    int64_t queued_ = 0;
};

}  // namespace cubby::sdl
