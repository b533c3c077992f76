// A state machine for the Animator, loaded from content/anims/NAME.controller.json:
//
//   { "parameters": [ { "name": "isAnimating", "type": "bool" },
//                     { "name": "Animate", "type": "trigger" },
//                     { "name": "hits", "type": "int", "default": 0 },
//                     { "name": "runSpeed", "type": "float", "default": 1 } ],
//     "layers": [ { "name": "Base Layer", "defaultState": "Idle",
//       "states": [ { "name": "Idle", "clip": "anims/props/duck/Idle.clip.json", "loop": true },
//                   { "name": "Jump", "clip": "anims/props/duck/Jump.clip.json", "speed": 1.5 },
//                   { "name": "Hidden" } ],
//       "transitions": [
//         { "from": "Idle", "to": "Jump", "conditions": ["Animate"] },
//         { "from": "Jump", "to": "Idle", "exitTime": 1 },
//         { "from": "Any State", "to": "Hidden", "conditions": ["!isAnimating", "hits > 2"] }
//       ] } ] }
//
// A file with one layer may leave out "layers" and give "states", "transitions" and
// "defaultState" at the top; the layer is then "Base Layer". A state's "clip" is a clip path or a
// clip written inline ({ "length": ..., "tracks": [...] }). "loop" defaults to the clip's wrap
// mode (Loop or PingPong loop; anything else holds the last pose); a state without a clip counts
// as one second long. "speedParameter" names a float parameter that multiplies the state's speed.
//
// Conditions: "Name" (bool or trigger is set), "!Name" (not set), "Name > 3", "Name < 3",
// "Name == 3", "Name != 3" (numbers), or { "param": "Name", "mode": "Greater", "threshold": 3 }
// with the modes If, IfNot, Greater, Less, Equals, NotEqual. A transition fires when all its
// conditions hold and, with an "exitTime" (normalized: 1 = the end of the clip), once the state
// has played that far ("hasExitTime": true without a time means 1). A transition needs at least
// one condition or an exit time. "duration" and "offset" (normalized start time in the target)
// may be given; the switch itself is immediate (no pose blending). From "Any State" a transition
// does not re-enter the state it leads to unless "canTransitionToSelf" is true.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace cubby {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index, or kAnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the source state
    float duration = 0;  // seconds; kept for the record, the switch is immediate
    float offset = 0;    // normalized start time in the target state
    bool canTransitionToSelf = false;
};

struct AnimatorStateDef {
    std::string name;                     // "disappear"
    std::string fullName;                 // "Base Layer.disappear"
    std::shared_ptr<AnimationClip> clip;  // none: an empty state
    float speed = 1;
    bool loop = false;
    bool pingPong = false;
    int speedParameter = -1;  // a float parameter that multiplies the speed, or -1

    /// Seconds of one pass (the clip's length; 0 for an empty state).
    float length() const { return clip ? clip->length : 0; }
    /// What one unit of normalized time is worth in seconds (an empty state counts 1 s).
    double timeBase() const { return clip && clip->length > 0 ? clip->length : 1.0; }
};

struct AnimatorLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<int> anyStateTransitions;            // indices into transitions, in file order
    std::vector<std::vector<int>> stateTransitions;  // per state, indices into transitions
};

class AnimatorController {
  public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;  // never empty

    /// Reads a controller; nullptr and a message naming `file` and the part when it is bad.
    static std::shared_ptr<AnimatorController> fromJson(const nlohmann::json& j,
                                                        const std::string& file,
                                                        std::string& error);
    static std::shared_ptr<AnimatorController> load(const std::string& contentPath,
                                                    std::string& error);

    int parameterIndex(std::string_view name) const;
    /// A state by short name ("disappear") or full name ("Base Layer.disappear"); -1 if none.
    int stateIndex(int layer, std::string_view name) const;
};

}  // namespace cubby
