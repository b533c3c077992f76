// What an interface element needs from the objects above it, found once and kept while the
// tree keeps its shape (World::structureVersion): each object from the element up to its root
// with that object's RectTransform, Canvas, canvas groups and masks. Each frame only their
// flags and numbers are read, so a pointer test or a tint check walks no component lists and
// allocates nothing. The answers are those of RectTransform::layoutOf, CanvasGroup and Mask.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/RectTransform.h"

namespace cubby {

class Canvas;
class CanvasGroup;
class GameObject;
class Mask;
class Selectable;

class UiChain {
  public:
    /// Finds the chain above `g` again when the tree changed since it was last found.
    void refresh(const GameObject* g);

    /// The element's layout and its root canvas (nullptr: it is under none), as
    /// RectTransform::layoutOf gives them.
    UiLayout layout(Canvas** root) const { return layoutAt(0, root); }
    /// The element's corners on screen (all at the origin when it is under no canvas).
    std::array<Vec2, 4> screenCorners() const { return screenCornersAt(0); }
    /// As CanvasGroup::allowsInteraction and allowsRaycasts.
    bool allowsInteraction() const;
    bool allowsRaycasts() const;
    /// As Mask::clipsAway.
    bool clipsAway(Vec2 screen) const;
    /// The nearest enabled button or toggle on the element or above it.
    Selectable* pressHandler() const;

  private:
    struct Link {
        const GameObject* object;
        const RectTransform* rect;
        Canvas* canvas;  // the object's first canvas (only an enabled one counts)
        uint32_t groupsBegin, groupsEnd, masksBegin, masksEnd, selectablesBegin, selectablesEnd;
    };
    UiLayout layoutAt(size_t link, Canvas** root) const;
    std::array<Vec2, 4> screenCornersAt(size_t link) const;
    template <class F>
    void eachGroup(F&& f) const;

    uint64_t version_ = 0;
    const GameObject* of_ = nullptr;
    std::vector<Link> links_;
    std::vector<const CanvasGroup*> groups_;
    std::vector<const Mask*> masks_;
    std::vector<Selectable*> selectables_;
};

}  // namespace cubby
