// A light switch button that remembers whether the light is on and shows a lit or unlit
// picture. It only keeps its own flag: the room light itself is switched by the room manager.
#pragma once

#include <memory>

#include "platform/render.h"
#include "platform/scene.h"

namespace cubby {

class LightManagerScript : public Component {
  public:
    static inline bool isLightOn = false;

    /// The button whose picture shows the state (an interface image or a sprite).
    Ref<GameObject> lightToggleButton;
    /// The light whose intensity gives the state at the start.
    Ref<GameObject> lightSource;
    std::shared_ptr<Sprite> lightOnSprite, lightOffSprite;

    void toggleLightSource();

    void start() override;
};

}  // namespace cubby
