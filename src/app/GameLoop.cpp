/*
 * Sets up, runs and takes down one run of the game, with a Driver standing between the loop and
 * either the window or the headless engine. The session boots before the driver is made, and then
 * a script or the player's loop calls the same runFrame until it ends. The exit code is 2 for a
 * failure found here and otherwise the script's own result, or 0 after normal play. Application
 * and the microphone hold plain pointers to the driver's parts, so the teardown order in runGame
 * matters.
 */
#include "app/GameLoop.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Driver.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/sdl/SdlDriver.h"
#include "engine/sdl/SdlQuiet.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sound/AudioSystem.h"

namespace cubby {

void runFrame(Driver& driver, float seconds) {
    // Quitting is only a request: the rest of this frame still runs, and the interactive loop
    // looks at the request before starting the next one.
    if (!driver.pollEvents()) Application::quit();
    driver.pumpCapture(seconds);
    // While the app is paused the game stands still, as on a phone in the background.
    bool running = !Application::isPaused();
    if (running) Engine::get().step(seconds);
    // A paused frame asks for 0 seconds of sound, while capture above still received the full
    // time.
    driver.pumpOutput(running ? seconds : 0);
    driver.present();
}

namespace {

int runScript(Driver& driver, const AppOptions& options, bool headless) {
    std::ifstream script(options.script);
    if (!script) {
        std::cerr << "cubby: cannot read the script " << options.script << "\n";
        return 2;
    }
    // Every scripted frame is 1/60 s of game time, run at once (and, in the window, drawn and
    // shown); the script's own "scene" line picks the scene.
    RunnerHooks hooks;
    // The driver chooses the step's length through nextFrame(), so the runner needs no clock of
    // its own.
    hooks.stepFrame = [&driver] { runFrame(driver, driver.nextFrame()); };
    if (headless) {
        hooks.mic = [&driver](const std::string& file, std::string& err) {
            return driver.hearFile(file, err);
        };
    } else {
        hooks.screenshot = [&driver](const std::string& file, std::string& err) {
            return driver.screenshot(file, err);
        };
        hooks.renderReset = [&driver](bool device, std::string& err) {
            return driver.renderReset(device, err);
        };
    }
    hooks.takeSounds = [] { return AudioSystem::takeStartedClips(); };
    ScriptRunner runner(hooks, std::cout, std::cerr);
    return runner.run(script, options.script);
}

int runInteractive(Driver& driver, GameSession& session) {
    // A return from here still passes through the full teardown in runGame.
    if (!session.startFirstScene()) return 2;
    while (!Application::quitRequested()) runFrame(driver, driver.nextFrame());
    return 0;
}

}  // namespace

int runGame(const AppOptions& options) {
    if (options.headless && options.script.empty()) {
        std::cerr << "cubby: --headless needs --script FILE (the script drives the game).\n";
        return 2;
    }
    // Tested before the boot, so a mistyped path fails before the store is locked or opened.
    // runScript opens the file again to read it.
    if (options.headless && !std::ifstream(options.script)) {
        std::cerr << "cubby: cannot read the script " << options.script << "\n";
        return 2;
    }
    if (!options.headless) sdl::QuietLibraries::setVerbose(options.verbose);
    Log::setVerbose(options.verbose);
    GameSession session(options);
    if (!session.boot()) return 2;

    // Declared before the driver because SdlDriver refers to it: on an early return locals are
    // destroyed in reverse order, so the driver goes first.
    sdl::SdlWindow window;
    std::unique_ptr<Driver> driver;
    if (options.headless) {
        auto headless = std::make_unique<headless::HeadlessDriver>();
        headless->recordTo(options.audioOut);
        driver = std::move(headless);
    } else {
        std::string error;
        if (!window.open("Cubby's House", error)) {
            std::cerr
                << "cubby: cannot open the game's window: " << error
                << "; run it on a desktop (or under xvfb-run), or use --headless --script FILE.\n";
            return 2;
        }
        auto sdl = std::make_unique<sdl::SdlDriver>(window);
        // At most one of the two pacings is on: the first for play without a script, the second
        // for a script with the paced option. A script without that option gets neither.
        sdl->setPaced(options.script.empty());
        sdl->setFixedPaced(!options.script.empty() && options.paced);
        driver = std::move(sdl);
    }

    std::string error;
    if (!driver->start(AudioSystem::mixer(), error)) {
        std::cerr << "cubby: " << error << "\n";
        return 2;
    }
    AudioSystem::microphone().setDriver(&driver->capture());
    if (!options.mic.empty()) {
        std::string ignored;  // an unreadable file has its log line; the microphone stays silent
        driver->hearFile(options.mic, ignored);
    }
    // The earlier driver is remembered so that it can be put back before this one is freed.
    Driver* driverBefore = Application::setDriver(driver.get());

    int code = options.script.empty() ? runInteractive(*driver, session)
                                      : runScript(*driver, options, options.headless);

    // Called by hand because the session's destructor would run only after the driver and window
    // are gone. It clears the world and saves the store while both still exist; the destructor's
    // second call then returns at once.
    session.shutdown();
    AudioSystem::microphone().setDriver(nullptr);
    // A recording asked for and not written in full is a failed run, whatever the script said.
    if (!driver->stop()) {
        std::cerr << "cubby: the sound recording " << options.audioOut
                  << " could not be written in full (is the disk full?)\n";
        // A script that has already failed keeps its own code.
        if (code == 0) code = 2;
    }
    // Must come before the reset, or Application would be left pointing at a freed driver. The
    // window closes last, once nothing refers to it.
    Application::setDriver(driverBefore);
    driver.reset();
    window.close();
    std::cout.flush();
    return code;
}

}  // namespace cubby
