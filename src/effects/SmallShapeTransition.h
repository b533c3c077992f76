// A grid of small squares over the screen that grow or shrink together, then go away.
#pragma once

#include <memory>
#include <vector>

#include "effects/TimedTransition.h"
#include "platform/render.h"

namespace cubby {

class SmallShapeTransition : public TimedTransition {
  public:
    std::shared_ptr<Sprite> fadeTexture;
    float initalScale = 5;
    int columns = 12;
    int rows = 12;
    float offset = 2;
    std::vector<Ref<GameObject>> cubeList;
    float xPos = 0, yPos = 0;
    Vec3 ScreenSize;
    /// Drawing order of the squares.
    int sortingOrder = 100;

    void start() override;
    void update() override;

  private:
    float value_ = 0;
};

}  // namespace cubby
