// The playground bird: pressed, it flies off (trigger "Fly" on its state machine) with a tweet;
// its flight clip lets go of the egg it carries (ReleaseEgg: the egg falls with a push to the
// left, free of the bird) and later takes it back (Reset: the egg hangs under its feet again).
#pragma once

#include "platform/scene.h"

namespace cubby {

class PlaygroundBird : public Component {
  public:
    /// Where the egg hangs under the bird, in the bird's own units.
    static constexpr Vec3 kEggHold{0.11f, -0.74f, 0.2f};

    /// The first child, found before the first frame.
    Ref<GameObject> egg;

    void start() override;
    void onPointerDown() override;

    void ReleaseEgg();
    void Reset();
};

}  // namespace cubby
