// One soap patch on the pet: the collider the sponge touches to reveal it. Added at run time to
// every patch by MySoap. A hidden patch has its collider on (it can be soaped); a shown one has
// it off (only the shower takes it away).
#pragma once

#include "platform/physics.h"
#include "platform/scene.h"

namespace cubby {

class Paste : public Component {
  public:
    /// The patch's box collider (none on the sprites drawn on top of a patch).
    Ref<BoxCollider2D> myCollider;
};

}  // namespace cubby
