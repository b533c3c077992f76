/*
 * Turns the relative delays of the wait helpers into absolute wake-up points kept in the routine's
 * promise, and logs exceptions that escape a routine.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Time.h"

namespace cubby {

void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        // Rethrows the current exception only to learn its type. It ends here, so the coroutine
        // goes on to its final suspend and an awaiting parent still continues.
        throw;
    } catch (const std::exception& e) {
        Log::line(std::string("A routine stopped with an error: ") + e.what());
    } catch (...) {
        Log::line("A routine stopped with an unknown error.");
    }
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    // Times are fixed when the wait starts, not when the helper was called.
    RoutineWait w = wait;
    // A seconds(0.5f) awaited at game time 10 stores 10.5.
    if (w.kind == RoutineWait::Kind::GameTime) w.at += Time::time();
    if (w.kind == RoutineWait::Kind::RealTime) w.at += Time::realtimeSinceStartup();
    if (w.kind == RoutineWait::Kind::Frame) w.frame += Time::gameFrameCount();
    h.promise().wait = std::move(w);
}

WaitAwaiter seconds(float s) {
    return {{RoutineWait::Kind::GameTime, s, 0, {}}};
}
WaitAwaiter realSeconds(float s) {
    return {{RoutineWait::Kind::RealTime, s, 0, {}}};
}
WaitAwaiter nextFrame() {
    return frames(1);
}
WaitAwaiter frames(int n) {
    // Counts below 1 become 1, so frames(0) awaited on frame 100 stores 101.
    return {{RoutineWait::Kind::Frame, 0, n < 1 ? 1 : n, {}}};
}
WaitAwaiter endOfFrame() {
    return {{RoutineWait::Kind::EndOfFrame, 0, 0, {}}};
}
WaitAwaiter until(std::function<bool()> pred) {
    return {{RoutineWait::Kind::Until, 0, 0, std::move(pred)}};
}

}  // namespace cubby
