// The jumping game's sky: from a warm afternoon at the ground through a pink dusk to a starry
// night as the camera climbs. It tints the sky picture and fades the stars in.
#pragma once

#include "platform/render.h"
#include "platform/scene.h"

namespace cubby {

class SkyByHeight : public Component {
  public:
    /// The sky picture to tint and the stars to fade in.
    Ref<SpriteRenderer> sky;
    Ref<SpriteRenderer> stars;
    /// Tints at the ground, at duskHeight and at nightHeight and above (camera y).
    Color dayColor = Color::white();
    Color duskColor = Color::white();
    Color nightColor = Color::white();
    float duskHeight = 100;
    float nightHeight = 250;

    /// The sky's tint and the stars' opacity at camera height y.
    Color colorAt(float y) const;
    float starsAt(float y) const;

    void lateUpdate() override;
};

}  // namespace cubby
