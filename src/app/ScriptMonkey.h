// The monkey: random presses, drags, holds and back keys all over the screen, for a stretch of
// game time, in whatever scene the game reaches. A seed makes a run repeatable. It watches the
// coin balance after every frame (it must never go below 0) and counts what it did.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "engine/base/Math.h"

namespace cubby {

struct MonkeyReport {
    int frames = 0;
    int taps = 0;
    int drags = 0;
    int holds = 0;
    int backs = 0;
    std::set<std::string> scenes;
    /// The lowest coin balance seen after a frame (only while there is one).
    bool sawCoins = false;
    int lowestCoins = 0;
    /// The first frame on which the coin balance was below 0 (-1: never).
    int negativeAtFrame = -1;
    /// The game asked to quit; the monkey stopped there.
    bool quit = false;
    /// Resident memory of the process before and after, in kB (0 where it cannot be read).
    long rssStartKb = 0;
    long rssEndKb = 0;

    /// One line: "monkey 60 s seed 7: 900 frames, 120 taps, ... scenes A B, MyCoins >= 100, ..."
    std::string summary(double seconds, uint64_t seed) const;
};

class ScriptMonkey {
  public:
    /// `stepFrames(n)` runs n frames of the game; `screen` is the logical screen size.
    ScriptMonkey(uint64_t seed, Vec2 screen, std::function<void(int)> stepFrames);
    /// Plays for `frames` frames (fewer when the game quits) and reports.
    MonkeyReport play(int frames);

    /// The process's resident memory in kB, read from /proc (0 where there is none).
    static long residentKb();

  private:
    void step(int n);
    Vec2 randomPoint();
    int randomFrames(double minSeconds, double maxSeconds);

    std::mt19937_64 rng_;
    Vec2 screen_;
    std::function<void(int)> stepFrames_;
    MonkeyReport report_;
    int left_ = 0;
};

}  // namespace cubby
