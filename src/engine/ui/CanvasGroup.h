// Settings for a whole part of the interface at once: its alpha multiplies everything drawn
// under it, interactable false stops every button and toggle under it from reacting, and
// blocksRaycasts false lets the pointer pass through it to what lies behind. ignoreParentGroups
// makes it the first group that counts from here down.
#pragma once

#include "engine/scene/Component.h"

namespace cubby {

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Whether the groups on `g` and above let its buttons react.
    static bool allowsInteraction(const GameObject* g);
    /// Whether the groups on `g` and above let the pointer hit it.
    static bool allowsRaycasts(const GameObject* g);
    /// The product of the groups' alpha on `g` and above.
    static float alphaAt(const GameObject* g);
};

}  // namespace cubby
