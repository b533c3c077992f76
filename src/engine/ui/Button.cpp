/*
 * Registers onClick for content on top of Selectable's fields and labels it with the object's
 * path.
 */
#include "engine/ui/Button.h"

#include "engine/content/Registry.h"

namespace cubby {

CUBBY_COMPONENT(Button) {
    b.base<Selectable>();
    b.field("onClick", &Button::onClick);
}

void Button::awake() {
    Selectable::awake();
    onClick.owner = "The button \"" + gameObject()->path() + "\"";
}

}  // namespace cubby
