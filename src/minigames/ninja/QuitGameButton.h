// The ninja title's quit button: back to the mini-games hub, by a tap or by the back key.
#pragma once

#include "platform/input.h"
#include "platform/scene.h"

namespace cubby {

class QuitGameButton : public Component {
  public:
    bool clickable = false;

    void awake() override;
    void update() override;
    void onPointerUpAsButton() override;

  private:
    static void leave();
    BackKey::Screen backRule_;
};

}  // namespace cubby
