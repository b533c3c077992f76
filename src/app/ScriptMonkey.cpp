/*
 * Plays a game with random pointer and key input for a set number of frames and reports what came
 * of it. The play loop picks one gesture at a time, feeds its events to Input and passes the
 * frames between them to one stepping method. That method alone runs the game, spends the frame
 * budget and samples scene and coins after each frame. A quit request empties the budget, which
 * ends the gesture and the loop together. Random choices come from one seeded generator, so adding
 * or reordering a draw changes the run a seed gives.
 */
#include "app/ScriptMonkey.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "catalogue/Wallet.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"

namespace cubby {

std::string MonkeyReport::summary(double seconds, uint64_t seed) const {
    std::string s = "monkey " + formatNumber(seconds) + " s seed " + std::to_string(seed) + ": " +
                    std::to_string(frames) + " frames, " + std::to_string(taps) + " taps, " +
                    std::to_string(drags) + " drags, " + std::to_string(holds) + " holds, " +
                    std::to_string(backs) + " backs; scenes";
    for (const auto& n : scenes) s += " " + n;
    s += sawCoins ? "; lowest MyCoins " + std::to_string(lowestCoins) : "; no MyCoins";
    s += "; rss " + std::to_string(rssStartKb) + " kB -> " + std::to_string(rssEndKb) + " kB";
    if (quit) s += "; the game quit";
    return s;
}

ScriptMonkey::ScriptMonkey(uint64_t seed, Vec2 screen, std::function<void(int)> stepFrames)
    : rng_(seed), screen_(screen), stepFrames_(std::move(stepFrames)) {}

long ScriptMonkey::residentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    // The second statm field counts pages, so with 4096-byte pages 2500 of them give 2500 * 4 =
    // 10000 kB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

Vec2 ScriptMonkey::randomPoint() {
    std::uniform_real_distribution<float> x(0.0f, screen_.x), y(0.0f, screen_.y);
    return {x(rng_), y(rng_)};
}

int ScriptMonkey::randomFrames(double minSeconds, double maxSeconds) {
    std::uniform_real_distribution<double> d(minSeconds, maxSeconds);
    // Durations are game time at 60 frames a second: 0.1 to 1.0 s gives 6 to 60 frames. At least
    // one frame keeps the play loop moving.
    return std::max(1, static_cast<int>(std::lround(d(rng_) * 60.0)));
}

void ScriptMonkey::step(int n) {
    for (int i = 0; i < n && left_ > 0; ++i) {
        // Checked before each frame, so no further frame runs once the game has asked to quit.
        if (Application::quitRequested()) {
            report_.quit = true;
            left_ = 0;
            return;
        }
        stepFrames_(1);
        --left_;
        ++report_.frames;
        report_.scenes.insert(SceneManager::get().activeSceneName());
        if (Wallet::exists()) {
            int coins = Wallet::balance();
            // The first balance is taken whatever it is; compared with the initial 0, a balance of
            // 100 would never register.
            if (!report_.sawCoins || coins < report_.lowestCoins) report_.lowestCoins = coins;
            report_.sawCoins = true;
            if (coins < 0 && report_.negativeAtFrame < 0) report_.negativeAtFrame = report_.frames;
        }
    }
}

MonkeyReport ScriptMonkey::play(int frames) {
    // The report starts afresh but the generator does not, so a second call continues the random
    // sequence.
    report_ = MonkeyReport{};
    report_.rssStartKb = residentKb();
    left_ = frames;
    std::uniform_int_distribution<int> pick(0, 99);
    while (left_ > 0) {
        int roll = pick(rng_);
        // Of 100 equally likely rolls, 55 tap, 20 drag, 10 hold, 5 press back and 10 only wait.
        if (roll < 55) {  // a tap: down, a frame or three, up
            Vec2 p = randomPoint();
            Input::pointerDown(p);
            step(randomFrames(1.0 / 60.0, 3.0 / 60.0));
            Input::pointerUp(p);
            // The game gets a frame with the pointer up before the next gesture can press again.
            step(1);
            ++report_.taps;
        } else if (roll < 75) {  // a drag between two points
            Vec2 from = randomPoint(), to = randomPoint();
            int n = randomFrames(0.1, 1.0);
            Input::pointerDown(from);
            step(1);
            for (int i = 1; i <= n && left_ > 0; ++i) {
                // The last step has i equal to n, so an uncut drag reaches its end point before
                // the release.
                Input::pointerMove(from +
                                   (to - from) * (static_cast<float>(i) / static_cast<float>(n)));
                step(1);
            }
            Input::pointerUp(to);
            step(1);
            ++report_.drags;
        } else if (roll < 85) {  // a hold
            Vec2 p = randomPoint();
            Input::pointerDown(p);
            step(randomFrames(0.3, 2.0));
            Input::pointerUp(p);
            step(1);
            ++report_.holds;
        } else if (roll < 90) {  // the back key
            Input::keyDown(Key::Escape);
            step(1);
            Input::keyUp(Key::Escape);
            step(1);
            ++report_.backs;
        } else {  // looking at the screen for a moment
            step(randomFrames(0.1, 1.0));
        }
    }
    // Whatever was cut short by the end of the run lets go.
    Input::pointerUp(Input::mousePosition());
    Input::keyUp(Key::Escape);
    report_.rssEndKb = residentKb();
    return report_;
}

}  // namespace cubby
