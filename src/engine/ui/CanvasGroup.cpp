/*
 * Folds the groups on an object and above it into one answer per question. The three static
 * queries share one upward walk, eachGroup, and differ only in how they combine the values.
 * Nothing is cached, so a changed flag counts at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/Registry.h"

namespace cubby {

CUBBY_COMPONENT(CanvasGroup) {
    b.field("alpha", &CanvasGroup::alpha);
    b.field("interactable", &CanvasGroup::interactable);
    b.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    b.field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

namespace {

/// Calls `f` on each enabled group from `g` upwards until one ignores its parents; stops
/// early when `f` returns false.
template <class F>
void eachGroup(const GameObject* g, F&& f) {
    for (const GameObject* o = g; o; o = o->parent()) {
        bool last = false;
        for (auto* c : o->getComponents<CanvasGroup>()) {
            if (!c->enabled()) continue;
            if (!f(*c)) return;
            // Noted rather than returned at once, so the other enabled groups on this same object
            // still count before the walk ends.
            last = last || c->ignoreParentGroups;
        }
        if (last) return;
    }
}

}  // namespace

bool CanvasGroup::allowsInteraction(const GameObject* g) {
    bool ok = true;
    // The assignment is also the return value: the first false ends the walk and stays in `ok`.
    // With no groups the answer is true.
    eachGroup(g, [&](const CanvasGroup& c) { return ok = c.interactable; });
    return ok;
}

bool CanvasGroup::allowsRaycasts(const GameObject* g) {
    bool ok = true;
    eachGroup(g, [&](const CanvasGroup& c) { return ok = c.blocksRaycasts; });
    return ok;
}

float CanvasGroup::alphaAt(const GameObject* g) {
    float a = 1;
    eachGroup(g, [&](const CanvasGroup& c) {
        // Two nested groups of 0.5 give 0.25.
        a *= c.alpha;
        return true;
    });
    return a;
}

}  // namespace cubby
