// Dresses the pet of a room in the stored look ("TextureMaterial": absent or 0 the honey look,
// 1 the White Tiger) before its first frame; any other value leaves the rig as it is.
#pragma once

#include <memory>

#include "care/CubbyLook.h"

namespace cubby {

class CharacterMaterialSet : public Component {
  public:
    std::shared_ptr<Sprite> yellowBody, whiteBody, yellowHead, whiteHead, yellowHair, whiteHair,
        yellowTail, whiteTail;

    void start() override;
};

}  // namespace cubby
