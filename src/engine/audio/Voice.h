// One playing sound source: the mixer's side of a scene's audio source. A voice holds a clip and
// plays it with a loop flag, a volume and a pitch, can layer one-shot clips on top, and keeps the
// latest samples it produced so that the game can measure loudness and spectrum.
//
// Semantics the game relies on:
// - Pitch resamples: 1.6 plays 1.6 times faster and 1.6 times higher (4-point cubic Hermite
//   interpolation). The clip's own rate is honoured, so a 22050 Hz clip at pitch 1 keeps its
//   pitch on the 44100 Hz mixer.
// - Position (timeSamples) counts frames of the clip, in the clip's own sample rate.
// - play() starts from the beginning, or from the position set with setTimeSamples/setTime since
//   the voice last started or stopped. stop() and the natural end of a non-looping clip rewind.
// - A muted voice advances and reports its output exactly like an audible one but adds nothing
//   to the mix. Output data is taken after the voice's volume, before mute, master volume and
//   the listener pause.
// - When a microphone records into the clip, the voice stays about 40 ms behind the fresh
//   samples: if it catches up it outputs silence until that margin has been recorded again,
//   so it never plays samples that have not arrived yet.
// Voices are made by Mixer::createVoice and live while someone holds the shared pointer.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SampleRing.h"
#include "engine/audio/Spectrum.h"

namespace cubby::audio {

class Mixer;

/// The mixer's three buses, each with its own volume: the music, every other sound, and the
/// cub's voice (what he repeats back). A voice plays on one of them.
enum class Bus { Sounds = 0, Music = 1, Voice = 2 };
inline constexpr int kBusCount = 3;

class Voice {
  public:
    static constexpr float kMaxPitch = 4.0f;
    /// At most this many one-shots sound at once on a voice; the oldest gives way.
    static constexpr size_t kMaxOneShots = 16;

    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Changing the clip stops the voice and rewinds it.
    void setClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }

    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    /// Linear gain, clamped to [0, 1].
    void setVolume(float volume);
    float volume() const { return volume_; }
    /// Playback speed and pitch factor, clamped to [0, 4].
    void setPitch(float pitch);
    float pitch() const { return pitch_; }
    void setMute(bool mute) { mute_ = mute; }
    bool mute() const { return mute_; }
    /// The bus it plays on (Sounds unless set). Output data is taken before the bus volume.
    void setBus(Bus bus) { bus_ = bus; }
    Bus bus() const { return bus_; }

    /// Starts the clip (see the header comment for where). With no clip: a log line, no sound.
    void play();
    /// Stops the clip and the one-shots and rewinds.
    void stop();
    /// Holds the clip and the one-shots where they are; unPause() goes on from there.
    void pause();
    void unPause();
    /// The clip is playing (not stopped, not paused). One-shots do not count.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    /// One-shots still sounding.
    int oneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }

    /// Plays `clip` once on top of whatever the voice plays, at the voice's volume times
    /// `volumeScale` and at the voice's pitch. It does not change the voice's clip or position.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    /// Playback position in frames of the clip (0 when there is no clip).
    int timeSamples() const;
    /// Moves the playback position; clamped into the clip.
    void setTimeSamples(int frame);
    /// Position in seconds of the clip.
    float time() const;
    void setTime(float seconds);

    /// The latest `out.size()` samples this voice produced on `channel` (0 left, 1 right; a mono
    /// clip sounds the same on both), oldest first. At most 16384 are kept; zeros before that,
    /// and zeros for a channel other than 0 or 1.
    void getOutputData(std::span<float> out, int channel) const;
    std::vector<float> getOutputData(int samples, int channel) const;

    /// Spectrum of the latest 2n output samples of `channel`, n = out.size() (a power of two
    /// from 64 to 8192); bin k holds k * 44100 / (2n) Hz (see Spectrum.h). Another n: zeros and
    /// a log line (once per voice).
    void getSpectrumData(std::span<float> out, int channel, FftWindow window) const;
    std::vector<float> getSpectrumData(int bins, int channel, FftWindow window) const;

  private:
    friend class Mixer;
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        double position = 0;
        float volume = 1;
    };

    // Room for every one-shot at once, so that starting one in play never touches the heap.
    explicit Voice(Mixer* mixer) : mixer_(mixer) { oneShots_.reserve(kMaxOneShots); }

    /// Renders `frames` frames at `outRate` into `scratch` (stereo, overwritten), remembers them
    /// and adds them to `bus` unless muted.
    void render(float* bus, float* scratch, int frames, int outRate, float busGain = 1.0f);
    /// Frames of the clip the voice may play now, given a live recording into it.
    int liveFrameBudget(int frames, double step);

    Mixer* mixer_;
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    Bus bus_ = Bus::Sounds;
    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0;
    std::optional<double> startAt_;
    bool liveWaiting_ = false;
    std::vector<OneShot> oneShots_;
    SampleRing history_;
    mutable bool warnedSpectrum_ = false;
};

}  // namespace cubby::audio
