/*
 * Turns queued pointer and key events into a steady picture of one frame. Drivers append events at
 * any time, and beginFrame takes as many as fit in one frame, sets the flags that the reading
 * calls return until the next beginFrame, then calls the target under the pointer. Events that do
 * not fit stay queued in order. The queue, the flags and the target list live in one shared State.
 * The tilt skips the queue: only its latest raw value counts.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>

#include "engine/core/Time.h"
#include "engine/input/BackKey.h"
#include "engine/input/PointerTarget.h"

namespace cubby {
namespace {

struct Event {
    enum Kind { Down, Move, Up, Cancel, KeyDown, KeyUp } kind;
    Vec2 pos;
    Key key = Key::Escape;
};

// `pressed`, `keys` and `pressedTarget` last across frames, while the ThisFrame flags, `keysDown`
// and `keysUp` are cleared by each beginFrame. `targets` holds plain pointers it does not own, so
// a target must be removed before it is destroyed.
struct State {
    std::deque<Event> queue;
    bool pressed = false, downThisFrame = false, upThisFrame = false, canceled = false;
    Vec2 pos, lastPos, frameDelta;
    Touch touch;
    bool touchLive = false;
    bool keys[static_cast<int>(Key::Count)] = {};
    bool keysDown[static_cast<int>(Key::Count)] = {};
    bool keysUp[static_cast<int>(Key::Count)] = {};
    float tiltRaw = 0, tilt = 0;
    std::vector<PointerTarget*> targets;
    PointerTarget* pressedTarget = nullptr;
    bool gestureOnInterface = false;
};
State& st() {
    static State s;
    return s;
}
int ki(Key k) {
    return static_cast<int>(k);
}

}  // namespace

int Input::touchCount() {
    return st().touchLive ? 1 : 0;
}
// Index 0 still gives the last touch after it has ended, so check touchCount first.
Touch Input::getTouch(int index) {
    return index == 0 ? st().touch : Touch{};
}
bool Input::getMouseButtonDown(int b) {
    return b == 0 && st().downThisFrame;
}
bool Input::getMouseButton(int b) {
    return b == 0 && (st().pressed || (st().upThisFrame && st().downThisFrame));
}
bool Input::getMouseButtonUp(int b) {
    return b == 0 && st().upThisFrame;
}
Vec2 Input::mousePosition() {
    return st().pos;
}
bool Input::getKeyDown(Key k) {
    return st().keysDown[ki(k)];
}
bool Input::getKey(Key k) {
    return st().keys[ki(k)];
}
bool Input::getKeyUp(Key k) {
    return st().keysUp[ki(k)];
}
Vec3 Input::acceleration() {
    return {st().tilt, -1, 0};
}

// Pointer axes scale the frame's movement: 25 pixels read as 2.5. Opposite keys held together
// cancel to 0, and an unknown name also gives 0.
float Input::getAxis(std::string_view name) {
    if (name == "Mouse X") return st().frameDelta.x / 10.0f;
    if (name == "Mouse Y") return st().frameDelta.y / 10.0f;
    if (name == "Horizontal") {
        float v = 0;
        if (st().keys[ki(Key::Left)] || st().keys[ki(Key::A)]) v -= 1;
        if (st().keys[ki(Key::Right)] || st().keys[ki(Key::D)]) v += 1;
        return v;
    }
    return 0;
}

bool Input::isPointerOverInterface() {
    float order;
    for (PointerTarget* t : st().targets)
        if (t->isInterface() && t->pointerEnabled() && t->pointerHit(st().pos, order)) return true;
    return false;
}

bool Input::pointerTakenByInterface() {
    return st().gestureOnInterface;
}

PointerTarget* Input::pressedTarget() {
    return st().pressedTarget;
}

void Input::pointerDown(Vec2 p) {
    st().queue.push_back({Event::Down, p});
}
void Input::pointerMove(Vec2 p) {
    st().queue.push_back({Event::Move, p});
}
void Input::pointerUp(Vec2 p) {
    st().queue.push_back({Event::Up, p});
}
void Input::pointerCancel() {
    st().queue.push_back({Event::Cancel, {}});
}
void Input::keyDown(Key k) {
    st().queue.push_back({Event::KeyDown, {}, k});
}
void Input::keyUp(Key k) {
    st().queue.push_back({Event::KeyUp, {}, k});
}
void Input::setTilt(float x) {
    st().tiltRaw = std::clamp(x, -1.0f, 1.0f);
}

void Input::addTarget(PointerTarget* t) {
    auto& v = st().targets;
    if (std::find(v.begin(), v.end(), t) == v.end()) v.push_back(t);
}

// Clearing the press as well keeps beginFrame from calling a target that left in mid-gesture.
// `gestureOnInterface` stays set, so the rest of that gesture still belongs to the interface.
void Input::removeTarget(PointerTarget* t) {
    std::erase(st().targets, t);
    if (st().pressedTarget == t) st().pressedTarget = nullptr;
}

// World targets are tried only if no interface element was hit, whatever their order values. On a
// tie the target added later wins: orders 3, 5, 5 pick the third.
PointerTarget* Input::hitTest(Vec2 p) {
    PointerTarget* best = nullptr;
    float bestOrder = 0;
    for (int pass = 0; pass < 2 && !best; ++pass) {
        bool wantInterface = pass == 0;
        for (PointerTarget* t : st().targets) {
            if (t->isInterface() != wantInterface || !t->pointerEnabled()) continue;
            float order = 0;
            if (t->pointerHit(p, order) && (!best || order >= bestOrder)) {
                best = t;
                bestOrder = order;
            }
        }
    }
    return best;
}

void Input::beginFrame() {
    State& s = st();
    s.downThisFrame = s.upThisFrame = s.canceled = false;
    std::fill(std::begin(s.keysDown), std::end(s.keysDown), false);
    std::fill(std::begin(s.keysUp), std::end(s.keysUp), false);
    s.lastPos = s.pos;
    // A gesture lasts from its press to the frame of its release.
    if (!s.pressed) s.gestureOnInterface = false;
    // An ended touch stays readable for the whole frame of its release and is dropped here, one
    // frame later.
    if (s.touchLive &&
        (s.touch.phase == TouchPhase::Ended || s.touch.phase == TouchPhase::Canceled))
        s.touchLive = false;
    bool moved = false;
    // One press and one release at most per frame, so a quick click is still seen as two frames.
    while (!s.queue.empty()) {
        Event e = s.queue.front();
        // Stopping leaves the event at the front, so everything behind it waits too and the order
        // holds. Down, Up, Down queued together take three frames.
        if (e.kind == Event::Down && (s.downThisFrame || s.upThisFrame)) break;
        // The press is hit where the finger went down: a move right after it waits a frame.
        if (e.kind == Event::Move && s.downThisFrame) break;
        if ((e.kind == Event::Up || e.kind == Event::Cancel) && (s.upThisFrame || s.downThisFrame))
            break;
        // The same key cannot go up and down in one frame, but different keys can change together.
        if (e.kind == Event::KeyDown && s.keysUp[ki(e.key)]) break;
        if (e.kind == Event::KeyUp && s.keysDown[ki(e.key)]) break;
        s.queue.pop_front();
        switch (e.kind) {
            case Event::Down:
                // A second press while one is held is dropped, so the first keeps its position and
                // target.
                if (s.pressed) break;
                s.pressed = true;
                s.downThisFrame = true;
                // Moving `lastPos` along keeps the jump to a new press from counting as pointer
                // movement.
                s.pos = s.lastPos = e.pos;
                s.touch = {0, e.pos, {}, TouchPhase::Began, 1};
                s.touchLive = true;
                break;
            case Event::Move:
                s.pos = e.pos;
                moved = true;
                break;
            case Event::Up:
                if (!s.pressed) break;
                s.pressed = false;
                s.upThisFrame = true;
                s.pos = e.pos;
                break;
            case Event::Cancel:
                // The position stays where it was, and the release still runs below so that the
                // pressed target is let go.
                if (!s.pressed) break;
                s.pressed = false;
                s.upThisFrame = true;
                s.canceled = true;
                break;
            case Event::KeyDown:
                // A repeated key-down for a held key raises no new `keysDown`.
                if (!s.keys[ki(e.key)]) s.keysDown[ki(e.key)] = true;
                s.keys[ki(e.key)] = true;
                break;
            case Event::KeyUp:
                if (s.keys[ki(e.key)]) s.keysUp[ki(e.key)] = true;
                s.keys[ki(e.key)] = false;
                break;
        }
    }
    s.frameDelta = s.pos - s.lastPos;
    if (s.touchLive && !s.downThisFrame) {
        // The delta must be taken before the position is overwritten. Several moves in a frame
        // merge: x going 10, 14, 20 gives a delta of 10.
        s.touch.deltaPosition = s.pos - s.touch.position;
        s.touch.position = s.pos;
        if (s.upThisFrame)
            s.touch.phase = s.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        else
            s.touch.phase = moved && (s.touch.deltaPosition.x != 0 || s.touch.deltaPosition.y != 0)
                                ? TouchPhase::Moved
                                : TouchPhase::Stationary;
    }
    // The tilt follows the keys with a little smoothing (about 0.1 s to settle).
    float k = std::min(1.0f, Time::unscaledDeltaTime() * 12.0f);
    // At 60 frames a second k is 0.2, so a tilt from 0 towards 1 reads 0.2, 0.36, 0.488. The cap
    // at 1 prevents overshoot on long frames, and with no time passing the tilt jumps straight to
    // its goal.
    s.tilt += (s.tiltRaw - s.tilt) * (Time::unscaledDeltaTime() > 0 ? k : 1.0f);
    if (std::fabs(s.tilt - s.tiltRaw) < 1e-3f) s.tilt = s.tiltRaw;

    // Press what is under the pointer.
    if (s.downThisFrame) {
        s.pressedTarget = hitTest(s.pos);
        s.gestureOnInterface = s.pressedTarget && s.pressedTarget->isInterface();
        if (s.pressedTarget) s.pressedTarget->pointerDown();
    } else if (s.pressed && s.pressedTarget) {
        // Sent on each later frame of the hold, even without movement, but not on the release
        // frame.
        s.pressedTarget->pointerDrag();
    }
    if (s.upThisFrame && s.pressedTarget) {
        PointerTarget* t = s.pressedTarget;
        // Cleared before the call, so code run by pointerUp already sees nothing pressed.
        s.pressedTarget = nullptr;
        float order;
        bool over = !s.canceled && t->pointerEnabled() && t->pointerHit(s.pos, order);
        // A world target released under a button is not clicked: the button covers it.
        if (over && !t->isInterface()) over = !isPointerOverInterface();
        t->pointerUp(over);
    }
}

void Input::reset() {
    State& s = st();
    // Registered targets survive the reset, since their objects add themselves only through
    // addTarget and would otherwise stop being hit.
    auto targets = s.targets;
    s = State();
    s.targets = targets;
    BackKey::reset();
}

}  // namespace cubby
