// The game's view of time: game time and frame time (scaled), real time, the time scale, the
// frame count and target frame rate; timed routines (C++20 coroutines) and calls scheduled by
// operation name (Component::invoke / cancelInvoke / isInvoking).
//
// At time scale 0 game-time waits and scheduled calls stand still; realSeconds() waits go on.
#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
