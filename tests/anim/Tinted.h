// A fixture component with a registered colour, like a sprite renderer or an interface image,
// for the fade tweens and colour tracks.
#pragma once

#include "platform/scene.h"

namespace cubby::test {

class Tinted : public Component {
  public:
    Color color = Color::white();
};

}  // namespace cubby::test
