/*
 * Keeps the tweens in one shared state and advances them once per update. The public calls check
 * the target, build a Running and hand it to add(), which returns its id as a handle. update()
 * counts down the delay, lets begin() take the start value and push aside rivals, and has
 * applyAt() write the eased value. Ending a tween merely sets a flag, and the entry is erased
 * after the walk, so a callback that cancels or adds tweens doesn't disturb the loop. Completions
 * come last, when the lists are settled again.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/base/Log.h"
#include "engine/content/FieldTraits.h"
#include "engine/content/LoadContext.h"
#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenModule.h"

namespace cubby {
namespace {

/// What a tween writes; a starting tween replaces a running one of the same channel and target.
enum class Channel { Scale, Position, LocalPosition, Rotation, Colour, Value };

// Colour tweens fill component and colourField and leave object empty; the other channels use
// object. That is why targetObject() and alive() branch on the channel.
struct Running {
    uint64_t id = 0;
    Channel channel = Channel::Scale;
    bool shake = false;
    Ref<GameObject> object;
    Ref<Component> component;  // Colour: the component whose "color" field is faded
    const FieldInfo* colourField = nullptr;
    // For a shake, to holds the largest offset on each axis and from stays unused.
    Vec3 from, to;     // Scale/Position/Rotation; Colour and Value use x
    Vec3 shakeOrigin;  // the scale a shake returns to
    // Set when begin() took shakeOrigin over from a shake it replaced, so that the present, shaken
    // scale isn't read instead.
    bool haveOrigin = false;
    uint32_t noise = 1;  // xorshift state of a shake
    float duration = 0;
    float delayLeft = 0;
    float elapsed = 0;
    bool started = false;
    bool done = false;
    std::function<void(float)> set;
    TweenOptions options;
    Ref<Component> completeTarget;
};

struct ColourError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Lets a colour pass through the content conversion outside a load. A failure becomes a
// ColourError, which update() catches to end that one tween. Warnings are dropped; a fade converts
// on each frame and could repeat them every time.
class ColourContext : public LoadContext {
  public:
    void deferObject(const std::string&, std::function<void(GameObject*)> set) override {
        set(nullptr);
    }
    [[noreturn]] void fail(const std::string& message) override { throw ColourError(message); }
    void warn(const std::string&) override {}
};

struct TweenState {
    std::vector<std::unique_ptr<Running>> running;
    std::vector<std::unique_ptr<Running>> added;  // made while the list is being walked
    // Starts at 1 because id 0 is the empty handle.
    uint64_t nextId = 1;
    bool walking = false;
};

TweenState& st() {
    static TweenState s;
    return s;
}

// The field's method names are seen from content: its write() turns the component's value into
// JSON, which is then parsed into a Color. writeColour() goes the opposite way. Both may throw
// ColourError, so they have to run inside update()'s try block.
Color readColour(const Running& t) {
    Color c;
    ColourContext ctx;
    FieldTraits<Color>::read(t.colourField->write(t.component.get()), c, ctx);
    return c;
}

void writeColour(const Running& t, Color c) {
    ColourContext ctx;
    nlohmann::json j;
    FieldTraits<Color>::write(c, j);
    t.colourField->read(t.component.get(), j, ctx);
}

GameObject* targetObject(const Running& t) {
    if (t.channel == Channel::Colour) {
        Component* c = t.component.get();
        return c ? c->gameObject() : nullptr;
    }
    return t.object.get();
}

bool alive(const Running& t) {
    return t.channel == Channel::Colour ? t.component.get() != nullptr : t.object.get() != nullptr;
}

// Reads the start value from the live target. The object isn't tested for null here, so update()
// checks alive() first.
Vec3 current(const Running& t) {
    GameObject* g = t.object.get();
    switch (t.channel) {
        case Channel::Scale:
            return g->transform.localScale;
        case Channel::Position:
            return g->transform.position();
        case Channel::LocalPosition:
            return g->transform.localPosition;
        case Channel::Rotation:
            return g->transform.localEulerAngles;
        case Channel::Colour:
            return {readColour(t).a, 0, 0};
        case Channel::Value:
            return t.from;
    }
    return {};
}

// One xorshift step. The low 24 bits divided by 0x7fffff give 0 to about 2, and taking off 1
// centres that on zero. A state of 0 would stay 0 and return -1 each time.
float noise(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(s & 0xffffff) / static_cast<float>(0x7fffff) - 1.0f;  // -1 .. 1
}

/// Writes the tween's value at `share` of the way (after easing).
void applyAt(Running& t, float share, bool last) {
    GameObject* g = t.object.get();
    if (t.shake) {
        // The offset is added to the origin, not to the present scale, so it can't pile up. The
        // fade follows elapsed time and ignores the easing: with an amount of 0.1, halfway through
        // the offset is at most about 0.05 either way. The last frame writes the origin itself.
        Vec3 s = t.shakeOrigin;
        if (!last) {
            float fade = 1.0f - t.elapsed / std::max(t.duration, 1e-6f);
            s += Vec3{t.to.x * noise(t.noise), t.to.y * noise(t.noise), t.to.z * noise(t.noise)} *
                 fade;
        }
        g->transform.localScale = s;
        return;
    }
    // A share above 1 carries the value past its target: from 1 to 2 at share 1.1 gives 2.1.
    Vec3 v = t.from + (t.to - t.from) * share;
    switch (t.channel) {
        case Channel::Scale:
            g->transform.localScale = v;
            break;
        case Channel::Position:
            g->transform.setPosition(v);
            break;
        case Channel::LocalPosition:
            g->transform.localPosition = v;
            break;
        // Angles are blended as plain numbers, not by the shorter turn: from 350 to 10 goes down
        // through 180.
        case Channel::Rotation:
            g->transform.localEulerAngles = v;
            break;
        case Channel::Colour: {
            // The colour is read afresh each frame and just its alpha replaced, so red, green and
            // blue set by other code during the fade are kept.
            Color c = readColour(t);
            c.a = v.x;
            writeColour(t, c);
            break;
        }
        case Channel::Value:
            if (t.set) t.set(v.x);
            break;
    }
}

/// The tween starts: it takes its start value and replaces whatever ran on its channel.
void begin(Running& t) {
    // A tween still waiting out its delay is passed over here; it does its own replacing when it
    // starts. Position and LocalPosition are separate channels and don't replace each other, while
    // a shake counts as Scale.
    TweenState& s = st();
    for (auto* list : {&s.running, &s.added})
        for (auto& o : *list) {
            if (o.get() == &t || o->done || !o->started || o->channel != t.channel) continue;
            // Value tweens never match, so one owner can run several at once.
            bool same = t.channel == Channel::Colour  ? o->component.get() == t.component.get()
                        : t.channel == Channel::Value ? false
                                                      : o->object.get() == t.object.get();
            if (!same) continue;
            if (o->shake && alive(*o)) {
                if (t.shake) {
                    t.shakeOrigin = o->shakeOrigin;  // shakes in a row keep the true size
                    t.haveOrigin = true;
                } else {
                    // The scale has to be put back before current() reads it below; otherwise the
                    // new tween would start from a shaken size such as 1.07 instead of 1.
                    o->object->transform.localScale = o->shakeOrigin;
                }
            }
            // A tween replaced here never enters update()'s finished list, so its completion
            // doesn't run.
            o->done = true;
        }
    if (t.shake && !t.haveOrigin)
        t.shakeOrigin = t.object->transform.localScale;
    else if (!t.shake && t.channel != Channel::Value)
        t.from = current(t);
    t.started = true;
}

// Takes ownership and picks the list that isn't being looped over, since a push into running
// during update() could reallocate it under the loop. Negative delays and durations count as 0.
TweenHandle add(std::unique_ptr<Running> t) {
    TweenState& s = st();
    t->id = s.nextId++;
    t->delayLeft = std::max(0.0f, t->options.delay);
    t->duration = std::max(0.0f, t->duration);
    // complete() goes through this reference, not the raw pointer in options, because the
    // component may be gone before the tween ends.
    if (t->options.onCompleteTarget)
        t->completeTarget = Ref<Component>(t->options.onCompleteTarget);
    TweenHandle h{t->id};
    (s.walking ? s.added : s.running).push_back(std::move(t));
    return h;
}

std::unique_ptr<Running> make(GameObject* g, Channel ch, Vec3 to, float seconds,
                              const TweenOptions& o) {
    auto t = std::make_unique<Running>();
    t->channel = ch;
    t->object = g;
    t->to = to;
    t->duration = seconds;
    t->options = o;
    return t;
}

TweenHandle transformTween(const char* what, GameObject* g, Channel ch, Vec3 to, float seconds,
                           const TweenOptions& o) {
    if (!g) {
        Log::line(std::string("Tween.") + what + ": the object is missing; nothing moves");
        return {};
    }
    return add(make(g, ch, to, seconds, o));
}

TweenOptions quick(Ease ease, bool ignoreTimeScale) {
    TweenOptions o;
    o.ease = ease;
    o.ignoreTimeScale = ignoreTimeScale;
    return o;
}

// Runs the function first, then the named operation. The tween has already left the lists, so
// isRunning() is false for its handle by now.
void complete(Running& t) {
    if (t.options.onComplete) t.options.onComplete();
    if (!t.options.onCompleteOp.empty()) {
        Component* c = t.completeTarget.get();
        // An unknown name is logged by the lookup itself; here only one that needs an argument.
        if (c && !c->callOperation(t.options.onCompleteOp) && c->typeInfo() &&
            c->typeInfo()->op(t.options.onCompleteOp))
            Log::line("Tween: \"" + (c->gameObject() ? c->gameObject()->path() : std::string("?")) +
                      "\" " + c->typeName() + " has no operation \"" + t.options.onCompleteOp +
                      "\" without arguments to call at the end of the tween");
    }
}

}  // namespace

TweenHandle Tween::scaleTo(GameObject* g, Vec3 size, float seconds, Ease ease,
                           bool ignoreTimeScale) {
    return scaleTo(g, size, seconds, quick(ease, ignoreTimeScale));
}
TweenHandle Tween::scaleTo(GameObject* g, Vec3 size, float seconds, const TweenOptions& o) {
    return transformTween("scaleTo", g, Channel::Scale, size, seconds, o);
}
TweenHandle Tween::moveTo(GameObject* g, Vec3 position, float seconds, Ease ease,
                          bool ignoreTimeScale) {
    return moveTo(g, position, seconds, quick(ease, ignoreTimeScale));
}
TweenHandle Tween::moveTo(GameObject* g, Vec3 position, float seconds, const TweenOptions& o) {
    return transformTween("moveTo", g, Channel::Position, position, seconds, o);
}
TweenHandle Tween::moveLocalTo(GameObject* g, Vec3 position, float seconds, const TweenOptions& o) {
    return transformTween("moveLocalTo", g, Channel::LocalPosition, position, seconds, o);
}
TweenHandle Tween::rotateTo(GameObject* g, Vec3 angles, float seconds, const TweenOptions& o) {
    return transformTween("rotateTo", g, Channel::Rotation, angles, seconds, o);
}

TweenHandle Tween::shakeScale(GameObject* g, Vec3 amount, float seconds, bool ignoreTimeScale) {
    return shakeScale(g, amount, seconds, quick(Ease::Linear, ignoreTimeScale));
}
TweenHandle Tween::shakeScale(GameObject* g, Vec3 amount, float seconds, const TweenOptions& o) {
    if (!g) {
        Log::line("Tween.shakeScale: the object is missing; nothing shakes");
        return {};
    }
    auto t = make(g, Channel::Scale, amount, seconds, o);
    t->shake = true;
    // The low bit is forced on because noise() needs a state other than 0.
    t->noise = static_cast<uint32_t>(g->id() * 2654435761u) | 1u;
    return add(std::move(t));
}

TweenHandle Tween::fadeTo(Component* c, float alpha, float seconds, Ease ease,
                          bool ignoreTimeScale) {
    return fadeTo(c, alpha, seconds, quick(ease, ignoreTimeScale));
}
TweenHandle Tween::fadeTo(Component* c, float alpha, float seconds, const TweenOptions& o) {
    const FieldInfo* f = c && c->typeInfo() ? c->typeInfo()->field("color") : nullptr;
    if (!f) {
        Log::line("Tween.fadeTo: " +
                  (c ? "\"" + (c->gameObject() ? c->gameObject()->path() : std::string("?")) +
                           "\" " + c->typeName() + " has no registered colour field \"color\""
                     : std::string("the component is missing")) +
                  "; nothing fades");
        return {};
    }
    auto t = std::make_unique<Running>();
    t->channel = Channel::Colour;
    t->component = c;
    t->colourField = f;
    t->to = {alpha, 0, 0};
    t->duration = seconds;
    t->options = o;
    return add(std::move(t));
}

TweenHandle Tween::value(GameObject* owner, float from, float to, float seconds,
                         std::function<void(float)> set, const TweenOptions& o) {
    if (!owner) {
        Log::line("Tween.value: the owner object is missing; nothing runs");
        return {};
    }
    auto t = make(owner, Channel::Value, {to, 0, 0}, seconds, o);
    // begin() leaves from alone on this channel, so the given start value survives the delay.
    t->from = {from, 0, 0};
    t->set = std::move(set);
    return add(std::move(t));
}

// Covers waiting tweens and the value tweens that g owns. A cancelled shake leaves the scale it
// last wrote.
void Tween::cancel(GameObject* g) {
    for (auto* list : {&st().running, &st().added})
        for (auto& t : *list)
            if (targetObject(*t) == g) t->done = true;
}

void Tween::cancel(TweenHandle h) {
    for (auto* list : {&st().running, &st().added})
        for (auto& t : *list)
            if (t->id == h.id) t->done = true;
}

bool Tween::isTweening(GameObject* g) {
    for (auto* list : {&st().running, &st().added})
        for (auto& t : *list)
            if (!t->done && alive(*t) && targetObject(*t) == g) return true;
    return false;
}

// Also true during the delay. Ids aren't reused, so the handle of an ended tween stays false.
bool Tween::isRunning(TweenHandle h) {
    for (auto* list : {&st().running, &st().added})
        for (auto& t : *list)
            if (t->id == h.id) return !t->done && alive(*t);
    return false;
}

int Tween::count() {
    int n = 0;
    for (auto* list : {&st().running, &st().added})
        for (auto& t : *list) n += !t->done && alive(*t);
    return n;
}

void Tween::update(float deltaTime, float unscaledDeltaTime) {
    TweenState& s = st();
    s.walking = true;
    std::vector<Running*> finished;
    for (auto& ptr : s.running) {
        Running& t = *ptr;
        // This also skips a tween that an earlier one in the same walk has just replaced or
        // cancelled.
        if (t.done) continue;
        if (!alive(t)) {
            t.done = true;  // its object went: end quietly
            continue;
        }
        float dt = t.options.ignoreTimeScale ? unscaledDeltaTime : deltaTime;
        if (!t.started) {
            t.delayLeft -= dt;
            if (t.delayLeft > 1e-5f) continue;
            // With a delay of 0.1 and frames of 0.04, delayLeft goes 0.06, 0.02, -0.02, and the
            // tween starts with 0.02 already played. Without a delay it gets the whole frame.
            dt = -t.delayLeft;  // the part of the frame after the delay ran out
        }
        bool last = false;
        try {
            if (!t.started) begin(t);
            t.elapsed += dt;
            // Frame times are float sums: half a second at 60 fps must end on frame 30.
            last = t.elapsed >= t.duration - 1e-5f;
            // Snapping to the duration makes the share exactly 1 on the final frame; a duration of
            // 0 is handled below without dividing.
            if (last) t.elapsed = t.duration;
            float share = t.duration > 0 ? t.elapsed / t.duration : 1.0f;
            applyAt(t, evaluateEase(t.options.ease, share), last);
        } catch (const ColourError& e) {
            Log::line(std::string("Tween.fadeTo: the colour could not be written: ") + e.what());
            // The tween isn't put in finished, so a failed fade ends without its completion.
            t.done = true;
            continue;
        }
        if (last) {
            t.done = true;
            finished.push_back(&t);
        }
    }
    // Completions run after the walk, so they may start, cancel or replace tweens freely.
    std::vector<std::unique_ptr<Running>> keep;
    // Finished tweens move to keep, in list order, so that their callbacks outlive the erase. The
    // moved entries are left null, hence the !p test.
    for (auto& ptr : s.running)
        if (std::find(finished.begin(), finished.end(), ptr.get()) != finished.end())
            keep.push_back(std::move(ptr));
    std::erase_if(s.running, [](auto& p) { return !p || p->done; });
    for (auto& a : s.added) s.running.push_back(std::move(a));
    s.added.clear();
    // Reset before the completions, so that what they start goes straight into running and first
    // moves in the next update.
    s.walking = false;
    for (auto& t : keep) complete(*t);
}

// No completions run. nextId carries on, so an old handle can't match a later tween.
void Tween::clear() {
    st().running.clear();
    st().added.clear();
}

TweenModule& TweenModule::get() {
    static TweenModule m;
    return m;
}

void TweenModule::frameStart() {
    Tween::update(Time::deltaTime(), Time::unscaledDeltaTime());
}

}  // namespace cubby
