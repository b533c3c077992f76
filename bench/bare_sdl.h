// The bare SDL loop window_bench compares the game's window with (bare_sdl.cpp).
#pragma once

#include <string>

namespace bench {

struct BareResult {
    bool ok = false;
    std::string error, driver;
    double workPerFrame = 0;  // seconds from the frame's start to after its present
    double wallPerFrame = 0;  // seconds a frame took, sleep included (1/60 when paced)
    double cpuShare = 0;      // process CPU seconds per wall second (1 = one core)
};

/// Runs `frames` frames at 60 fps drawing `quads` textured squares of `side` logical pixels
/// showing the SVG picture.
BareResult runBareSdl(int quads, float side, int frames, const std::string& svgFile);

}  // namespace bench
