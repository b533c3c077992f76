/*
 * Switches two groups of objects in opposition, according to the intensity of one light. The start
 * sets both groups once, and the late update then compares each frame's reading with the last
 * applied one, touching the objects only on a change.
 */
#include "care/NightLook.h"

#include "platform/render.h"

namespace cubby {

CUBBY_COMPONENT(NightLook) {
    b.field("roomLight", &NightLook::roomLight);
    b.field("nightObjects", &NightLook::nightObjects);
    b.field("dayObjects", &NightLook::dayObjects);
}

// An unset room or one without a Light gives false, which means day. The bound is strict: 0.19 is
// night, 0.2 is day.
bool NightLook::isNight() const {
    GameObject* room = roomLight.get();
    Light* light =
        light_.get(room, [room] { return room ? room->getComponent<Light>() : nullptr; });
    return light && light->intensity < 0.2f;
}

void NightLook::start() {
    if (!roomLight || !roomLight->getComponent<Light>())
        Log::line("NightLook on \"" + gameObject()->path() +
                  "\" has no roomLight with a Light; the room keeps its day look.");
    apply(isNight());
}

void NightLook::lateUpdate() {
    bool night = isNight();
    // `applied_` forces the first pass, when `night_` holds no real reading yet.
    if (!applied_ || night != night_) apply(night);
}

void NightLook::apply(bool night) {
    applied_ = true;
    night_ = night;
    for (const Ref<GameObject>& g : nightObjects)
        if (g) g->setActive(night);
    for (const Ref<GameObject>& g : dayObjects)
        if (g) g->setActive(!night);
}

}  // namespace cubby
