// The animation state machine on an object: a controller asset (states with clips, parameters,
// transitions; see AnimatorController.h) and this component's running copy of its parameters
// and current states.
//
//   { "type": "Animator", "controller": "anims/props/duck.controller.json" }
//
//   animator->SetTrigger("Animate");
//   animator->SetBool("isAnimating", true);
//   if (animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.disappear")) ...
//
// Each frame, in lateUpdate (after update, scheduled calls and routines, so parameters set by
// any of them act in the same frame), every layer advances its state by the frame time times the
// state's and the Animator's speed, shows the pose, calls the event markers passed, and then
// takes at most one transition: those from Any State first, then the state's own, in file
// order. A trigger stays set until a transition that tests it fires (or ResetTrigger). The new
// state shows its first pose in the same frame. A disabled Animator (or an inactive object)
// stands still and keeps its state and parameters. Layers are applied in order, a later layer
// overriding what an earlier one wrote; there are no layer weights.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBinding.h"
#include "engine/scene/Component.h"
#include "engine/scene/Inspect.h"

namespace cubby {

/// What a layer is playing, as GetCurrentAnimatorStateInfo reports it.
struct AnimatorStateInfo {
    std::string fullName;      // "Base Layer.disappear" ("" when nothing plays)
    std::string name;          // "disappear"
    float normalizedTime = 0;  // 1 = one pass of the clip; grows past 1
    float length = 0;          // seconds of one pass
    float speed = 1;
    bool loop = false;

    /// True for the full name ("Base Layer.disappear") or the short one ("disappear").
    bool IsName(std::string_view n) const { return !n.empty() && (n == fullName || n == name); }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };
std::vector<std::pair<const char*, AnimatorUpdateMode>> cubbyEnumNames(AnimatorUpdateMode);

class Animator : public Component, public AnimationStateSource {
  public:
    std::shared_ptr<AnimatorController> controller;
    /// Multiplies every state's speed.
    float speed = 1;
    /// UnscaledTime keeps playing at time scale 0 (menus shown over a paused game).
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Parameters. A name the controller does not declare is reported once and ignored.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    /// Switches to a state ("Idle" or "Base Layer.Idle"); layer -1 searches every layer. Without
    /// a time, the state goes on if it is already the current one, else starts from 0.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = NAN);
    /// Play by name only: the operation "Play" that content, events and the runner call.
    void PlayState(const std::string& stateName) { Play(stateName); }
    bool HasState(int layer, const std::string& stateName) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    int layerCount() const { return controller ? static_cast<int>(controller->layers.size()) : 0; }
    /// Back to every layer's default state and every parameter's default.
    void Rebind();

    // The runner's view: the base layer's current full name, e.g. "Base Layer.Idle".
    std::string playingState() const override;

    void awake() override;
    void lateUpdate() override;
    /// Advances by `dt` seconds (lateUpdate does this each frame).
    void advance(float dt);

  private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerRun {
        int state = -1;
        double time = 0;  // seconds played in the state (speed applied, not wrapped)
        bool fresh = true;
        std::vector<std::unique_ptr<ClipBinding>> bindings;  // per state, made on first use
    };
    bool ready() const;
    int parameter(const std::string& name, const char* action) const;
    void stepLayer(size_t layer, float dt, bool mayTransition);
    bool takeTransition(size_t layer, double ntFrom, double ntTo);
    bool exitReached(const AnimatorTransition& t, const AnimatorStateDef& s, double ntFrom,
                     double ntTo) const;
    bool holds(const AnimatorCondition& c) const;
    void enter(size_t layer, int state, float normalizedTime);
    ClipBinding* bindingFor(LayerRun& run, int state, const AnimatorStateDef& def);
    void report(const std::string& message) const;

    const AnimatorController* bound_ = nullptr;  // the controller the values and layers are for
    std::shared_ptr<AnimatorController> keep_;
    std::vector<Value> values_;
    std::vector<LayerRun> layers_;
    mutable std::vector<std::string> reported_;
    uint64_t generation_ = 0;  // bumps on every state switch
};

}  // namespace cubby
