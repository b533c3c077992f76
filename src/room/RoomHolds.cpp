#include "room/RoomHolds.h"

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
    static const PetHolds kNone;
    const PetHolds* p = pet_.get();
    return p ? *p : kNone;
}

ListenHold RoomHolds::whyNotListen() {
#define CUBBY_LISTEN_HOLD_TEST(name, when) \
    if (when) return ListenHold::name;
    CUBBY_LISTEN_HOLDS(CUBBY_LISTEN_HOLD_TEST)
#undef CUBBY_LISTEN_HOLD_TEST
    return ListenHold::None;
}

void RoomHolds::reset() {
    popupPanelActive = coinsPanelActive = tvOn = flush = toolDragged = false;
    pet_.reset();
}

}  // namespace cubby
