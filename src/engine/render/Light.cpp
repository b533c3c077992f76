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
}

void Light::onEnable() {
    lights().push_back(this);
}
void Light::onDisable() {
    std::erase(lights(), this);
}

Color Light::brightness() const {
    float amb = clamp01(ambient);
    float k = (1 - amb) * clamp01(intensity * 2);
    return {amb + k * clamp01(color.r), amb + k * clamp01(color.g), amb + k * clamp01(color.b), 1};
}

Color Light::tintFor(int layer) {
    bool covered = false;
    Color best = {0, 0, 0, 1};
    for (const Light* l : lights()) {
        if (layer < 0 || layer > 31 || !(l->cullingMask & (1 << layer))) continue;
        Color b = l->brightness();
        best = {std::max(best.r, b.r), std::max(best.g, b.g), std::max(best.b, b.b), 1};
        covered = true;
    }
    return covered ? best : Color::white();
}

}  // namespace cubby
