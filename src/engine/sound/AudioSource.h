// A sound source on a scene object: a clip with loop, volume, pitch and mute, played, stopped,
// paused and measured (position in samples, the latest output samples, a windowed spectrum).
// Disabling the component or its object stops it, as the game expects of a source that goes away.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Spectrum.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace cubby {

using AudioClip = audio::AudioClip;
using FftWindow = audio::FftWindow;
using AudioBus = audio::Bus;

namespace audio {
/// "sounds", "music" and "voice" in content.
std::vector<std::pair<const char*, Bus>> cubbyEnumNames(Bus);
}  // namespace audio

class AudioSource : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool playOnAwake = false;
    /// The mixer bus it plays on, whose volume the grown-ups set: the music, the cub's voice,
    /// or (the default) the other sounds.
    AudioBus bus = AudioBus::Sounds;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1);
    int timeSamples() const;
    void setTimeSamples(int frame);
    float time() const;
    void setTime(float seconds);
    void GetOutputData(std::vector<float>& out, int channel) const;
    void GetSpectrumData(std::vector<float>& out, int channel, FftWindow window) const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

  private:
    void sync() const;
    std::shared_ptr<audio::Voice> voice_;
};

/// The listener: pausing it holds every sound where it is; its volume scales everything.
class AudioListener {
  public:
    static void setPause(bool paused);
    static bool pause();
    static void setVolume(float v);
    static float volume();
    /// One bus's volume (0 .. 1), under the listener's.
    static void setBusVolume(AudioBus bus, float v);
    static float busVolume(AudioBus bus);
};

}  // namespace cubby
