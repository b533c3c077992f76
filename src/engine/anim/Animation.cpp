/*
 * Keeps a list of named clip states and plays them on the object, one step per frame in the late
 * update. The states are built from the content's clip list; starting one by name stops the others
 * and marks it fresh, so that its first step shows time zero. Each step moves the time, applies
 * the pose and then fires the clip's events, whose handlers may start or stop states themselves. A
 * generation counter, raised at each start and at each stop of a playing state, lets the step
 * notice that and leave the state as the handler set it.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/content/Registry.h"
#include "engine/core/Time.h"

namespace cubby {

CUBBY_COMPONENT(Animation) {
    b.field("clips", &Animation::clips);
    b.field("clip", &Animation::clip);
    b.field("playAutomatically", &Animation::playAutomatically);
    b.field("unscaledTime", &Animation::unscaledTime);
    // The casts pick one overload each, since both names also have a form with other parameters.
    b.op("Play", static_cast<bool (Animation::*)(const std::string&)>(&Animation::Play));
    b.op("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
}

// ---------------------------------------------------------------------------------------------
// Content form of the state list

void FieldTraits<AnimationClipEntry>::read(const nlohmann::json& j, AnimationClipEntry& v,
                                           LoadContext& ctx) {
    using ClipTraits = FieldTraits<std::shared_ptr<AnimationClip>>;
    v = {};
    if (j.is_string()) {
        ClipTraits::read(j, v.clip, ctx);
        v.name = v.clip ? v.clip->name : clipNameFromPath(j.get<std::string>());
        return;
    }
    if (!j.is_object() || !j.contains("clip"))
        ctx.fail(
            "a clip entry is { \"name\": \"Idle\", \"clip\": \"anims/....clip.json\" } or a clip "
            "path");
    for (auto& [k, val] : j.items())
        if (k != "name" && k != "clip")
            ctx.fail("unknown key \"" + k + "\" in a clip entry (it has name and clip)");
    if (j.contains("name")) {
        if (!j["name"].is_string()) ctx.fail("a clip entry's \"name\" must be a text");
        v.name = j["name"].get<std::string>();
    }
    ClipTraits::read(j["clip"], v.clip, ctx);
    // A clip that failed to load keeps its state, so the game's checks by name still work.
    if (v.name.empty())
        v.name = v.clip                  ? v.clip->name
                 : j["clip"].is_string() ? clipNameFromPath(j["clip"].get<std::string>())
                                         : "";
}

std::string FieldTraits<AnimationClipEntry>::print(const AnimationClipEntry& v) {
    std::string p = Assets::pathOf(v.clip.get());
    return v.name + "=" + (p.empty() ? "<none>" : p);
}

void FieldTraits<AnimationClipEntry>::write(const AnimationClipEntry& v, nlohmann::json& out) {
    std::string p = Assets::pathOf(v.clip.get());
    out = {{"name", v.name}, {"clip", p.empty() ? nlohmann::json() : nlohmann::json(p)}};
}

// ---------------------------------------------------------------------------------------------
// States

float AnimationState::normalizedTime() const {
    float len = length();
    return len > 0 ? static_cast<float>(time / len) : 0.0f;
}

// The value is not wrapped or limited: 2.5 on a clip of 2 seconds sets the time to 5.
void AnimationState::setNormalizedTime(float t) {
    time = static_cast<double>(t) * length();
}

// ---------------------------------------------------------------------------------------------
// The player

void Animation::syncStates() {
    // Known states are updated in place, so a second call keeps their time and playing flag, and
    // pointers to them stay valid. Entries without any name are skipped.
    for (auto& e : clips) {
        std::string n = !e.name.empty() ? e.name : e.clip ? e.clip->name : "";
        if (n.empty()) continue;
        if (AnimationState* s = findState(n)) {
            s->clip = e.clip;
        } else {
            auto st = std::make_unique<AnimationState>();
            st->name = n;
            st->clip = e.clip;
            states_.push_back(std::move(st));
        }
    }
    // The default may name a clip file rather than a state; that clip becomes a state too.
    if (clip.size() > 5 && clip.find(".json") != std::string::npos) {
        bool found = false;
        for (auto& s : states_)
            if (s->clip && Assets::pathOf(s->clip.get()) == clip) found = true;
        if (!found) {
            std::string err;
            if (auto c = Assets::load<AnimationClip>(clip, &err))
                AddClip(c);
            else
                Log::line("\"" + gameObject()->path() + "\" Animation: " + err);
        }
    }
}

void Animation::awake() {
    syncStates();
}

void Animation::onEnable() {
    if (playAutomatically && !states_.empty()) Play();
}

AnimationState* Animation::findState(const std::string& stateName) const {
    for (auto& s : states_)
        if (s->name == stateName) return s.get();
    return nullptr;
}

// An unknown name is logged once per name and yields a shared scratch state, so callers can use
// the reference without a check. It is reset at each such call, so what was written to it is lost.
AnimationState& Animation::state(const std::string& stateName) {
    if (AnimationState* s = findState(stateName)) return *s;
    if (std::find(reported_.begin(), reported_.end(), stateName) == reported_.end()) {
        reported_.push_back(stateName);
        Log::line("\"" + (gameObject() ? gameObject()->path() : std::string("?")) +
                  "\" Animation has no state \"" + stateName + "\"; add it to the object's clips");
    }
    scratch_ = {};
    return scratch_;
}

// The name falls back to the clip's own, and without either nothing is added. Adding under a known
// name swaps the clip and leaves the state's time and playing flag as they are.
AnimationState* Animation::AddClip(std::shared_ptr<AnimationClip> c, const std::string& stateName) {
    std::string n = !stateName.empty() ? stateName : c ? c->name : "";
    if (n.empty()) return nullptr;
    AnimationState* s = findState(n);
    if (!s) {
        states_.push_back(std::make_unique<AnimationState>());
        s = states_.back().get();
        s->name = n;
    }
    // A clip made in code gets a content path, so that fields can name it (and copies find it).
    if (c && Assets::pathOf(c.get()).empty()) {
        // The counter is shared by all players, so two clips made under the same name still get
        // different paths.
        static int made = 0;
        Assets::put<AnimationClip>(
            "made-in-code/" + n + "-" + std::to_string(++made) + ".clip.json", c);
    }
    s->clip = c;
    // The content list follows, so that a copy of the object (instantiate) has the state too.
    auto entry = std::find_if(clips.begin(), clips.end(), [&](const AnimationClipEntry& e) {
        // This is the same naming rule as in syncStates; a different one here would add a second
        // entry for a state the list already has.
        return (e.name.empty() && e.clip ? e.clip->name : e.name) == n;
    });
    if (entry == clips.end())
        clips.push_back({n, std::move(c)});
    else
        entry->clip = std::move(c);
    return s;
}

std::vector<AnimationState*> Animation::states() const {
    std::vector<AnimationState*> out;
    for (auto& s : states_) out.push_back(s.get());
    return out;
}

AnimationState* Animation::defaultState() {
    // An empty default means the first state. Otherwise a state's name is tried before a clip's
    // content path.
    if (clip.empty()) return states_.empty() ? nullptr : states_.front().get();
    if (AnimationState* s = findState(clip)) return s;
    for (auto& s : states_)
        if (s->clip && Assets::pathOf(s->clip.get()) == clip) return s.get();
    return nullptr;
}

std::shared_ptr<AnimationClip> Animation::defaultClip() const {
    // The lookup is not const because it hands out a state that can be changed, but it changes
    // nothing itself.
    auto* self = const_cast<Animation*>(this);
    AnimationState* s = self->defaultState();
    return s ? s->clip : nullptr;
}

bool Animation::Play() {
    AnimationState* s = defaultState();
    if (!s) {
        if (!clip.empty()) state(clip);  // reports the missing default once
        return false;
    }
    return Play(s->name);
}

bool Animation::Play(const std::string& stateName) {
    AnimationState* s = findState(stateName);
    if (!s) {
        syncStates();  // code may have filled `clips` after the component woke
        s = findState(stateName);
    }
    if (!s) {
        state(stateName);  // reports it once
        return false;
    }
    for (auto& other : states_)
        if (other.get() != s && other->playing_) {
            other->playing_ = false;
            other->fresh_ = false;
            other->time = 0;
            ++generation_;
        }
    // A state that already plays carries on from where it is; to restart it, stop or rewind it
    // first.
    if (!s->playing_) startState(*s);
    return true;
}

// The fade length is ignored: the switch happens at once, without blending.
bool Animation::CrossFade(const std::string& stateName, float /*fadeLength*/) {
    return Play(stateName);
}

void Animation::startState(AnimationState& s) {
    s.playing_ = true;
    s.fresh_ = true;
    s.time = 0;
    // The rising number lets playingState find the state started last.
    s.startOrder_ = ++startCounter_;
    ++generation_;
    if (s.binding_) s.binding_->restart();
}

// Only the flags and times are reset; no pose is applied, so the object stays as the last step
// left it. The generation rises only for states that were playing, so stopping idle ones does not
// cut short the events being fired.
void Animation::Stop() {
    for (auto& s : states_) {
        if (s->playing_) ++generation_;
        s->playing_ = s->fresh_ = false;
        s->time = 0;
    }
}

void Animation::Stop(const std::string& stateName) {
    if (AnimationState* s = findState(stateName)) {
        if (s->playing_) ++generation_;
        s->playing_ = s->fresh_ = false;
        s->time = 0;
    }
}

// Only the time changes: a playing state goes on playing, and a stopped one stays stopped.
void Animation::Rewind(const std::string& stateName) {
    if (AnimationState* s = findState(stateName)) s->time = 0;
}

bool Animation::IsPlaying(const std::string& stateName) const {
    AnimationState* s = findState(stateName);
    return s && s->playing_;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s->playing_; });
}

std::string Animation::playingState() const {
    const AnimationState* best = nullptr;
    for (auto& s : states_)
        if (s->playing_ && (!best || s->startOrder_ > best->startOrder_)) best = s.get();
    return best ? best->name : std::string();
}

// A binding belongs to one clip, so it is rebuilt when syncStates or AddClip has given the state
// another.
ClipBinding* Animation::bindingFor(AnimationState& s) {
    if (!s.binding_ || s.binding_->clip() != s.clip)
        s.binding_ = std::make_unique<ClipBinding>(s.clip, gameObject());
    return s.binding_.get();
}

// Shows the playing states at their current times without moving the time or firing events.
void Animation::Sample() {
    for (auto& s : states_)
        if (s->playing_ && s->clip) bindingFor(*s)->apply(s->clip->wrapTime(s->time, s->wrapMode));
}

void Animation::lateUpdate() {
    if (isActiveAndEnabled()) advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animation::advance(float dt) {
    // Only the states playing when the frame's step began: one started by an event of another
    // shows its first pose next frame.
    std::vector<AnimationState*> playing = std::move(stepping_);
    // The member list is taken out for the loop and put back afterwards, which reuses its memory;
    // a handler that calls advance again works on a list of its own and cannot disturb this one.
    playing.clear();
    for (auto& s : states_)
        if (s->playing_) playing.push_back(s.get());
    // The flag is tested again because an event of an earlier state may have stopped this one. The
    // pointers hold even if a handler adds states, since each state is allocated separately.
    for (AnimationState* s : playing)
        if (s->playing_) step(*s, dt);
    stepping_ = std::move(playing);
}

void Animation::step(AnimationState& s, float dt) {
    // A fresh state skips the time step, so its first pose is at the time it was given and not one
    // frame later.
    const bool fresh = s.fresh_;
    s.fresh_ = false;
    const double from = s.time;
    if (!fresh) s.time += static_cast<double>(dt) * s.speed;
    const double to = s.time;
    if (!s.clip) return;  // nothing to show; the state plays on so that checks by name still hold

    const AnimationClip& c = *s.clip;
    const WrapMode mode = c.effectiveMode(s.wrapMode);
    const bool forward = s.speed >= 0;
    // Frame times are float sums: a one-second clip at 60 fps must end on frame 60, not 61.
    const bool ends = mode == WrapMode::Once && (forward ? to >= c.length - 1e-6 : to <= 0);
    ClipBinding* b = bindingFor(s);
    // An ending clip shows its exact last pose: at a length of 1 and a time of 1.01, the pose is
    // that of 1. Played backwards it ends on the pose of 0.
    b->apply(ends ? (forward ? c.length : 0.0f) : c.wrapTime(to, mode));

    // The playing flag alone would not do: a handler that stops this state and starts it again
    // leaves the flag set, but the generation has moved on, so the old run's remaining events are
    // dropped.
    const uint64_t gen = generation_;
    b->fireEvents(from, to, fresh, mode, [&] { return generation_ == gen && s.playing_; });
    // The same test protects a restart made by a handler, which would otherwise be switched off
    // here. The time goes back to zero, while the end pose already applied stays.
    if (ends && generation_ == gen && s.playing_) {
        s.playing_ = false;
        s.time = 0;
        ++generation_;
    }
}

}  // namespace cubby
