// The headless machine: a fixed 60 fps clock, no events of its own (the script runner makes
// them), the microphone fed from WAV files at clock pace, the mixer pulled in step with the
// clock (optionally into a WAV file), outside addresses written down instead of opened, and
// no screen.
#pragma once

#include <string>

#include "engine/core/Driver.h"
#include "engine/core/UrlOpener.h"
#include "engine/headless/FileCapture.h"
#include "engine/headless/HeadlessAudioOutput.h"

namespace cubby::headless {

class HeadlessDriver : public Driver {
  public:
    static constexpr float kStep = 1.0f / 60.0f;

    /// Everything mixed is also written to `wavPath` (empty: nothing is written).
    void recordTo(const std::string& wavPath) { recordPath_ = wavPath; }

    bool start(audio::Mixer& mixer, std::string& error) override;
    bool stop() override;
    float nextFrame() override { return kStep; }
    bool pollEvents() override { return true; }
    audio::CaptureDriver& capture() override { return capture_; }
    void pumpCapture(float realSeconds) override { capture_.advance(realSeconds); }
    bool hearFile(const std::string& wavPath, std::string& error) override;
    void pumpOutput(float gameSeconds) override;
    UrlOpener& urlOpener() override { return urls_; }
    void turn(ScreenOrientation) override {}
    void present() override {}
    bool screenshot(const std::string& file, std::string& error) override;
    bool renderReset(bool device, std::string& error) override;

    FileCapture& fileCapture() { return capture_; }
    HeadlessAudioOutput& output() { return output_; }
    /// The addresses the game would have opened.
    RecordingUrlOpener& urls() { return urls_; }

  private:
    std::string recordPath_;
    HeadlessAudioOutput output_;
    FileCapture capture_;
    RecordingUrlOpener urls_;
    bool started_ = false;
};

}  // namespace cubby::headless
