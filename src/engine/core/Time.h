// Game time. One frame advances real time by the clock's step; game time advances by that step
// times the time scale, capped at maximumDeltaTime so that a stall never explodes the physics.
// At time scale 0 the frame time is 0 and game-time waits stand still; real time goes on.
// A hold (a full-screen advert over the game, as a phone's advert screen pauses the app) stops
// game time whatever the time scale: no physics step, no game-time or frame wait ends, and the
// time scale the game sets meanwhile applies once the hold ends.
#pragma once

namespace cubby {

class Time {
  public:
    /// Game seconds since start-up (scaled).
    static double time() { return time_; }
    /// Game seconds this frame took (scaled, capped).
    static float deltaTime() { return deltaTime_; }
    static double unscaledTime() { return unscaledTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    /// Real seconds since start-up (on the headless clock, the clock's own seconds).
    static double realtimeSinceStartup() { return unscaledTime_; }
    static long frameCount() { return frameCount_; }
    /// Frames the game has played: frames under a hold do not count (frame waits use these).
    static long gameFrameCount() { return gameFrameCount_; }
    /// Game seconds since the active scene was loaded.
    static double timeSinceLevelLoad() { return time_ - levelLoadTime_; }

    static float timeScale() { return timeScale_; }
    static void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    /// Holds game time still from the next frame on (see the top of this file).
    static void setHeld(bool held) { held_ = held; }
    static bool held() { return held_; }

    /// The physics step (seconds of game time).
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void setFixedDeltaTime(float s) { fixedDeltaTime_ = s; }
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static void setMaximumDeltaTime(float s) { maximumDeltaTime_ = s; }

    /// The frame rate the window loop paces itself to (60 unless a component asks otherwise).
    static int targetFrameRate() { return targetFrameRate_; }
    static void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    /// Advances the clocks by one frame of `realStep` seconds. Called by the engine only.
    static void advance(float realStep);
    /// Set to the fixed step while fixed updates run, so deltaTime reads as in a physics step.
    static void setInFixedStep(bool inFixed);
    static void markLevelLoad() { levelLoadTime_ = time_; }
    /// Back to the start (tests).
    static void reset();

  private:
    static inline double time_ = 0, unscaledTime_ = 0, levelLoadTime_ = 0;
    static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0, frameDelta_ = 0;
    static inline float timeScale_ = 1, fixedDeltaTime_ = 0.02f, maximumDeltaTime_ = 1.0f / 3;
    static inline long frameCount_ = 0, gameFrameCount_ = 0;
    static inline bool held_ = false;
    static inline int targetFrameRate_ = 60;
};

}  // namespace cubby
