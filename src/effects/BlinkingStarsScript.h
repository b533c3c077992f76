// A star that blinks with one of the first four clips of its clip player, at its own pace.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"

namespace cubby {

class BlinkingStarsScript : public Component {
  public:
    std::vector<std::string> animations;

    void start() override;
    /// Collects the clip names and starts one of the first four at a random speed.
    void PrintAnimations();
};

}  // namespace cubby
