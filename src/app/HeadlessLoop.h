// Runs the game with no window and no sound device, on a fixed 60 fps clock.
#pragma once

#include "app/AppOptions.h"

namespace cubby {

/// Runs a script (options.script) headless; returns the process exit code.
int runHeadless(const AppOptions& options);

}  // namespace cubby
