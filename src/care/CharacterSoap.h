// The pet's list of soap patches, on the "Character" template in every room. The bathroom's
// patches (MySoap) sign up here before the first frame; the shower reads the list to rinse them.
// Outside the bathroom the list stays empty.
#pragma once

#include <vector>

#include "platform/render.h"
#include "platform/scene.h"

namespace cubby {

class CharacterSoap : public Component {
  public:
    /// The pet's soap list of the room opened last.
    static inline Ref<CharacterSoap> _instance;

    /// The soap patches (and the sprites drawn on them), in the order they signed up.
    std::vector<Ref<SpriteRenderer>> mySoap;

    void awake() override;
    void onDestroy() override;

    /// Any patch of the list is shown.
    bool anyShown() const;
    /// A patch counts as shown while its renderer is on and its object is in the scene.
    static bool shown(const SpriteRenderer* s);
};

}  // namespace cubby
