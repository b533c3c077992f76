#include "character/GroundShadow.h"

#include <algorithm>

namespace cubby {

CUBBY_COMPONENT(GroundShadow) {
    b.field("shrinkPerUnit", &GroundShadow::shrinkPerUnit);
    b.field("smallest", &GroundShadow::smallest);
}

Rigidbody* GroundShadow::body() const {
    // The body is on the pet, an object or two above the shadow.
    return body_.get(gameObject(), [this]() -> Rigidbody* {
        for (GameObject* g = gameObject()->parent(); g; g = g->parent())
            if (auto* rb = g->getComponent<Rigidbody>()) return rb;
        return nullptr;
    });
}

void GroundShadow::start() {
    restLocal_ = gameObject()->transform.localPosition;
    restScale_ = gameObject()->transform.localScale;
    if (Rigidbody* rb = body()) {
        groundY_ = rb->gameObject()->transform.position().y;
        grounded_ = true;
    }
}

// After the clips have placed the shadow for this frame. Set outright from where it rests, so a
// frame in which no clip touches it changes nothing.
void GroundShadow::lateUpdate() {
    Rigidbody* rb = body();
    if (!rb) return;
    Transform& t = gameObject()->transform;
    const float petY = rb->gameObject()->transform.position().y;
    if (rb->constraints == RigidbodyConstraints::FreezeAll || !grounded_) {
        groundY_ = petY;
        restLocal_ = t.localPosition;
        restScale_ = t.localScale;
        grounded_ = true;
        return;
    }
    const float petScale = rb->gameObject()->transform.localScale.y;
    const float up = petY - groundY_;
    t.localPosition = restLocal_;
    if (petScale != 0) t.localPosition.y -= up / petScale;
    const float s = std::max(smallest, 1.0f - shrinkPerUnit * std::max(0.0f, up));
    t.localScale = {restScale_.x * s, restScale_.y * s, restScale_.z};
}

}  // namespace cubby
