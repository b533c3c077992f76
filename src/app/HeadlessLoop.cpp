#include "app/HeadlessLoop.h"

#include <fstream>
#include <iostream>

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"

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
    RunnerHooks hooks;
    hooks.stepFrame = [] { Engine::get().step(1.0f / 60.0f); };
    ScriptRunner runner(hooks, std::cout, std::cerr);
    int code = runner.run(script, options.script);
    session.shutdown();
    std::cout.flush();
    return code;
}

}  // namespace cubby
