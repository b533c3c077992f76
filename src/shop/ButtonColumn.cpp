/*
 * Packs the active buttons of a named list into the lowest slots of a column, frame by frame. The
 * first lateUpdate() has resolve() turn the names into references; from then on each pass reads
 * which buttons are active, has layOut() work out their heights and moves those that differ.
 */
#include "shop/ButtonColumn.h"

namespace cubby {

CUBBY_COMPONENT(ButtonColumn) {
    b.field("buttons", &ButtonColumn::buttons);
    b.field("top", &ButtonColumn::top);
    b.field("pitch", &ButtonColumn::pitch);
}

void ButtonColumn::layOut(const std::vector<bool>& shown, float top, float pitch,
                          std::vector<float>& y) {
    const std::size_t n = shown.size();
    y.resize(n);
    std::size_t hidden = 0;
    for (bool s : shown)
        if (!s) ++hidden;
    // Slot 0 is the top, so the gap stays above. With top -116, pitch 98 and the middle of three
    // hidden, slot starts at 1: the first goes to -214, the third keeps -312.
    std::size_t slot = hidden;  // the shown ones fill the bottom slots
    for (std::size_t i = 0; i < n; ++i)
        if (shown[i]) y[i] = top - pitch * static_cast<float>(slot++);
}

bool ButtonColumn::resolve() {
    found_.clear();
    for (const std::string& name : buttons) {
        GameObject* g = GameObject::find(name);
        if (!g) {
            // Hidden objects are not found by name; look through the whole scene once.
            World::get().forEachDepthFirst([&](GameObject* o) {
                if (!g && !o->isDestroyed() && o->name == name) g = o;
            });
        }
        if (!g) return false;
        found_.push_back(g);
    }
    shown_.assign(found_.size(), false);
    return true;
}

void ButtonColumn::lateUpdate() {
    if (!resolved_) {
        resolved_ = resolve();
        if (!resolved_) {
            Log::line("ButtonColumn on \"" + gameObject()->path() +
                      "\": not every listed button is in the room; the column stays as laid out.");
            // Disabling stops the search and the log line from repeating every frame.
            setEnabled(false);
            return;
        }
    }
    for (std::size_t i = 0; i < found_.size(); ++i)
        shown_[i] = found_[i] && found_[i]->activeSelf();
    layOut(shown_, top, pitch, y_);
    for (std::size_t i = 0; i < found_.size(); ++i) {
        if (!shown_[i]) continue;
        RectTransform* rt = found_[i]->getComponent<RectTransform>();
        if (rt && rt->anchoredPosition.y != y_[i]) rt->anchoredPosition.y = y_[i];
    }
}

}  // namespace cubby
