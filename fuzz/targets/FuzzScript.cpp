// The script runner on any text: every line is run or refused with exit 1 or 2, never a crash.
// Frames are run for real (on a small scene of engine objects) up to a bound per input.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "FuzzReset.h"
#include "app/ScriptRunner.h"
#include "engine/sound/AudioSystem.h"

using namespace cubby;

namespace {
constexpr int kFramesPerInput = 600;  // ten seconds of game time
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::setEcho(std::getenv("CUBBY_FUZZ_VERBOSE") != nullptr);
    fuzz::resetEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::resetEngine();
    int frames = 0;
    RunnerHooks hooks;
    hooks.stepFrame = [&frames] {
        Engine::get().step(1.0f / 60.0f);
        if (++frames >= kFramesPerInput) Application::quit();
    };
    hooks.mic = [](const std::string&, std::string& err) {
        err = "the fuzz run has no microphone";
        return false;
    };
    hooks.takeSounds = [] { return AudioSystem::takeStartedClips(); };
    std::ostringstream out, err;
    ScriptRunner runner(hooks, out, err);
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    int code = runner.run(script, "fuzz.txt");
    // CUBBY_FUZZ_VERBOSE=1 shows what the runner said (checking a seed).
    if (std::getenv("CUBBY_FUZZ_VERBOSE"))
        std::cerr << out.str() << err.str() << "exit " << code << "\n";
    if (code < 0 || code > 2) std::abort();
    World::get().clear();
    Log::takeNew();
    return 0;
}
