// The window's machine: the SDL window's events and picture (with the ImGui panels and the
// developer overlay drawn over it), SDL audio output and capture pumped from the main loop,
// SDL_OpenURL for outside addresses, and a clock that either paces frames to the target frame
// rate (play) or gives fixed 1/60 s steps as fast as the machine goes (a script in the window).
#pragma once

#include <chrono>
#include <string>

#include "engine/core/Driver.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "engine/sdl/SdlCapture.h"
#include "engine/sdl/SdlImgui.h"
#include "engine/sdl/SdlUrlOpener.h"

namespace cubby::sdl {

class SdlWindow;

class SdlDriver : public Driver {
  public:
    /// Drives `window`, which must outlive the driver.
    explicit SdlDriver(SdlWindow& window) : window_(window) {}
    ~SdlDriver() override { stop(); }

    /// true: frames are paced to Time::targetFrameRate() and cover the real time that passed;
    /// false: every frame is 1/60 s, run at once.
    void setPaced(bool paced) { paced_ = paced; }

    bool start(audio::Mixer& mixer, std::string& error) override;
    bool stop() override;
    float nextFrame() override;
    bool pollEvents() override;
    audio::CaptureDriver& capture() override { return capture_; }
    void pumpCapture(float) override { capture_.pump(); }
    bool hearFile(const std::string& wavPath, std::string& error) override;
    void pumpOutput(float) override { output_.pump(); }
    UrlOpener& urlOpener() override { return urls_; }
    void turn(ScreenOrientation orientation) override;
    void present() override;
    bool screenshot(const std::string& file, std::string& error) override;
    bool renderReset(bool device, std::string& error) override;

    /// The sound output and the microphone's device, for measuring the sound path.
    const SdlAudioOutput& output() const { return output_; }
    const SdlCapture& sdlCapture() const { return capture_; }

  private:
    using Clock = std::chrono::steady_clock;

    SdlWindow& window_;
    SdlAudioOutput output_;
    SdlCapture capture_;
    SdlUrlOpener urls_;
    SdlImgui imgui_;
    bool started_ = false;
    audio::Mixer* mixer_ = nullptr;
    bool outputOpened_ = false;
    bool paced_ = true;
    bool clockRunning_ = false;
    Clock::time_point last_{};
    Clock::time_point deadline_{};
};

}  // namespace cubby::sdl
