#include "app/WindowLoop.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/RenderModule.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "engine/sdl/SdlCapture.h"
#include "engine/sdl/SdlImgui.h"
#include "engine/sdl/SdlQuiet.h"
#include "engine/sdl/SdlUrlOpener.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sound/AudioSystem.h"

namespace cubby {

namespace {

using Clock = std::chrono::steady_clock;

// The window's sound: the SDL output pulls the mixer and the SDL capture feeds the microphone,
// both pumped from the main loop so that no game code runs on another thread.
struct WindowSound {
    sdl::SdlAudioOutput output;
    sdl::SdlCapture capture;
};
WindowSound* gSound = nullptr;

/// One frame in the window: events, the game's frame, the picture.
void frame(sdl::SdlWindow& window, float dt) {
    if (!window.pollEvents()) Application::quit();
    if (gSound) gSound->capture.pump();
    if (!Application::isPaused()) Engine::get().step(dt);
    if (gSound) gSound->output.pump();
    window.present(RenderModule::get().lastDrawList());
}

int runScript(sdl::SdlWindow& window, const AppOptions& options) {
    std::ifstream script(options.script);
    if (!script) {
        std::cerr << "cubby: cannot read the script " << options.script << "\n";
        return 2;
    }
    // The same runner as headless: every scripted frame is 1/60 s of game time, drawn and
    // shown, as fast as the machine goes (the script's own "scene" line picks the scene).
    RunnerHooks hooks;
    hooks.stepFrame = [&window] { frame(window, 1.0f / 60.0f); };
    hooks.screenshot = [&window](const std::string& file, std::string& error) {
        return window.screenshot(RenderModule::get().lastDrawList(), file, error);
    };
    hooks.takeSounds = [] { return AudioSystem::takeStartedClips(); };
    ScriptRunner runner(hooks, std::cout, std::cerr);
    return runner.run(script, options.script);
}

int runInteractive(sdl::SdlWindow& window, GameSession& session) {
    if (!session.startFirstScene()) return 2;
    auto last = Clock::now();
    auto deadline = last;
    while (!Application::quitRequested()) {
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        frame(window, std::min(dt, 0.25f));

        // Sleep until the next frame is due; a frame that ran late does not make the next
        // ones hurry to catch up.
        int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
        auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        deadline += period;
        now = Clock::now();
        if (deadline < now - period) deadline = now;
        std::this_thread::sleep_until(deadline);
    }
    return 0;
}

}  // namespace

int runWindow(const AppOptions& options) {
    sdl::QuietLibraries::setVerbose(options.verbose);
    GameSession session(options);
    if (!session.boot()) return 2;
    sdl::SdlWindow window;
    std::string error;
    if (!window.open("Cubby's House", error)) {
        std::cerr
            << "cubby: cannot open the game's window: " << error
            << "; run it on a desktop (or under xvfb-run), or use --headless --script FILE.\n";
        return 2;
    }
    sdl::SdlUrlOpener urls;
    UrlOpener* urlsBefore = Application::setUrlOpener(&urls);
    WindowSound sound;
    gSound = &sound;
    sound.output.open(AudioSystem::mixer());  // no device: one log line, the game runs silent
    AudioSystem::microphone().setDriver(&sound.capture);
    RenderModule::get();
    // Debug panels and the F1 overlay; without them the game runs on.
    sdl::SdlImgui imgui;
    imgui.attach(window);
    int code = options.script.empty() ? runInteractive(window, session) : runScript(window, options);
    session.shutdown();
    AudioSystem::microphone().setDriver(nullptr);
    sound.output.close();
    gSound = nullptr;
    imgui.detach();
    window.close();
    Application::setUrlOpener(urlsBefore);
    std::cout.flush();
    return code;
}

}  // namespace cubby
