/*
 * Binds the seven clip slots to content under their own member names; a name spelled differently
 * here would no longer match the content that sets it.
 */
#include "care/MyAnimations.h"

namespace cubby {

CUBBY_COMPONENT(MyAnimations) {
    b.field("idleAnim", &MyAnimations::idleAnim);
    b.field("tickleAnim", &MyAnimations::tickleAnim);
    b.field("hitStartAnim", &MyAnimations::hitStartAnim);
    b.field("slapAnimLeft", &MyAnimations::slapAnimLeft);
    b.field("slapAnimRight", &MyAnimations::slapAnimRight);
    b.field("hitCompleteAnim", &MyAnimations::hitCompleteAnim);
    b.field("fartAnim", &MyAnimations::fartAnim);
}

}  // namespace cubby
