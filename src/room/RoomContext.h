// What the parts of a room share, in one place: which room this is, what the room offers
// (performances with their prices, buttons and locks), and the handles to the pet and its
// controller. What holds the room still (panels, the TV, the flush, a dragged tool, a busy pet)
// is in RoomHolds beside it. This folder sits below every game part, so all of them may read it.
//
// The room manager owns the context of its room and makes it current when it wakes; the pet's
// components, the shop's parts and the bedroom light read it through RoomContext::current().
// What the pet may ask of the parts above it (offer a purchase, switch or darken the bedroom
// light) those parts plug in here, so the pet never reaches into their fields. Every question
// has an answer without a room manager too (nothing offered, no purchase), so a scene with part
// of its cast still runs.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/Instruments.h"
#include "platform/scene.h"
#include "room/RoomHolds.h"
#include "room/Rooms.h"

namespace cubby {

class AnimationHandler;

/// One performance as this room has it (room scene settings, then what the set-up found).
struct InstrumentOffer {
    bool offered = false;    ///< the room's bar offers it
    bool sticks = false;     ///< the room shows sticks with it (drums, xylophone, balaphone)
    int cost = 0;            ///< price in coins
    Ref<GameObject> button;  ///< its button on the bar, found only when offered
    Ref<GameObject> lock;    ///< the button's lock indicator
};

class RoomContext {
  public:
    RoomContext();

    /// The context of the room manager that woke last, or nullptr once it is gone.
    static RoomContext* current();
    /// Makes this the current context for as long as `owner` lives.
    void makeCurrent(Component* owner);

    // The room -------------------------------------------------------------------------------
    /// The active scene's name ("MainRoom", "BathRoom", "BedRoom", "Gym", "PlayGround").
    static std::string name();
    static Room room();
    /// The current room's row, or nullptr outside the rooms.
    static const RoomRow* row() { return Rooms::byScene(name()); }
    static bool in(Room r) { return room() == r; }
    /// The current room's row says the pet only sleeps and wakes here (the bedroom).
    static bool petSleepsHere() {
        const RoomRow* r = row();
        return r && r->petSleeps;
    }

    // What the room offers --------------------------------------------------------------------
    std::array<InstrumentOffer, kInstrumentCount> offers;
    InstrumentOffer& offer(InstrumentId id) { return offers[static_cast<std::size_t>(id)]; }
    /// The current room offers it (false without a room manager).
    static bool offered(const Instrument& in);
    /// The current room offers it with its sticks.
    static bool withSticks(const Instrument& in);

    // The cast --------------------------------------------------------------------------------
    Ref<GameObject> pet;
    /// The controller the set-up handed the pet to (AnimationHandler::of(room) falls back to
    /// the one that woke last).
    Ref<AnimationHandler> controller;

    // Plugged in by the parts above the pet ---------------------------------------------------
    /// Asks the player to buy the performance (the shop's question pop-up).
    std::function<void(const Instrument&)> offerPurchase;
    /// The bedroom light switch.
    std::function<void()> switchLight;
    /// The bedroom goes dark because the pet fell asleep.
    std::function<void()> darkenRoom;

    // Scene objects the pet's components look after -------------------------------------------
    /// The object exists and is active in the scene.
    static bool shown(const Ref<GameObject>& g) { return g && g->activeInHierarchy(); }
    /// Shows or hides the object if it exists.
    static void show(const Ref<GameObject>& g, bool on) {
        if (g) g->setActive(on);
    }
    /// The first object of this name in the loaded scenes, active ones first, then hidden ones
    /// (props wait hidden until a performance shows them).
    static GameObject* findAnywhere(std::string_view name);
    /// Every object with this tag, hidden ones included, depth first.
    static std::vector<GameObject*> findAllWithTag(std::string_view tag);

    /// The whole room state back to a fresh start: no current room, every hold down. Tests
    /// call it between cases; the game never needs to (a room's state goes with its scene).
    static void reset();
};

}  // namespace cubby
