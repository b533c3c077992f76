// The game's view of the screen and the app: logical screen size (540 x 960 portrait),
// orientation, never-sleep, quitting, pausing and opening outside addresses (http, https and
// mailto only).
#pragma once

#include "engine/core/Application.h"
