// What the bedroom shows by night and by day: some objects only while the room is dark (the
// night tint, the moon's glow, the lamp switched on), others only while it is lit. It follows
// the room light's intensity, the same way the light button's picture does (dark below 0.2), so
// it needs no call from the light switch.
#pragma once

#include <vector>

#include "platform/render.h"
#include "platform/scene.h"

namespace cubby {

class NightLook : public Component {
  public:
    /// The object whose Light is the room light.
    Ref<GameObject> roomLight;
    std::vector<Ref<GameObject>> nightObjects;
    std::vector<Ref<GameObject>> dayObjects;

    /// Whether the room reads as night now.
    bool isNight() const;

    void start() override;
    void lateUpdate() override;

  private:
    void apply(bool night);
    KeptSearch<Light> light_;  // asked every frame
    bool applied_ = false;
    bool night_ = false;
};

}  // namespace cubby
