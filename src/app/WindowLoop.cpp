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
#include "engine/sdl/SdlWindow.h"

namespace cubby {

namespace {

using Clock = std::chrono::steady_clock;

/// One frame in the window: events, the game's frame, the picture.
void frame(sdl::SdlWindow& window, float dt) {
    if (!window.pollEvents()) Application::quit();
    // audio: pump the SDL sound output here, once a frame, before the game's step.
    if (!Application::isPaused()) Engine::get().step(dt);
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
    GameSession session(options);
    if (!session.boot()) return 2;
    sdl::SdlWindow window;
    std::string error;
    if (!window.open("Cubby's House", error)) {
        std::cerr << "cubby: cannot open the game's window: " << error
                  << ".\n       Run it on a desktop (or under xvfb-run), or use --headless --script FILE.\n";
        return 2;
    }
    // audio: open the SDL sound output and the microphone here, now that SDL is up.
    RenderModule::get();
    int code = options.script.empty() ? runInteractive(window, session) : runScript(window, options);
    // audio: close the sound output and the microphone here, before the window goes.
    session.shutdown();
    window.close();
    std::cout.flush();
    return code;
}

}  // namespace cubby
