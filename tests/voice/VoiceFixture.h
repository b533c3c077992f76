// The game's own rooms headless (the game fixture) with a microphone and an output the test
// controls: a file-fed capture device (or none, or one that never delivers),
// and every mixed sample kept so that what Cubby said can be measured.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/GameFixture.h"
#include "engine/audio/CaptureDriver.h"
#include "engine/headless/FileCapture.h"
#include "engine/headless/HeadlessAudioOutput.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/scene.h"
#include "platform/store.h"
#include "voice/VoiceRecognitionRepeating.h"

namespace cubby::test {

/// A capture device that opens and then never delivers a sample.
class MuteDevice : public audio::CaptureDriver {
  public:
    std::vector<std::string> devices() const override { return {"Mute"}; }
    bool open(const std::string&, int, std::string&) override { return open_ = true; }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    int rate() const override { return 44100; }
    void rateRange(int& a, int& b) const override { a = b = 0; }

  private:
    bool open_ = false;
};

/// Test signals, mono at 44100 Hz.
std::vector<float> silence(double seconds);
/// A voice-like sound: a 220 Hz buzz (with harmonics) at `level`, in 0.2 s syllables.
std::vector<float> babble(double seconds, float level = 0.3f, double hz = 220);
void append(std::vector<float>& to, const std::vector<float>& more);

class VoiceRoom : public GameFixture {
  protected:
    static constexpr int kRate = 44100;
    static constexpr int kFrame = 735;  // samples in a 1/60 s frame

    void SetUp() override;
    void TearDown() override;

    /// Opens a room (its set-up runs before the first frame) with the microphone hearing
    /// `heard` from the first frame on.
    void open(const std::string& room, std::vector<float> heard = {});
    /// Runs frames; the microphone and the output move with the clock.
    void frames(int n);
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    /// Runs frames until `done` holds or `limit` frames pass; returns the frames run.
    template <class F>
    int framesUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            frames(1);
        }
        return limit;
    }

    VoiceRecognitionRepeating* loop() const;
    AudioSource* replay() const { return loop()->replaySource(); }
    Animation* rig() const;
    std::string state() const { return rig()->playingState(); }
    bool talking() const;

    void press();
    void release();

    headless::FileCapture capture;
    MuteDevice muteDevice;
    headless::HeadlessAudioOutput output;
    /// Every mixed sample, left channel.
    std::vector<float> mixed;
    int frameCount = 0;
};

/// Where a signal is loud: the first and last sample whose 256-sample mean absolute value is
/// above `level` (-1, -1 when none).
std::pair<long, long> loudSpan(const std::vector<float>& s, float level, long from = 0);
/// The strongest period of a stretch by autocorrelation, in Hz (between 60 and 1000 Hz).
double pitchOf(const std::vector<float>& s, long from, long to);

}  // namespace cubby::test
