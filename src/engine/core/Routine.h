// Timed routines: a component's sequence of steps separated by waits, written as a C++20
// coroutine. A routine belongs to the component that started it; the scheduler resumes it when
// its wait is over and destroys it, with everything it holds, when it is stopped or its object
// is deactivated or destroyed. So a routine never runs again after its object is gone.
//
//   Routine Fader::fadeOut() {
//       co_await seconds(0.5f);          // game time, stands still at time scale 0
//       co_await realSeconds(0.2f);      // real time
//       co_await nextFrame();
//       co_await until([this] { return done; });
//       co_await otherRoutine();         // runs it now, continues when it ends
//   }
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace cubby {

struct RoutineWait {
    enum class Kind { None, Frame, GameTime, RealTime, EndOfFrame, Until, Child };
    Kind kind = Kind::None;
    double at = 0;   // time to wake (game or real seconds)
    long frame = 0;  // frame to wake
    std::function<bool()> predicate;
};

class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;   // the nested routine being awaited
        std::coroutine_handle<promise_type> parent;  // who awaits this one
        bool failed = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto p = h.promise().parent) return p;  // the awaiting routine goes on at once
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    bool valid() const { return static_cast<bool>(h_); }
    Handle release() { return std::exchange(h_, {}); }

    /// Awaiting a routine runs it at once inside the awaiting one.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

  private:
    Handle h_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.h_ || child.h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        parent.promise().wait = {RoutineWait::Kind::Child};
        parent.promise().child = child.h_;
        child.h_.promise().parent = parent;
        return child.h_;
    }
    void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{std::move(*this)};
}

/// The awaitable behind the wait helpers below.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Waits this many seconds of game time (scaled; nothing passes at time scale 0).
WaitAwaiter seconds(float s);
/// Waits this many seconds of real time, whatever the time scale.
WaitAwaiter realSeconds(float s);
/// Continues on the next frame, after the updates.
WaitAwaiter nextFrame();
/// Waits `n` frames.
WaitAwaiter frames(int n);
/// Continues at the end of this frame, after drawing.
WaitAwaiter endOfFrame();
/// Continues on the first frame (checked after the updates) on which `pred` holds.
WaitAwaiter until(std::function<bool()> pred);

}  // namespace cubby
