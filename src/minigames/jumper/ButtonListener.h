// A touchable scene object that reports its own name to a GUIControl when it is tapped.
#pragma once

#include "platform/scene.h"

namespace cubby {

class GUIControl;

class ButtonListener : public Component {
  public:
    Ref<GUIControl> SGUI;

    void onPointerUpAsButton() override;
};

}  // namespace cubby
