// A trigger area that takes away whatever enters it: any object whose flat trigger collider
// comes into this object's own is destroyed (at the end of the frame).
#pragma once

#include "platform/physics.h"
#include "platform/scene.h"

namespace cubby {

class PasteRemoval : public Component {
  public:
    void onTriggerEnter2D(Collider2D* other) override;
};

}  // namespace cubby
