// The pet's main clips by role, kept on the rig for the content's sake (an editor or a script
// can see which clip plays which reaction). The game itself takes its clips from the touch
// component and plays states by name, so nothing reads these.
#pragma once

#include <memory>

#include "platform/animation.h"
#include "platform/scene.h"

namespace cubby {

class MyAnimations : public Component {
  public:
    std::shared_ptr<AnimationClip> idleAnim, tickleAnim, hitStartAnim, slapAnimLeft, slapAnimRight,
        hitCompleteAnim, fartAnim;
};

}  // namespace cubby
