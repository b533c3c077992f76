// The game's view of value tweening: scale, move, turn or shake an object, or fade the alpha of
// a component's colour, over a time, with a delay, an easing curve, game or real time, and a
// completion (a function or an operation by name). Tweens end quietly with their object.
//
//   Tween::scaleTo(panelPermissions, {1, 1, 1}, 0.5f);
//   Tween::shakeScale(button, {0.1f, 0.1f, 0}, 0.5f);
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
