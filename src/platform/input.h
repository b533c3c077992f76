// The game's view of input: touches (the primary pointer is touch 0), mouse buttons, the device
// back key (Key::Escape), the accelerometer (Input::acceleration().x, -1 .. 1) and the
// pointer callbacks on a component's own collider (Component::onPointerDown and friends).
#pragma once

#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
