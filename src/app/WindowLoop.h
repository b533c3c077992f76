// Runs the game in a real window with sound and the microphone.
#pragma once

#include "app/AppOptions.h"

namespace cubby {

/// Opens the window and runs until the player quits; returns the process exit code.
int runWindow(const AppOptions& options);

}  // namespace cubby
