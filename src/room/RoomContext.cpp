/*
 * Keeps which room context is current and answers questions about its offers and the scene's
 * objects. The context is held as a plain pointer beside a reference to its owner, and the static
 * questions go through current(), so they answer false once the owner is gone.
 */
#include "room/RoomContext.h"

#include "room/DayPresent.h"

namespace cubby {
namespace {

RoomContext* gCurrent = nullptr;
Ref<Component> gOwner;

}  // namespace

RoomContext::RoomContext() {
    // Only the price comes from the catalogue; offered stays false until something sets it.
    for (const Instrument& in : Instruments::all()) offers[in.index()].cost = in.price;
}

RoomContext* RoomContext::current() {
    // The owner's reference guards the plain pointer, which cannot tell by itself that its context
    // has gone.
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
    const RoomRow* r = row();
    return r ? r->id : Room::Other;
}

bool RoomContext::offered(const Instrument& in) {
    const RoomContext* c = current();
    return c && c->offers[in.index()].offered;
}

bool RoomContext::withSticks(const Instrument& in) {
    const RoomContext* c = current();
    return c && in.hasSticks() && c->offers[in.index()].offered && c->offers[in.index()].sticks;
}

GameObject* RoomContext::findAnywhere(std::string_view name) {
    if (GameObject* g = GameObject::find(name)) return g;
    GameObject* found = nullptr;
    World::get().forEachDepthFirst([&](GameObject* g) {
        // The walk visits every object, so the test on found keeps the first match rather than the
        // last.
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

void RoomContext::reset() {
    gCurrent = nullptr;
    gOwner.reset();
    RoomHolds::reset();
    DayPresent::reset();
}

}  // namespace cubby
