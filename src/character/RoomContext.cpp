/*
 * Keeps one current room context and answers the static questions from it and from the active
 * scene's name. makeCurrent() has to run before offered() or withSticks() can return true.
 * placement() matches the scene to a row of member pointers, which the caller applies to its own
 * DetectActions. The controller and touch lookups step through fallbacks when the stored handle
 * gives nothing.
 */
#include "character/RoomContext.h"

#include "catalogue/Scenes.h"
#include "character/AnimationHandler.h"
#include "character/DetectActions.h"

namespace cubby {
namespace {

// Not cleared when the owner goes; gOwner turning empty is what marks it stale, so read it through
// current().
RoomContext* gCurrent = nullptr;
Ref<Component> gOwner;

using D = DetectActions;

// The bathroom's stars move to the shower spot while the pet showers (the controller's flag).
const RoomPlacement kPlacements[] = {
    {Room::MainRoom, &D::myPosInMainRoom, &D::myRotInMainRoom, &D::myScaleInMainRoom, true,
     &D::starParticlesPositionInMainRoom},
    {Room::BathRoom, &D::myPosInBathRoom, &D::myRotInBathRoom, nullptr, true,
     &D::starParticlesPositionInBathRoom},
    {Room::BedRoom, &D::myPosAwakeInBed, &D::myRotAwakeInBed, &D::myScaleInBed, false, nullptr},
    {Room::PlayGround, &D::myPosInPlayground, &D::myRotInPlayground, nullptr, true,
     &D::starParticlesPositionInPlayground},
    {Room::Gym, &D::myPosInGym, &D::myRotInGym, &D::myScaleInGym, true,
     &D::starParticlesPositionInGym},
};

}  // namespace

RoomContext::RoomContext() {
    // Prices come from the catalogue. The slot is the instrument's index(), while offer() uses the
    // enum value, so the two numberings must agree.
    for (const Instrument& in : Instruments::all()) offers[in.index()].cost = in.price;
}

RoomContext* RoomContext::current() {
    return gOwner ? gCurrent : nullptr;
}

void RoomContext::makeCurrent(Component* owner) {
    gCurrent = this;
    gOwner = owner;
}

std::string RoomContext::name() {
    return SceneManager::get().activeSceneName();
}

Room RoomContext::room() {
    const std::string n = name();
    if (n == Scenes::MAIN_ROOM) return Room::MainRoom;
    if (n == Scenes::BATH_ROOM) return Room::BathRoom;
    if (n == Scenes::BED_ROOM) return Room::BedRoom;
    if (n == Scenes::GYM_ROOM) return Room::Gym;
    if (n == Scenes::PLAYGROUND_ROOM) return Room::PlayGround;
    // Other has no row in kPlacements, so placement() ends with nullptr for such a scene.
    return Room::Other;
}

const RoomPlacement* RoomContext::placement() {
    const Room r = room();
    for (const RoomPlacement& p : kPlacements)
        if (p.room == r) return &p;
    return nullptr;
}

bool RoomContext::offered(const Instrument& in) {
    const RoomContext* c = current();
    return c && c->offers[in.index()].offered;
}

bool RoomContext::withSticks(const Instrument& in) {
    const RoomContext* c = current();
    // Both the instrument and the room must agree: drums offered with `sticks` false give false,
    // and so does an instrument without sticks whose offer has `sticks` true.
    return c && in.hasSticks() && c->offers[in.index()].offered && c->offers[in.index()].sticks;
}

AnimationHandler* RoomContext::controller() const {
    if (AnimationHandler* c = controller_.get()) return c;
    // What the fallbacks find isn't stored, so they run again on each call until setController()
    // supplies a live handle.
    if (GameObject* g = GameObject::find("AnimationHandler"); g && !g->isDestroyed())
        if (auto* c = g->getComponent<AnimationHandler>()) return c;
    return AnimationHandler::_instance.get();
}

void RoomContext::setController(AnimationHandler* c) {
    controller_ = c;
}

DetectActions* RoomContext::touch() const {
    // A pet already marked destroyed is passed over even if the reference still holds it.
    if (GameObject* p = pet.get(); p && !p->isDestroyed())
        if (auto* t = p->getComponent<DetectActions>()) return t;
    return DetectActions::instance.get();
}

GameObject* RoomContext::findAnywhere(std::string_view name) {
    if (GameObject* g = GameObject::find(name)) return g;
    GameObject* found = nullptr;
    World::get().forEachDepthFirst([&](GameObject* g) {
        if (!found && !g->isDestroyed() && g->name == name) found = g;
    });
    return found;
}

std::vector<GameObject*> RoomContext::findAllWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World::get().forEachDepthFirst([&](GameObject* g) {
        if (!g->isDestroyed() && g->tag == tag) out.push_back(g);
    });
    return out;
}

}  // namespace cubby
