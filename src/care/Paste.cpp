/*
 * Binds the patch's collider reference; the component has no behaviour itself.
 */
#include "care/Paste.h"

namespace cubby {

CUBBY_COMPONENT(Paste) {
    b.field("myCollider", &Paste::myCollider);
}

}  // namespace cubby
