#include "app/HeadlessLoop.h"

#include <fstream>
#include <iostream>

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/UrlOpener.h"
#include "engine/headless/FileCapture.h"
#include "engine/headless/HeadlessAudioOutput.h"
#include "engine/sound/AudioSystem.h"

namespace cubby {

int runHeadless(const AppOptions& options) {
    if (options.script.empty()) {
        std::cerr << "cubby: --headless needs --script FILE (the script drives the game).\n";
        return 2;
    }
    std::ifstream script(options.script);
    if (!script) {
        std::cerr << "cubby: cannot read the script " << options.script << "\n";
        return 2;
    }
    GameSession session(options);
    if (!session.boot()) return 2;

    // Sound and microphone on the fixed clock: no device is ever opened.
    headless::HeadlessAudioOutput output;
    output.open(AudioSystem::mixer());
    if (!options.audioOut.empty() && !output.recordTo(options.audioOut)) {
        std::cerr << "cubby: cannot write " << options.audioOut << "\n";
        return 2;
    }
    headless::FileCapture capture;
    AudioSystem::microphone().setDriver(&capture);
    if (!options.mic.empty()) capture.play(options.mic);
    // Outside addresses are written down, never opened.
    RecordingUrlOpener urls;
    UrlOpener* urlsBefore = Application::setUrlOpener(&urls);

    constexpr float kStep = 1.0f / 60.0f;
    RunnerHooks hooks;
    // While the app is paused the game stands still, as on a phone in the background.
    hooks.stepFrame = [&] {
        capture.advance(kStep);
        if (Application::isPaused()) return;
        Engine::get().step(kStep);
        output.step(kStep);
    };
    hooks.mic = [&](const std::string& file, std::string& err) {
        std::string why;
        if (!capture.play(file, &why)) {
            err = "cannot read the sound file " + file + ": " + why;
            return false;
        }
        return true;
    };
    hooks.takeSounds = [] { return AudioSystem::takeStartedClips(); };
    ScriptRunner runner(hooks, std::cout, std::cerr);
    int code = runner.run(script, options.script);
    session.shutdown();
    AudioSystem::microphone().setDriver(nullptr);
    // A recording asked for and not written in full is a failed run, whatever the script said.
    if (!output.close()) {
        std::cerr << "cubby: the sound recording " << options.audioOut
                  << " could not be written in full (is the disk full?)\n";
        if (code == 0) code = 2;
    }
    Application::setUrlOpener(urlsBefore);
    std::cout.flush();
    return code;
}

}  // namespace cubby
