// A room light. Flat pictures have no shading, so a light here sets how bright the world
// renderers on its layers are drawn:
//
//   dark = ambient * ambientColor, lit = ambient + (1 - ambient) * color,
//   brightness = dark + (lit - dark) * clamp(intensity * 2, 0, 1)            (per channel)
//
// An intensity of 0.5 or more is full daylight, 0 leaves only the `ambient` glow (a dark room in
// which the sleeping pet can still be made out). Where several lights cover a layer the
// brightest wins, channel by channel. A layer no enabled light covers (and a scene without a
// Light) is fully lit. Interface canvases and the screen overlay are never lit.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace cubby {

class Light : public Component {
  public:
    /// 0 = dark, 0.5 and up = fully lit.
    float intensity = 1;
    Color color = Color::white();
    /// Bit mask of the object layers this light covers.
    int cullingMask = -1;
    /// How much is still seen at intensity 0 (0 = black).
    float ambient = 0.15f;
    /// The colour of that glow (a cool blue makes a dark room read as night).
    Color ambientColor = Color::white();

    /// The brightness this light gives, per channel, 0..1.
    Color brightness() const;

    /// The multiplier for a renderer on `layer` from every enabled light (white when none
    /// covers it).
    static Color tintFor(int layer);

    void onEnable() override;
    void onDisable() override;
};

}  // namespace cubby
