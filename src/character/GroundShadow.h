// Cubby's shadow while his whole body flies (the trampoline's jump series): it stays on the
// ground he left, and shrinks as he rises, as the clips make it do for the hops they animate.
// While his body rests it leaves the shadow to the clips.
#pragma once

#include "platform/physics.h"
#include "platform/scene.h"

namespace cubby {

class GroundShadow : public Component {
  public:
    /// Scale lost per unit of height, and the smallest scale.
    float shrinkPerUnit = 0.3f;
    float smallest = 0.45f;

    void start() override;
    void lateUpdate() override;

  private:
    Rigidbody* body() const;
    KeptSearch<Rigidbody> body_;
    /// The pet's height when his body last rested, and whether it did since the start.
    float groundY_ = 0;
    bool grounded_ = false;
    /// Where the clips hold the shadow at rest.
    Vec3 restLocal_, restScale_;
};

}  // namespace cubby
