// The stars that spin over the pet after a wash: 200 degrees a second about the view axis. In the
// bedroom the object only flashes (it goes 0.5 s after it is shown).
#pragma once

#include "platform/scene.h"

namespace cubby {

class WashStars : public Component {
  public:
    /// Degrees a second.
    static constexpr float kSpin = 200;

    void onEnable() override;
    void update() override;
    void DisableIt();
};

}  // namespace cubby
