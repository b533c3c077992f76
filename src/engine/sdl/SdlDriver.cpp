#include "engine/sdl/SdlDriver.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderModule.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"

namespace cubby::sdl {

bool SdlDriver::start(audio::Mixer& mixer, std::string&) {
    // The sound device is opened once the first frame is on the screen: finding one can take
    // a tenth of a second (longer when there is none), and the sound of the first frame only
    // starts a frame later for it.
    mixer_ = &mixer;
    outputOpened_ = false;
    // Debug panels and the F1 overlay; without them the game runs on.
    imgui_.attach(window_);
    started_ = true;
    return true;
}

bool SdlDriver::stop() {
    if (!started_) return true;
    started_ = false;
    output_.close();
    imgui_.detach();
    return true;
}

float SdlDriver::nextFrame() {
    if (!paced_ && !fixedPaced_) return 1.0f / 60.0f;
    auto now = Clock::now();
    if (!clockRunning_) {
        clockRunning_ = true;
        last_ = deadline_ = now;
    } else {
        if (fixedPaced_) {
            double ms = std::chrono::duration<double, std::milli>(now - woke_).count();
            if (ms > 1000.0 / 60) {
                char text[64];
                std::snprintf(text, sizeof text, "A frame took %.1f ms of work.", ms);
                Log::line(text);
            }
        }
        // Sleep until the frame is due; a frame that ran late does not make the next ones
        // hurry to catch up.
        int fps = fixedPaced_ || Time::targetFrameRate() <= 0 ? 60 : Time::targetFrameRate();
        auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        deadline_ += period;
        if (deadline_ < now - period) deadline_ = now;
        std::this_thread::sleep_until(deadline_);
        now = Clock::now();
    }
    woke_ = now;
    float dt = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    return fixedPaced_ ? 1.0f / 60.0f : std::min(dt, 0.25f);
}

bool SdlDriver::pollEvents() {
    return window_.pollEvents();
}

bool SdlDriver::hearFile(const std::string&, std::string& error) {
    error = "the window hears the real microphone";
    return false;
}

void SdlDriver::turn(ScreenOrientation orientation) {
    window_.turn(orientation);
}

void SdlDriver::present() {
    window_.present(RenderModule::get().lastDrawList());
    if (fixedPaced_) reportDrawing();
    if (started_ && !outputOpened_ && mixer_) {
        outputOpened_ = true;
#ifdef __GLIBC__
        // The start's temporary buffers (pictures read and uploaded, content parsed) are free
        // by now: give their pages back to the system rather than keep them resident.
        malloc_trim(0);
#endif
        output_.open(*mixer_);  // no device: one log line, the game runs silent
    }
}

void SdlDriver::reportDrawing() {
    const SdlRenderBackend& b = window_.backend();
    drawnScreens_ += b.lastScreens();
    drawnLive_ += b.lastLiveCommands();
    if (++drawnFrames_ < 60) return;
    char text[128];
    std::snprintf(text, sizeof text,
                  "Drawn in the last 60 frames: %.2f screens a frame, %.1f live draws, %d "
                  "layers made.",
                  drawnScreens_ / drawnFrames_, drawnLive_ / drawnFrames_,
                  b.layersMade() - layersBefore_);
    Log::line(text);
    layersBefore_ = b.layersMade();
    drawnScreens_ = drawnLive_ = 0;
    drawnFrames_ = 0;
}

bool SdlDriver::screenshot(const std::string& file, std::string& error) {
    return window_.screenshot(RenderModule::get().lastDrawList(), file, error);
}

bool SdlDriver::renderReset(bool device, std::string& error) {
    window_.backend().spoilTargets();
    SDL_Event e{};
    e.type = device ? SDL_RENDER_DEVICE_RESET : SDL_RENDER_TARGETS_RESET;
    if (SDL_PushEvent(&e) < 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace cubby::sdl
