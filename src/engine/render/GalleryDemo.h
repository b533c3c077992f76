// Drives the development gallery (content/scenes/Gallery.json), which shows each kind of world
// drawing once: it fades the screen in from black in real time, fades one sprite's alpha down
// and up again in game time, and keeps one object turning about y. Development only.
#pragma once

#include "engine/render/ScreenOverlay.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace cubby {

class GalleryDemo : public Component {
  public:
    Ref<ScreenOverlay> overlay;
    /// Real seconds the opening fade from black takes.
    float openingFade = 1;
    Ref<SpriteRenderer> fading;
    /// Game seconds of each half of the fade (down, then up).
    float fadeSeconds = 1.5f;
    float fadeLow = 0.2f;
    Ref<GameObject> turning;
    /// Degrees a second about y.
    float turnSpeed = 90;

    void start() override;
    void update() override;

  private:
    bool fadingDown_ = true;
};

}  // namespace cubby
