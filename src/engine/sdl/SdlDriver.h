// The window's machine: the SDL window's events and picture (with the ImGui panels and the
// developer overlay drawn over it), SDL audio output and capture pumped from the main loop,
// SDL_OpenURL for outside addresses, and a clock that either paces frames to the target frame
// rate (play) or gives fixed 1/60 s steps as fast as the machine goes (a script in the window),
// or fixed 1/60 s steps each at its moment of a 60 fps clock (a script played for measuring).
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
    /// Fixed 1/60 s steps, each waiting for its moment of a 60 fps clock (a script played as
    /// a child would, for measuring); every frame whose own work (events, the game's step,
    /// drawing, present: all but the wait) passed 1/60 s is logged with its time, and every
    /// 60 frames what was drawn (screens of pixels a frame, live draws, layers made).
    void setFixedPaced(bool on) { fixedPaced_ = on; }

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
    void reportDrawing();

    SdlWindow& window_;
    SdlAudioOutput output_;
    SdlCapture capture_;
    SdlUrlOpener urls_;
    SdlImgui imgui_;
    bool started_ = false;
    audio::Mixer* mixer_ = nullptr;
    bool outputOpened_ = false;
    bool paced_ = true;
    bool fixedPaced_ = false;
    bool clockRunning_ = false;
    Clock::time_point last_{};
    Clock::time_point deadline_{};
    Clock::time_point woke_{};
    double drawnScreens_ = 0, drawnLive_ = 0;
    int drawnFrames_ = 0, layersBefore_ = 0;
};

}  // namespace cubby::sdl
