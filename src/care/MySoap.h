// The soap patches drawn on the pet, on an object of the pet's rig. In the bathroom, before the
// first frame, every sprite under it signs up in the pet's soap list (CharacterSoap), gets a
// Paste with its box collider, and is hidden until the sponge reveals it. In every other room the
// object goes away at once: there is no soap outside the bathroom.
#pragma once

#include <vector>

#include "platform/render.h"
#include "platform/scene.h"

namespace cubby {

class MySoap : public Component {
  public:
    /// Every sprite under this object (its own included), in tree order.
    std::vector<Ref<SpriteRenderer>> mySoap;

    void start() override;
};

}  // namespace cubby
