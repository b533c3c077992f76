// The window's sound output: an SDL audio device fed from the main loop with SDL_QueueAudio, so
// the mixer (and every game callback it could reach) runs on the main thread only.
//
// Wiring: open(mixer) once after SDL is up (it initialises SDL's audio part itself), pump() once
// per frame, close() before quitting. What is queued is what a new sound waits behind, so the
// queue is kept short: pump() tops it up to a target that starts at kQueueFloorMs (two frames at
// 60 frames a second, three device buffers) and grows by kQueueStepMs each time a pump finds it
// empty (a slow frame, a loaded machine), up to kQueueCeilingMs, then shrinks back by a
// millisecond for every quarter of a second that passes without. With no sound device open()
// logs one line and returns false; pump() then does nothing and the game runs silent.
#pragma once

#include <chrono>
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
    /// Sound kept queued after each pump, in milliseconds: where the target starts and rests,
    /// what a dry pump adds, and the most it grows to.
    static constexpr int kQueueFloorMs = 36;
    static constexpr int kQueueStepMs = 12;
    static constexpr int kQueueCeilingMs = 100;
    /// Frames of the device's own buffer (what it takes from the queue at a time, 11.6 ms).
    static constexpr int kDeviceFrames = 512;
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
    /// When the device started playing: frame N of what was handed to it is heard N / 44100 s
    /// later (as long as the queue never ran dry).
    std::chrono::steady_clock::time_point startedAt() const { return startedAt_; }
    /// Pumps that found the queue empty: the device was about to play silence of its own.
    int dryPumps() const { return dryPumps_; }
    /// The queue's target now, in frames.
    int targetFrames() const { return targetFrames_; }

  private:
    audio::Mixer* mixer_ = nullptr;
    uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
    std::vector<float> block_;
    int64_t queued_ = 0;
    int dryPumps_ = 0;
    int targetFrames_ = 0;
    std::chrono::steady_clock::time_point lastDry_{};
    std::chrono::steady_clock::time_point startedAt_{};
};

}  // namespace cubby::sdl
