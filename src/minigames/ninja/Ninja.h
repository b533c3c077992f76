// One character of the ninja garden: it rises from its hole when told to, can be hit for one
// second by a tap or by a finger held over it, and sinks back. In the normal mode a character
// that sank unhit is a miss. In the title scene characters rise only for show.
#pragma once

#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace cubby {

class Ninja : public Component {
  public:
    Ref<Animator> animator;
    /// Up and hittable.
    bool canSmash = false;
    /// Hit during this rise (the normal mode's miss count reads it).
    bool isSmashed = false;

    /// Rises: hittable for 1 s.
    void pop();

    void awake() override;
    void start() override;
    void update() override;
    void onPointerDown() override;

    /// One of the bunny hostages ("n10" to "n16")?
    bool isHostage() const;

  private:
    Routine endOfRise();
    void hit();
    void setHittable(bool on);
};

}  // namespace cubby
