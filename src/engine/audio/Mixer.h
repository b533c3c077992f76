// The game's mixer: float samples at 44100 Hz, pulled by an output driver with mix(). It owns
// the voices (Mixer::createVoice), applies the three bus volumes (music, sounds, the cub's
// voice), the listener pause and the master volume, and tells a
// hook which clip starts each time one starts (the script runner's "print sounds").
//
// Everything runs on the main loop: drivers call mix() from there (the SDL driver queues audio
// once a frame, the headless one mixes each clock step), so no lock is needed and no game code
// runs on another thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/audio/Voice.h"

namespace cubby::audio {

class Mixer {
  public:
    /// Output sample rate in Hz.
    static constexpr int kRate = 44100;

    Mixer() = default;
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// A new, stopped voice. The mixer drops it once nobody else holds it.
    std::shared_ptr<Voice> createVoice();
    /// Voices alive (held by someone other than the mixer).
    size_t voiceCount() const;

    /// Mixes `frames` frames into `out` (interleaved, `channels` per frame, overwritten). Mono
    /// output averages left and right; channels past the second are silent. The master output
    /// goes through the limiter: no sample passes -1 dBFS (Limiter::kCeiling).
    void mix(float* out, int frames, int channels);

    /// While paused every voice holds where it is and the output is silent; voices that were
    /// playing go on from the same sample when the pause ends. Voices can still be started and
    /// stopped while paused.
    void setListenerPaused(bool paused) { listenerPaused_ = paused; }
    bool listenerPaused() const { return listenerPaused_; }
    /// The same pause held by a full-screen advert, apart from the listener's (which the game
    /// switches itself): the output is silent while either holds.
    void setHeld(bool held) { held_ = held; }
    bool held() const { return held_; }

    /// Gain on the whole mix, clamped to [0, 1].
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }
    /// Gain on one bus (music, sounds, the cub's voice), clamped to [0, 1]; under the master.
    void setBusVolume(Bus bus, float volume);
    float busVolume(Bus bus) const { return busVolume_[static_cast<size_t>(bus)]; }

    /// Called with the clip's name each time a voice starts a clip (play or playOneShot).
    using ClipStartedHook = std::function<void(const std::string& clipName)>;
    void setClipStartedHook(ClipStartedHook hook) { clipStarted_ = std::move(hook); }

    /// Frames mixed since the mixer was made (pauses included).
    int64_t framesMixed() const { return framesMixed_; }

  private:
    friend class Voice;
    void notifyClipStarted(const std::string& name) const;
    void reap();

    std::vector<std::shared_ptr<Voice>> voices_;
    std::vector<float> bus_;
    std::vector<float> scratch_;
    bool listenerPaused_ = false;
    bool held_ = false;
    float masterVolume_ = 1.0f;
    std::array<float, kBusCount> busVolume_{1.0f, 1.0f, 1.0f};
    Limiter limiter_;
    ClipStartedHook clipStarted_;
    int64_t framesMixed_ = 0;
};

}  // namespace cubby::audio
