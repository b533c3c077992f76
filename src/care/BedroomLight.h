// The bedroom's light: its switch puts the pet to sleep (dark, the sleep-energy charger starts)
// and wakes it (lit, the pet back in "Idle" at its place in bed, the charger stops); the bed
// and the switch's picture follow the light. The room manager holds one and gives content its
// fields by their registered names; only the bedroom sets it up.
#pragma once

#include <functional>
#include <memory>

#include "platform/render.h"
#include "platform/scene.h"

namespace cubby {

class Light;
class RoomContext;

class BedroomLight {
  public:
    /// The bedroom's light, set in the scene; intensity 0 means dark.
    Ref<GameObject> roomLight;
    /// "Background" under "BackgroundCanvas", "Bed/BedTop" under it, "BedBottom" under
    /// "BedBottomCanvas": tinted grey while the room is dark.
    Ref<GameObject> bedBackground, bedBack, bedFront;
    /// "Button - LightToggleButton" under "RoomSpecificCanvas".
    Ref<GameObject> btnLightOnOff;
    /// The switch's picture while the room is dark and while it is lit (scene settings).
    std::shared_ptr<Sprite> spriteLightOn, spriteLightOff;

    /// The bedroom's part of the room set-up: no performances, the bed and the switch found
    /// (a press on it calls `onPress`), the ambient sound if the sound switch is on.
    void setUp(RoomContext& room, std::function<void()> onPress);
    /// Toggles the light and the pet's sleep.
    void LightOnOff(RoomContext& room);
    /// Tints the bed and sets the switch's picture from the light's intensity.
    void ChangeLightSprites();
    /// The pet fell asleep: the light goes out.
    void darken();
    /// The light's intensity (0 when the room has none).
    float intensity() const;

  private:
    Light* light() const;
};

}  // namespace cubby
