// A cross-fade of one alpha value towards a target over a duration, in game time (stands still
// at time scale 0) or in real time (goes on when the game is paused). Renderers and overlays
// keep one and step it once a frame; a zero duration reaches the target at the next step.
#pragma once

namespace cubby {

class AlphaFade {
  public:
    /// Starts fading from `from` to `to` over `duration` seconds.
    void start(float from, float to, float duration, bool ignoreTimeScale);
    /// Advances by this frame's time and returns the alpha now; call only while active().
    float step();
    bool active() const { return active_; }
    void cancel() { active_ = false; }
    float target() const { return to_; }

  private:
    float from_ = 1, to_ = 1, duration_ = 0, elapsed_ = 0;
    bool ignoreTimeScale_ = false;
    bool active_ = false;
};

}  // namespace cubby
