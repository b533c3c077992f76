// The game's view of input: touches (the primary pointer is touch 0), mouse buttons, the
// accelerometer (Input::acceleration().x, -1 .. 1), the pointer callbacks on a component's own
// collider (Component::onPointerDown and friends) and the device back key, which game code
// never reads itself: a pop-up joins BackKey as a layer while it is open, a screen sets its way
// back with BackKey::Screen (engine/input/BackKey.h).
#pragma once

#include "engine/input/BackKey.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
