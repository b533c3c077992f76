// The game's one loop, the same in the window and headless: it boots the session, wires the
// driver into the app (sound, microphone, outside addresses, orientation), and runs frames
// either from a script (fixed 1/60 s steps) or, in the window with no script, until the player
// quits (paced to the target frame rate).
#pragma once

#include "app/AppOptions.h"

namespace cubby {

class Driver;

/// Runs the game as the options say (window or headless); returns the process's exit code.
int runGame(const AppOptions& options);

/// One frame through the driver: events, captured sound, the engine's step (unless the app is
/// paused), the frame's sound and its picture.
void runFrame(Driver& driver, float seconds);

}  // namespace cubby
