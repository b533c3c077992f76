/*
 * Flattens the line of objects from one element up to its root and answers layout, clipping and
 * input questions from it. refresh() fills links_ nearest first; each link holds begin and end
 * indices into the shared group, mask and selectable lists. The queries follow raw pointers kept
 * there, so refresh() must come before them once the tree may have changed.
 */
#include "engine/ui/UiChain.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"

namespace cubby {

void UiChain::refresh(const GameObject* g) {
    if (g == of_ && version_ == World::structureVersion()) return;
    of_ = g;
    version_ = World::structureVersion();
    links_.clear();
    groups_.clear();
    masks_.clear();
    selectables_.clear();
    for (const GameObject* o = g; o; o = o->parent()) {
        Link l{o, o->getComponent<RectTransform>(), o->getComponent<Canvas>(), 0, 0, 0, 0, 0, 0};
        l.groupsBegin = static_cast<uint32_t>(groups_.size());
        l.masksBegin = static_cast<uint32_t>(masks_.size());
        l.selectablesBegin = static_cast<uint32_t>(selectables_.size());
        for (auto* group : o->getComponents<CanvasGroup>()) groups_.push_back(group);
        for (auto* mask : o->getComponents<Mask>()) masks_.push_back(mask);
        for (auto* s : o->getComponents<Selectable>()) selectables_.push_back(s);
        l.groupsEnd = static_cast<uint32_t>(groups_.size());
        l.masksEnd = static_cast<uint32_t>(masks_.size());
        l.selectablesEnd = static_cast<uint32_t>(selectables_.size());
        links_.push_back(l);
    }
}

UiLayout UiChain::layoutAt(size_t link, Canvas** root) const {
    // The topmost enabled canvas from this link up lays the chain out from there down.
    size_t top = links_.size();
    for (size_t i = link; i < links_.size(); ++i)
        if (links_[i].canvas && links_[i].canvas->enabled()) top = i;
    if (root) *root = top < links_.size() ? links_[top].canvas : nullptr;
    if (top == links_.size()) return {};
    UiLayout l = links_[top].canvas->rootLayout(links_[top].rect);
    // The test reads i before lowering it: with top 3 and link 0 this places 2, 1, 0, parents
    // before children. With top equal to link it places nothing.
    for (size_t i = top; i-- > link;) l = RectTransform::place(links_[i].object, links_[i].rect, l);
    return l;
}

std::array<Vec2, 4> UiChain::screenCornersAt(size_t link) const {
    Canvas* c = nullptr;
    UiLayout l = layoutAt(link, &c);
    if (!c) return {};
    auto q = RectTransform::cornersOf(l);
    for (Vec2& p : q) p = c->canvasToScreen(p);
    return q;
}

// Visits enabled groups from the element upwards until `f` returns false. A group that ignores its
// parents ends the walk only after the other groups on its own object have been asked.
template <class F>
void UiChain::eachGroup(F&& f) const {
    for (const Link& l : links_) {
        bool last = false;
        for (uint32_t i = l.groupsBegin; i < l.groupsEnd; ++i) {
            const CanvasGroup& c = *groups_[i];
            if (!c.enabled()) continue;
            if (!f(c)) return;
            last = last || c.ignoreParentGroups;
        }
        if (last) return;
    }
}

bool UiChain::allowsInteraction() const {
    bool ok = true;
    // The assignment is also the return value, so the first group that refuses ends the walk with
    // ok false.
    eachGroup([&](const CanvasGroup& c) { return ok = c.interactable; });
    return ok;
}

bool UiChain::allowsRaycasts() const {
    bool ok = true;
    eachGroup([&](const CanvasGroup& c) { return ok = c.blocksRaycasts; });
    return ok;
}

bool UiChain::clipsAway(Vec2 screen) const {
    // Starts at the parent: a mask on the element itself does not clip that element.
    for (size_t i = 1; i < links_.size(); ++i) {
        const Link& l = links_[i];
        bool masked = false;
        for (uint32_t m = l.masksBegin; m < l.masksEnd; ++m)
            masked = masked || masks_[m]->enabled();
        if (!masked) continue;
        if (!Mask::screenBoxHolds(screenCornersAt(i), screen)) return true;
    }
    return false;
}

Selectable* UiChain::pressHandler() const {
    for (const Link& l : links_)
        for (uint32_t i = l.selectablesBegin; i < l.selectablesEnd; ++i)
            if (selectables_[i]->enabled()) return selectables_[i];
    return nullptr;
}

}  // namespace cubby
