/*
 * Runs an animation controller on one object: it holds live parameter values and, for each layer,
 * a current state with its played time. Calls that need the controller go through ready(), which
 * rebuilds this data when the controller pointer has changed. A frame goes from lateUpdate through
 * advance to stepLayer, which moves time, applies the pose, fires events and then tries
 * takeTransition. Play and takeTransition both switch states through enter; enter and Rebind bump
 * generation_, which tells a running step that an event handler changed its state.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/core/Time.h"

namespace cubby {

std::vector<std::pair<const char*, AnimatorUpdateMode>> cubbyEnumNames(AnimatorUpdateMode) {
    return {{"Normal", AnimatorUpdateMode::Normal},
            {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}};
}

CUBBY_COMPONENT(Animator) {
    b.field("controller", &Animator::controller);
    b.field("speed", &Animator::speed);
    b.field("updateMode", &Animator::updateMode);
    b.op("SetTrigger", &Animator::SetTrigger);
    b.op("ResetTrigger", &Animator::ResetTrigger);
    // A member pointer carries no default arguments, so the operation binds to the one-argument
    // PlayState and not to Play.
    b.op("Play", &Animator::PlayState);
}

// A tolerance for "has the state played this far": frame times are sums of float steps, and a
// one-second clip at 60 frames a second should end on frame 60, not 61.
constexpr double kTimeEpsilon = 1e-6;

// Each distinct text is logged once in the life of this object, so a misspelled name used in every
// frame leaves one line. Rebind does not clear the list.
void Animator::report(const std::string& message) const {
    if (std::find(reported_.begin(), reported_.end(), message) != reported_.end()) return;
    reported_.push_back(message);
    Log::line(message);
}

// Binds lazily by comparing pointers, so controller may be assigned at any time and the next call
// picks it up; the const_cast lets const getters do this too. Parameters set before awake survive
// it as long as the controller stays the same.
bool Animator::ready() const {
    if (bound_ != controller.get()) const_cast<Animator*>(this)->Rebind();
    return bound_ != nullptr;
}

void Animator::Rebind() {
    // Shared ownership keeps bound_ valid after controller is reassigned, and keeps its address
    // from being reused by a new asset, which ready() would take for the old one.
    keep_ = controller;
    bound_ = controller.get();
    values_.clear();
    layers_.clear();
    ++generation_;
    if (!bound_) return;
    for (auto& p : bound_->parameters) {
        Value v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        values_.push_back(v);
    }
    layers_.resize(bound_->layers.size());
    for (size_t i = 0; i < layers_.size(); ++i) {
        layers_[i].bindings.resize(bound_->layers[i].states.size());
        layers_[i].state = bound_->layers[i].defaultState;
    }
}

void Animator::awake() {
    ready();
}

// Gives the index into values_, which Rebind fills in the order of the controller's parameters, or
// -1 after a report. Callers must test for -1 before indexing.
int Animator::parameter(const std::string& name, const char* action) const {
    std::string who =
        gameObject() ? "\"" + gameObject()->path() + "\" Animator" : std::string("Animator");
    if (!ready()) {
        report(who + " has no controller; " + action + "(\"" + name + "\") is ignored");
        return -1;
    }
    int i = bound_->parameterIndex(name);
    if (i < 0)
        report(who + ": the controller has no parameter \"" + name + "\"; " + action +
               " is ignored");
    return i;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int i = parameter(name, "SetBool"); i >= 0) values_[static_cast<size_t>(i)].b = value;
}
bool Animator::GetBool(const std::string& name) const {
    int i = parameter(name, "GetBool");
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}
void Animator::SetTrigger(const std::string& name) {
    if (int i = parameter(name, "SetTrigger"); i >= 0) values_[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (int i = parameter(name, "ResetTrigger"); i >= 0) values_[static_cast<size_t>(i)].b = false;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (int i = parameter(name, "SetInteger"); i >= 0) {
        // Both number fields are kept in step, because holds reads i for an Int parameter while a
        // speed parameter is read from f. SetFloat does the reverse and drops the fraction: 2.7
        // stores i = 2.
        values_[static_cast<size_t>(i)].i = value;
        values_[static_cast<size_t>(i)].f = static_cast<float>(value);
    }
}
int Animator::GetInteger(const std::string& name) const {
    int i = parameter(name, "GetInteger");
    return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (int i = parameter(name, "SetFloat"); i >= 0) {
        values_[static_cast<size_t>(i)].f = value;
        values_[static_cast<size_t>(i)].i = static_cast<int>(value);
    }
}
float Animator::GetFloat(const std::string& name) const {
    int i = parameter(name, "GetFloat");
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}
bool Animator::HasParameter(const std::string& name) const {
    return ready() && bound_->parameterIndex(name) >= 0;
}

bool Animator::HasState(int layer, const std::string& stateName) const {
    return ready() && bound_->stateIndex(layer, stateName) >= 0;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    std::string who =
        gameObject() ? "\"" + gameObject()->path() + "\" Animator" : std::string("Animator");
    if (!ready()) {
        report(who + " has no controller; Play(\"" + stateName + "\") is ignored");
        return;
    }
    // A negative layer searches from 0 upwards and stops at the first layer that has the state. A
    // layer past the end skips the loop and ends in the report below.
    int first = layer < 0 ? 0 : layer, last = layer < 0 ? layerCount() - 1 : layer;
    for (int li = first; li <= last && li < layerCount(); ++li) {
        int s = bound_->stateIndex(li, stateName);
        if (s < 0) continue;
        LayerRun& run = layers_[static_cast<size_t>(li)];
        if (std::isnan(normalizedTime)) {
            if (run.state != s) enter(static_cast<size_t>(li), s, 0);
        } else {
            enter(static_cast<size_t>(li), s, normalizedTime);
        }
        return;
    }
    report(who + ": the controller has no state \"" + stateName + "\"");
}

// normalizedTime counts passes and run.time seconds: 0.5 with a time base of 2 gives 1 second.
// Setting fresh makes the next stepLayer show exactly that time before any frame time is added.
// Only an existing binding needs a restart; otherwise bindingFor makes a new one when the state is
// stepped.
void Animator::enter(size_t layer, int state, float normalizedTime) {
    LayerRun& run = layers_[layer];
    const AnimatorStateDef& def = bound_->layers[layer].states[static_cast<size_t>(state)];
    run.state = state;
    run.time = static_cast<double>(normalizedTime) * def.timeBase();
    run.fresh = true;
    ++generation_;
    if (auto& b = run.bindings[static_cast<size_t>(state)]) b->restart();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!ready() || layer < 0 || layer >= layerCount()) {
        std::string who =
            gameObject() ? "\"" + gameObject()->path() + "\" Animator" : std::string("Animator");
        report(who + (bound_ ? ": there is no layer " + std::to_string(layer)
                             : std::string(" has no controller")));
        return info;
    }
    const LayerRun& run = layers_[static_cast<size_t>(layer)];
    const AnimatorStateDef& s =
        bound_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(run.state)];
    info.fullName = s.fullName;
    info.name = s.name;
    info.normalizedTime = static_cast<float>(run.time / s.timeBase());
    info.length = s.length();
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

std::string Animator::playingState() const {
    if (!ready() || layers_.empty()) return "";
    const LayerRun& run = layers_.front();
    return bound_->layers.front().states[static_cast<size_t>(run.state)].fullName;
}

void Animator::lateUpdate() {
    advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                           : Time::deltaTime());
}

void Animator::advance(float dt) {
    if (!ready()) return;
    for (size_t li = 0; li < layers_.size(); ++li) stepLayer(li, dt, true);
}

ClipBinding* Animator::bindingFor(LayerRun& run, int state, const AnimatorStateDef& def) {
    auto& b = run.bindings[static_cast<size_t>(state)];
    if (!b) b = std::make_unique<ClipBinding>(def.clip, gameObject());
    return b.get();
}

void Animator::stepLayer(size_t layer, float dt, bool mayTransition) {
    const AnimatorController* ctrl = bound_;
    LayerRun& run = layers_[layer];
    const AnimatorStateDef& st = ctrl->layers[layer].states[static_cast<size_t>(run.state)];
    // A state just entered adds no frame time on its first step, so from equals to and its
    // starting pose is seen. The flag is cleared at once, so the following step advances.
    const bool fresh = run.fresh;
    run.fresh = false;
    const double from = run.time;
    if (!fresh) {
        // The factors multiply: state speed 2, Animator speed 0.5 and a speed parameter of 3 give
        // 3, so a 0.1 s frame adds 0.3 s. A negative product runs time backwards.
        double mult = static_cast<double>(st.speed) * speed;
        if (st.speedParameter >= 0) mult *= values_[static_cast<size_t>(st.speedParameter)].f;
        run.time += dt * mult;
    }
    const double to = run.time;
    const WrapMode mode = !st.loop      ? WrapMode::ClampForever
                          : st.pingPong ? WrapMode::PingPong
                                        : WrapMode::Loop;
    // Taken before the handlers run. A handler may call Play or Rebind, after which run and st can
    // refer to data that is gone, so the check after fireEvents returns before either is used
    // again.
    const uint64_t gen = generation_;
    if (st.clip) {
        ClipBinding* b = bindingFor(run, run.state, st);
        b->apply(st.clip->wrapTime(to, mode));
        b->fireEvents(from, to, fresh, mode, [&] { return generation_ == gen; });
        if (generation_ != gen || bound_ != ctrl) return;  // an event switched the state
    }
    if (!mayTransition) return;
    const double base = st.timeBase();
    // The inner call passes dt 0 and forbids transitions, so it only poses the new state and fires
    // its events. A chain of states whose conditions all hold therefore moves one link per frame.
    if (takeTransition(layer, from / base, to / base)) stepLayer(layer, 0, false);
}

bool Animator::holds(const AnimatorCondition& c) const {
    const Value& v = values_[static_cast<size_t>(c.parameter)];
    const bool isInt =
        bound_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Int;
    // Ints are read from i because a float would round large values, while a double holds any int
    // exactly. Equals and NotEqual use no tolerance, for floats either.
    const double x = isInt ? static_cast<double>(v.i) : static_cast<double>(v.f);
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return v.b;
        case AnimatorConditionMode::IfNot:
            return !v.b;
        case AnimatorConditionMode::Greater:
            return x > c.threshold;
        case AnimatorConditionMode::Less:
            return x < c.threshold;
        case AnimatorConditionMode::Equals:
            return x == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return x != c.threshold;
    }
    return false;
}

bool Animator::exitReached(const AnimatorTransition& t, const AnimatorStateDef& s, double ntFrom,
                           double ntTo) const {
    const double e = t.exitTime;
    // Played time is not wrapped, so an exit time of 1 or more counts whole passes: 2 on a looping
    // state waits until the second pass ends.
    if (!s.loop || e >= 1) return ntTo >= e - kTimeEpsilon;
    // A looping state with an exit time under 1 may leave in any pass, once that pass has played
    // that far (or the frame wrapped past the point).
    const double frac = ntTo - std::floor(ntTo);
    // With e = 0.9, a frame from 0.85 to 1.05 leaves frac at 0.05, which is too small, but
    // floor(0.15) = 0 exceeds floor(-0.05) = -1, so the crossing still counts.
    return frac >= e - kTimeEpsilon || std::floor(ntTo - e) > std::floor(ntFrom - e);
}

bool Animator::takeTransition(size_t layer, double ntFrom, double ntTo) {
    const AnimatorLayer& l = bound_->layers[layer];
    const int current = layers_[layer].state;
    auto attempt = [&](int index) {
        const AnimatorTransition& t = l.transitions[static_cast<size_t>(index)];
        if (t.from == AnimatorTransition::kAnyState && t.to == current && !t.canTransitionToSelf)
            return false;
        if (t.hasExitTime && !exitReached(t, l.states[static_cast<size_t>(current)], ntFrom, ntTo))
            return false;
        for (auto& c : t.conditions)
            if (!holds(c)) return false;
        // Triggers are cleared only once all conditions hold, so a transition that fails halfway
        // uses none up. The values are shared by all layers, so a trigger used by layer 0 is
        // already clear when layer 1 tests it in the same frame.
        for (auto& c : t.conditions)
            if (bound_->parameters[static_cast<size_t>(c.parameter)].type ==
                AnimatorParameterType::Trigger)
                values_[static_cast<size_t>(c.parameter)].b = false;
        enter(layer, t.to, t.offset);
        return true;
    };
    for (int i : l.anyStateTransitions)
        if (attempt(i)) return true;
    for (int i : l.stateTransitions[static_cast<size_t>(current)])
        if (attempt(i)) return true;
    return false;
}

}  // namespace cubby
