#include "engine/sdl/SdlDriver.h"

#include <algorithm>
#include <thread>

#include "engine/core/Time.h"
#include "engine/render/RenderModule.h"
#include "engine/sdl/SdlWindow.h"

namespace cubby::sdl {

bool SdlDriver::start(audio::Mixer& mixer, std::string&) {
    output_.open(mixer);  // no device: one log line, the game runs silent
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
    if (!paced_) return 1.0f / 60.0f;
    auto now = Clock::now();
    if (!clockRunning_) {
        clockRunning_ = true;
        last_ = deadline_ = now;
    } else {
        // Sleep until the frame is due; a frame that ran late does not make the next ones
        // hurry to catch up.
        int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        deadline_ += period;
        if (deadline_ < now - period) deadline_ = now;
        std::this_thread::sleep_until(deadline_);
        now = Clock::now();
    }
    float dt = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    return std::min(dt, 0.25f);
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
}

bool SdlDriver::screenshot(const std::string& file, std::string& error) {
    return window_.screenshot(RenderModule::get().lastDrawList(), file, error);
}

}  // namespace cubby::sdl
