// The game's view of animation: keyframe clips (content/anims/*.clip.json: tracks that move,
// turn, scale, show or hide the parts of an object and set any registered field, with a wrap
// mode and event markers that call a component's operation by name), the named-clip player
// (Animation: play a state by name, per-state speed, is-playing by name or any), and the state
// machine (Animator with a content/anims/*.controller.json: bool, trigger, int and float
// parameters, states, transitions, the current state's full name such as "Base Layer.disappear").
//
// Both sample in lateUpdate on game time, so a Play or a parameter set in update, in a
// scheduled call or in a routine shows in the same frame.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
