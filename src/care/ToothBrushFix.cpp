/*
 * Moves the toothbrush to one of the two places stored on its ObjectMotion and makes that its rest
 * place.
 */
#include "care/ToothBrushFix.h"

#include "care/ObjectMotion.h"
#include "character/AnimationHandler.h"

namespace cubby {

CUBBY_COMPONENT(ToothBrushFix) {
    b.field("toothBrush", &ToothBrushFix::toothBrush);
    b.op("FixToothBrush", &ToothBrushFix::FixToothBrush);
}

void ToothBrushFix::FixToothBrush() {
    GameObject* brush = toothBrush.get();
    ObjectMotion* motion = brush ? brush->getComponent<ObjectMotion>() : nullptr;
    if (!motion) {
        Log::line("ToothBrushFix on \"" + gameObject()->path() +
                  "\": toothBrush is not set to an object with ObjectMotion; the brush stays "
                  "where it is.");
        return;
    }
    AnimationHandler* ah = AnimationHandler::_instance.get();
    // Without a controller the place by the washbasin is used.
    Vec3 p = ah && ah->isShowerOn ? motion->brushPositionInShower : motion->brushPositionInBathRoom;
    brush->transform.setPosition(p);
    // Must change together with the position: BrushingConstraints takes y and z from it, so an old
    // value would pull the brush back to the former line at the next press.
    motion->myOriginalPos = p;
}

}  // namespace cubby
