// The small life on top of whatever Cubby's clip shows, on his rig after its clip player (so it
// sees the pose of the frame and has the last word on it):
// - blinks at uneven moments (every 3 to 7 s, now and then twice), whenever his eyes are open in
//   the clip (never while asleep: the sleep clip shuts them);
// - while the alphabet TV plays and he stands idle, he turns his head and eyes towards the TV and
//   watches it, and turns back when it ends.
// It writes only on frames where it shows something: the clip sets the whole pose every frame,
// so whatever it changed is the clip's again on the next.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene.h"

namespace cubby {

class CubbyLife : public Component {
  public:
    /// Seconds between blinks, drawn between these.
    float blinkEveryMin = 3.0f, blinkEveryMax = 7.0f;
    /// How long a blink keeps the eyes shut.
    float blinkSeconds = 0.12f;
    /// How far he turns to watch the TV: degrees of head tilt, and his eyes' shift (world units).
    float watchTilt = 9.0f, watchGlance = 0.1f;

    void start() override;
    void lateUpdate() override;

    /// The eyes are shut by a blink of its own this frame.
    bool blinking() const { return blinkLeft_ > 0; }
    /// How far he is turned to the TV, 0 (not at all) to 1.
    float watching() const { return watch_; }

  private:
    void blink(float dt);
    void watchTv(float dt);
    bool eyesOpenInClip() const;
    float nextGap();

    Ref<GameObject> eyeL_, eyeR_, eyeLClosed_, eyeRClosed_, head_, eyes_, tv_;
    float untilBlink_ = 3;
    float blinkLeft_ = 0;
    bool twice_ = false;
    float watch_ = 0;
    uint32_t rng_ = 0x2545F491u;
};

}  // namespace cubby
