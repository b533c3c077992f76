/*
 * Turns the height of its own object into a tint and a star opacity. lateUpdate passes the same y
 * to colorAt and starsAt, which share the dusk-to-night range, so stars appear exactly as the tint
 * leaves dusk.
 */
#include "minigames/jumper/SkyByHeight.h"

#include <algorithm>

namespace cubby {

CUBBY_COMPONENT(SkyByHeight) {
    b.field("sky", &SkyByHeight::sky);
    b.field("stars", &SkyByHeight::stars);
    b.field("dayColor", &SkyByHeight::dayColor);
    b.field("duskColor", &SkyByHeight::duskColor);
    b.field("nightColor", &SkyByHeight::nightColor);
    b.field("duskHeight", &SkyByHeight::duskHeight);
    b.field("nightHeight", &SkyByHeight::nightHeight);
}

namespace {
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
}  // namespace

Color SkyByHeight::colorAt(float y) const {
    if (y <= duskHeight) return mix(dayColor, duskColor, std::clamp(y / duskHeight, 0.0f, 1.0f));
    // With heights 100 and 250, y = 175 gives t = 0.5. The lower bound of 1 avoids dividing by
    // zero when both heights are equal.
    float t = (y - duskHeight) / std::max(1.0f, nightHeight - duskHeight);
    return mix(duskColor, nightColor, std::clamp(t, 0.0f, 1.0f));
}

float SkyByHeight::starsAt(float y) const {
    return std::clamp((y - duskHeight) / std::max(1.0f, nightHeight - duskHeight), 0.0f, 1.0f);
}

void SkyByHeight::lateUpdate() {
    float y = transform().position().y;
    if (sky) sky->color = colorAt(y);
    if (stars) stars->color.a = starsAt(y);
}

}  // namespace cubby
