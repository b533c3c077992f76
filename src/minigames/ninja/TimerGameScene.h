// The timer mode of the ninja garden: as many hits as possible in 60 seconds of play (paused
// time does not count); misses do not count.
#pragma once

#include "minigames/ninja/NinjaMode.h"

namespace cubby {

class TimerGameScene : public NinjaMode {
  public:
    static inline NinjaModeParts parts_;

    Ref<GameObject> textTime;
    /// Seconds left.
    int timeNum = 60;

    static void updateScore();
    static void showBlam(Vec2 pos);
    Routine countDownTimer();

  protected:
    NinjaModeParts& parts() const override { return parts_; }
    int modeNumber() const override { return 4; }
    const char* counterName() const override { return "TextTime"; }
    void resetCounters() override { timeNum = 60; }
    void afterSetUp() override;
};

}  // namespace cubby
