// The hostage mode of the ninja garden: the bunnies ("n10" to "n16") are hostages; hitting one
// counts a hostage instead of a point, and the fifth ends the game. Misses do not count.
#pragma once

#include "minigames/ninja/NinjaMode.h"

namespace cubby {

class HostageScene : public NinjaMode {
  public:
    static inline NinjaModeParts parts_;
    static inline int hostagesNum = 0;

    static void updateScore(bool positive);
    static void showBlam(Vec2 pos);

  protected:
    NinjaModeParts& parts() const override { return parts_; }
    int modeNumber() const override { return 2; }
    const char* counterName() const override { return "TextHostages"; }
    void resetCounters() override { hostagesNum = 0; }
};

}  // namespace cubby
