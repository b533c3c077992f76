/*
 * Turns the enabled lights into one multiplier colour per object layer. Lights join a shared list
 * in onEnable and leave it in onDisable; tintFor walks that list and calls brightness on each
 * light covering the layer. The list holds raw pointers, so a light must leave it before it is
 * destroyed.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <vector>

#include "engine/content/Registry.h"

namespace cubby {

namespace {
std::vector<Light*>& lights() {
    static std::vector<Light*> l;
    return l;
}
}  // namespace

CUBBY_COMPONENT(Light) {
    b.field("intensity", &Light::intensity);
    b.field("color", &Light::color);
    b.field("cullingMask", &Light::cullingMask);
    b.field("ambient", &Light::ambient);
    b.field("ambientColor", &Light::ambientColor);
}

void Light::onEnable() {
    lights().push_back(this);
}
void Light::onDisable() {
    std::erase(lights(), this);
}

Color Light::brightness() const {
    // Between the dark glow (ambient, in its own colour) and full light (ambient plus the rest
    // in the light's colour), by intensity.
    float amb = clamp01(ambient);
    float lit = clamp01(intensity * 2);
    auto channel = [&](float ambientC, float c) {
        // With ambient 0.2, intensity 0.25 and white colours, lit is 0.5 and the channel is 0.1 +
        // 0.5 = 0.6.
        return (1 - lit) * amb * clamp01(ambientC) + lit * (amb + (1 - amb) * clamp01(c));
    };
    return {channel(ambientColor.r, color.r), channel(ambientColor.g, color.g),
            channel(ambientColor.b, color.b), 1};
}

Color Light::tintFor(int layer) {
    bool covered = false;
    Color best = {0, 0, 0, 1};
    for (const Light* l : lights()) {
        // The range test comes first because the shift is undefined for a negative or too large
        // layer.
        if (layer < 0 || layer > 31 || !(l->cullingMask & (1 << layer))) continue;
        Color b = l->brightness();
        best = {std::max(best.r, b.r), std::max(best.g, b.g), std::max(best.b, b.b), 1};
        covered = true;
    }
    return covered ? best : Color::white();
}

}  // namespace cubby
