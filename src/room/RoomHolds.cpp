/*
 * Answers whether something keeps the pet from listening, and which hold it is. One macro list,
 * CUBBY_LISTEN_HOLDS, is expanded twice, into the names and into the tests, so a hold added there
 * reaches both. The answers read shared static flags, the pet's own holds, the adverts and the
 * current room.
 */
#include "room/RoomHolds.h"

#include "platform/ads.h"
#include "platform/animation.h"
#include "room/RoomContext.h"

namespace cubby {

const char* nameOf(ListenHold hold) {
    switch (hold) {
        case ListenHold::None:
            return "None";
#define CUBBY_LISTEN_HOLD_NAME(name, when) \
    case ListenHold::name:                 \
        return #name;
            CUBBY_LISTEN_HOLDS(CUBBY_LISTEN_HOLD_NAME)
#undef CUBBY_LISTEN_HOLD_NAME
    }
    return "?";
}

const PetHolds& RoomHolds::pet() {
    // Stands in when no pet is registered, so callers can read the holds without a null check.
    static const PetHolds kNone;
    const PetHolds* p = pet_.get();
    return p ? *p : kNone;
}

bool RoomHolds::advertUp() {
    return HouseAds::showing() != nullptr;
}

bool RoomHolds::petSleepsHere() {
    return RoomContext::petSleepsHere();
}

bool RoomHolds::petAsleep() {
    if (!petSleepsHere()) return false;
    const RoomContext* room = RoomContext::current();
    GameObject* pet = room ? room->pet.get() : nullptr;
    const Animation* clips = pet ? pet->getComponentInChildren<Animation>(true) : nullptr;
    // Asleep needs a sleeping room, a current context with a pet, and its "Sleep" clip playing; a
    // missing link means awake.
    return clips && clips->IsPlaying("Sleep");
}

bool RoomHolds::closesTheMicrophone(ListenHold hold) {
    switch (hold) {
        case ListenHold::MicrophoneOff:
        case ListenHold::Advert:
        case ListenHold::Asleep:
        case ListenHold::Popup:
        case ListenHold::CoinsPanel:
            return true;
        default:
            return false;
    }
}

ListenHold RoomHolds::whyNotListen() {
#define CUBBY_LISTEN_HOLD_TEST(name, when) \
    if (when) return ListenHold::name;
    // Tests run in list order and the first true one returns, so the order decides which reason is
    // reported when several hold.
    CUBBY_LISTEN_HOLDS(CUBBY_LISTEN_HOLD_TEST)
#undef CUBBY_LISTEN_HOLD_TEST
    return ListenHold::None;
}

void RoomHolds::reset() {
    popupPanelActive = coinsPanelActive = tvOn = flush = toolDragged = cubbyListens = false;
    pet_.reset();
}

}  // namespace cubby
