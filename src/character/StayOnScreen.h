// Keeps a picture that stands beside Cubby (the listening ear) on the screen: it shows on the
// side of him where the template puts it, and moves to the mirror place on his other side while
// that one would pass the edge of the view (on the toilet, at the bathroom's right edge).
#pragma once

#include "platform/scene.h"

namespace cubby {

class StayOnScreen : public Component {
  public:
    void start() override;
    void lateUpdate() override;

  private:
    /// The template's local x: the side it prefers.
    float preferredX_ = 0;
};

}  // namespace cubby
