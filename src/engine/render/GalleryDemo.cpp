/*
 * Starts two fades and then, each frame, reverses the sprite's fade when it has ended and turns
 * one object. Unset references are skipped.
 */
#include "engine/render/GalleryDemo.h"

#include <cmath>

#include "engine/content/Registry.h"
#include "engine/core/Time.h"

namespace cubby {

CUBBY_COMPONENT(GalleryDemo) {
    b.field("overlay", &GalleryDemo::overlay);
    b.field("openingFade", &GalleryDemo::openingFade);
    b.field("fading", &GalleryDemo::fading);
    b.field("fadeSeconds", &GalleryDemo::fadeSeconds);
    b.field("fadeLow", &GalleryDemo::fadeLow);
    b.field("turning", &GalleryDemo::turning);
    b.field("turnSpeed", &GalleryDemo::turnSpeed);
}

void GalleryDemo::start() {
    if (overlay) overlay->crossFadeAlpha(0, openingFade, true);
    if (fading) fading->crossFadeAlpha(fadeLow, fadeSeconds, false);
}

void GalleryDemo::update() {
    if (fading && !fading->isCrossFading()) {
        // The flag starts true to match the downward fade begun in start(), so the first flip
        // fades up.
        fadingDown_ = !fadingDown_;
        fading->crossFadeAlpha(fadingDown_ ? fadeLow : 1.0f, fadeSeconds, false);
    }
    if (turning) {
        Vec3& e = turning->transform.localEulerAngles;
        // Wrapping keeps the angle small and precise: 359 + 1.5 becomes 0.5.
        e.y = std::fmod(e.y + turnSpeed * Time::deltaTime(), 360.0f);
    }
}

}  // namespace cubby
