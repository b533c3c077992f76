/*
 * At start it gives the renderer on its object a fixed drawing order.
 */
#include "effects/Sorting.h"

#include "platform/render.h"

namespace cubby {

CUBBY_COMPONENT(Sorting) {}

void Sorting::start() {
    if (auto* r = getComponent<Renderer>()) r->sortingOrder = 4;
}

}  // namespace cubby
