/*
 * Runs a whole frame from one call, passing control between the world, its scheduler and the
 * modules. Game time collects in an accumulator that pays for the fixed steps, and the remainder
 * carries over to the next frame.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/base/Assert.h"
#include "engine/core/Time.h"
#include "engine/input/BackKey.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace cubby {

Engine& Engine::get() {
    static Engine e;
    return e;
}

Engine::Engine() : modules_(standardModules()) {}

void Engine::step(float realStep) {
    CUBBY_ASSERT(!inFrame_, "a frame stepped from inside a frame; step only from the game loop");
    inFrame_ = true;
    World& w = World::get();
    Time::advance(realStep);
    Input::beginFrame();
    for (auto* m : modules_) m->frameStart();
    BackKey::dispatch();
    w.runStarts();

    // At most a few physics steps per frame, so that a slow frame cannot snowball.
    accumulator_ += Time::deltaTime();
    const float fixedDt = Time::fixedDeltaTime();
    int steps = 0;
    // The small tolerance lets a sum that rounding left just under one step still count, so the
    // accumulator can end slightly below zero.
    while (accumulator_ >= fixedDt - 1e-6f && steps < 8) {
        Time::setInFixedStep(true);
        w.runFixedUpdates();
        for (auto* m : modules_) m->fixedStep(fixedDt);
        Time::setInFixedStep(false);
        accumulator_ -= fixedDt;
        ++steps;
    }
    // Drops the backlog after a capped frame: with 0.02 s steps and 0.5 s owed, eight steps leave
    // 0.34, cut to 0.02.
    if (steps == 8) accumulator_ = std::min(accumulator_, fixedDt);

    w.runStarts();  // components enabled during the fixed steps start before their first update
    w.runUpdates();
    w.scheduler().runDueInvokes();
    w.scheduler().resumeRoutines(false);
    w.runLateUpdates();
    for (auto* m : modules_) m->render();
    w.scheduler().resumeRoutines(true);
    w.flushDestroys();
    SceneManager::get().endOfFrame();
    for (auto* m : modules_) m->frameEnd();
    inFrame_ = false;
}

}  // namespace cubby
