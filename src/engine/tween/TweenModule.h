// Moves the running tweens once a frame, at the start of the frame (after input, before the
// components' updates), so that an update sees this frame's tweened values.
#pragma once

#include "engine/core/Engine.h"

namespace cubby {

class TweenModule : public EngineModule {
  public:
    static TweenModule& get();
    void frameStart() override;

  private:
    TweenModule() = default;
};

}  // namespace cubby
