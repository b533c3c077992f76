/*
 * Holds a list of named buttons at fixed heights. The first late update turns the names into
 * references, and from then on each late update writes back any height that has drifted.
 */
#include "shop/ButtonColumn.h"

namespace cubby {

CUBBY_COMPONENT(ButtonColumn) {
    b.field("buttons", &ButtonColumn::buttons);
    b.field("top", &ButtonColumn::top);
    b.field("pitch", &ButtonColumn::pitch);
}

bool ButtonColumn::resolve() {
    found_.clear();
    for (const std::string& name : buttons) {
        GameObject* g = GameObject::find(name);
        if (!g) {
            // Hidden objects are not found by name; look through the whole scene once.
            World::get().forEachDepthFirst([&](GameObject* o) {
                // The walk runs to its end, so the test on g keeps the first match.
                if (!g && !o->isDestroyed() && o->name == name) g = o;
            });
        }
        if (!g) return false;
        found_.push_back(g);
    }
    return true;
}

void ButtonColumn::lateUpdate() {
    if (!resolved_) {
        resolved_ = resolve();
        if (!resolved_) {
            Log::line("ButtonColumn on \"" + gameObject()->path() +
                      "\": not every listed button is in the room; the column stays as laid out.");
            // Ends the costly search after one failure; resolved_ stays false, so enabling the
            // component again retries.
            setEnabled(false);
            return;
        }
    }
    for (std::size_t i = 0; i < found_.size(); ++i) {
        GameObject* g = found_[i].get();
        RectTransform* rt = g ? g->getComponent<RectTransform>() : nullptr;
        // The index counts hidden buttons too; with the defaults, index 2 gives -116 - 98 * 2 =
        // -312.
        const float y = slotY(i, top, pitch);
        if (rt && rt->anchoredPosition.y != y) rt->anchoredPosition.y = y;
    }
}

}  // namespace cubby
