// Small questions the pet's components ask about the room they are in: which room it is,
// whether a pop-up or the coins panel is open, whether an optional object is there and shown,
// and where a hidden scene object is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace cubby {

class PetRoom {
  public:
    /// The name of the active scene ("MainRoom", "BathRoom", "BedRoom", "Gym", "PlayGround").
    static std::string name();
    static bool is(std::string_view room) { return name() == room; }
    /// A purchase or message pop-up or the coins panel is open.
    static bool panelOpen();
    /// The object exists and is active in the scene.
    static bool shown(const Ref<GameObject>& g) { return g && g->activeInHierarchy(); }
    /// Shows or hides the object if it exists.
    static void show(const Ref<GameObject>& g, bool on) {
        if (g) g->setActive(on);
    }
    /// The first object of this name in the loaded scenes, active ones first, then hidden ones
    /// (props wait hidden until a performance shows them).
    static GameObject* findAnywhere(std::string_view name);
    /// Every object with this tag, hidden ones included, depth first.
    static std::vector<GameObject*> findAllWithTag(std::string_view tag);
};

}  // namespace cubby
