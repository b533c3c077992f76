/*
 * Registers Tinted's colour as "color", the name fades look up.
 */
#include "Tinted.h"

namespace cubby::test {

CUBBY_COMPONENT(Tinted) {
    b.field("color", &Tinted::color);
}

}  // namespace cubby::test
