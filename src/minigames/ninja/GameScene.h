// The normal mode of the ninja garden: a point for every hit, and the game ends at the 100th
// character that sank unhit.
#pragma once

#include "minigames/ninja/NinjaMode.h"

namespace cubby {

class GameScene : public NinjaMode {
  public:
    static inline NinjaModeParts parts_;
    static inline int missesNum = 0;

    static void updateScore();
    static void updateMisses();
    static void showBlam(Vec2 pos);

  protected:
    NinjaModeParts& parts() const override { return parts_; }
    int modeNumber() const override { return 1; }
    const char* counterName() const override { return "TextMisses"; }
    void resetCounters() override { missesNum = 0; }
};

}  // namespace cubby
