/*
 * Registers the component on its base, ToyClipEvents, adding no fields.
 */
#include "character/MainRoomAnimationsParameters.h"

namespace cubby {

CUBBY_COMPONENT(MainRoomAnimationsParameters) {
    b.base<ToyClipEvents>();
}

}  // namespace cubby
