/*
 * Forwards a tap to SGUI, where the name selects the action; without SGUI nothing happens.
 */
#include "minigames/jumper/ButtonListener.h"

#include "minigames/jumper/GUIControl.h"

namespace cubby {

CUBBY_COMPONENT(ButtonListener) {
    b.field("SGUI", &ButtonListener::SGUI);
}

void ButtonListener::onPointerUpAsButton() {
    if (SGUI) SGUI->Action(name());
}

}  // namespace cubby
