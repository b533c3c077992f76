// Builds scene objects from content files: one JSON file per scene (content/scenes/NAME.json)
// and per template (content/templates/NAME.json).
//
//   scene    = { "name": "MainRoom", "objects": [ object, ... ] }
//   template = object
//   object   = { "name": "Rock", "tag": "Untagged", "layer": 0, "active": true,
//                "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z] or s,
//                "template": "Character",            (optional: build that template here)
//                "components": [ { "type": "SpriteRenderer", "enabled": true, FIELD: VALUE } ],
//                "children": [ object, ... ] }
//
// Object references in fields are paths within the same file ("Root/Child", "./Child" from
// the component's own object, "//Name" for the first object of that name in the file). A bad
// file stops its load with one message that names the file, the object and the field; the
// objects built so far are removed and the game stays as it was.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace cubby {

class GameObject;
class Transform;
class Component;

struct LoadResult {
    bool ok = false;
    std::string error;
    std::vector<GameObject*> roots;  // staged: call World::activateStaged() to bring them to life
};

class ContentLoader {
  public:
    /// Parses a scene file (a content path such as "scenes/MainRoom.json").
    static bool readSceneFile(const std::string& contentPath, nlohmann::json& out,
                              std::string& error);
    /// Builds the objects of a parsed scene into the scene `sceneHandle`, staged.
    static LoadResult buildScene(const nlohmann::json& scene, const std::string& file,
                                 int sceneHandle);
    /// Builds a template by name under `parent` (or as a root of the scene), staged.
    static LoadResult buildTemplate(const std::string& name, Transform* parent, int sceneHandle);
    /// Builds a copy of a live object (its fields copied; references into its own tree point to
    /// the copy), staged.
    static LoadResult buildClone(GameObject* original, Transform* parent, int sceneHandle);
    /// Is there a template of this name?
    static bool hasTemplate(const std::string& name);
    /// Forgets parsed templates (tests that rewrite content).
    static void clearCache();
};

/// Creates a live copy of a template ("Name(Clone)") with its lifecycle run; nullptr and a log
/// line when the template is missing or broken.
GameObject* instantiate(const std::string& templateName, Transform* parent = nullptr);
/// Creates a live copy of an object ("Name(Clone)").
GameObject* instantiate(GameObject* original, Transform* parent = nullptr);
GameObject* instantiate(GameObject* original, const Vec3& position, const Vec3& eulerAngles,
                        Transform* parent = nullptr);
/// Destroys an object at the end of the frame, or after `delay` seconds of game time.
void destroy(GameObject* g, float delay = 0);
void destroy(Component* c, float delay = 0);
void dontDestroyOnLoad(GameObject* g);

}  // namespace cubby
