// The game's view of the screen and the app: logical screen size (540 x 960 portrait),
// orientation, never-sleep, quitting, pausing and opening outside addresses (http, https and
// mailto only). Game code opens addresses through GrownUpGate::openURL, which asks a grown-up
// first (unless --grown-up-gate off); Application::openURL is the plain opener behind it.
#pragma once

#include "engine/core/Application.h"
#include "engine/services/GrownUpGate.h"
