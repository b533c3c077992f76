// Reaching components of parts of the game that are built later by their registered names: the
// advert manager and the wardrobe's buttons. The shop only knows their names (the scene
// contract), never their C++ types, so a room runs whether or not those parts are in the build or
// in the scene; every helper answers "not there" instead of
// failing, and callers skip what is missing.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"

namespace cubby {

class Component;
class GameObject;

class SceneLink {
  public:
    /// The first enabled component of this registered type on an active object, searching the
    /// active scene first and then the scene kept across loads; nullptr when none.
    static Component* find(std::string_view typeName);
    /// The component of this registered type on `g` (nullptr when `g` is null or has none).
    static Component* on(GameObject* g, std::string_view typeName);

    /// Runs a registered operation; false when the component or operation is missing or the
    /// arguments do not fit.
    static bool call(Component* c, std::string_view op, const std::vector<std::string>& args = {});
    static bool hasOp(const Component* c, std::string_view op);

    /// A field's value as content would write it; nullopt when there is no such field.
    static std::optional<nlohmann::json> get(const Component* c, std::string_view field);
    static std::optional<Vec3> getVec3(const Component* c, std::string_view field);
};

}  // namespace cubby
