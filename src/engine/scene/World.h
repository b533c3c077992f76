// The World owns every scene object of the running game, in creation order, and runs their
// lifecycle: activation and deactivation, the per-frame calls in a stable order, deferred
// destroys, and the loaded scenes with their root objects. The tree is never changed while it
// is walked: destroys wait for the end of the frame, new objects join the walk next frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/scene/GameObject.h"

namespace cubby {

struct SceneInfo {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    std::string path;  // content path of its file
    std::vector<GameObject*> roots;
};

class World {
  public:
    /// The game's world.
    static World& get();
    World();
    ~World();

    // Scenes ------------------------------------------------------------------------------
    int createScene(const std::string& name, int buildIndex, const std::string& path);
    SceneInfo* scene(int handle);
    SceneInfo* activeScene();
    void setActiveScene(int handle) { active_ = handle; }
    /// Loaded scenes, the "DontDestroyOnLoad" one last.
    std::vector<SceneInfo*> scenes();
    /// Destroys every object of the scene at once and forgets it.
    void unloadScene(int handle);
    /// Moves a root object into the scene that survives scene loads.
    void dontDestroyOnLoad(GameObject* root);
    int keptSceneHandle() const { return kept_; }

    // Objects -----------------------------------------------------------------------------
    /// A new object. With `staged` it takes no part in the lifecycle until activateStaged(),
    /// so a loader can build a whole tree and fill every field first.
    GameObject* createObject(const std::string& name, Transform* parent, int sceneHandle,
                             bool staged = false);
    /// Brings staged objects to life in tree order: awake and onEnable per component.
    void activateStaged(const std::vector<GameObject*>& roots);
    /// Attaches a component made in code (awake/onEnable at once when the object is active).
    void attachComponent(GameObject* g, std::shared_ptr<Component> c, std::type_index type);
    void destroy(GameObject* g, float delay = 0);
    void destroy(Component* c, float delay = 0);
    /// Removes the object and its children now (scene unload, tests).
    void destroyImmediate(GameObject* g);
    void refreshActive(GameObject* g);
    void setComponentEnabled(Component* c, bool enabled);
    GameObject* byId(uint64_t id) const;

    // Finding -----------------------------------------------------------------------------
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    /// A runner path: "Root/Child" from a root of a loaded scene, "//Name" for the first
    /// object of that name anywhere (depth first, inactive included), "@Type" for the first
    /// object carrying a component of that type.
    GameObject* findByPath(std::string_view path) const;
    /// Depth-first walk over every object of the loaded scenes, inactive included.
    template <class F>
    void forEachDepthFirst(F&& f) const {
        for (const auto& s : scenesConst())
            for (GameObject* r : s->roots) walk(r, f);
    }
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }

    // Frame -------------------------------------------------------------------------------
    void runStarts();
    void runFixedUpdates();
    void runUpdates();
    void runLateUpdates();
    void runOnGui();
    /// Delayed destroys that are due, then every pending destroy.
    void flushDestroys();
    void broadcastPause(bool paused);

    Scheduler& scheduler() { return scheduler_; }

    /// Removes everything (tests, shutdown).
    void clear();

    /// Changes whenever the shape of the tree changes: an object is made, moved to another
    /// parent or place among its siblings, or destroyed, or a component is added or removed.
    /// What is found by walking the tree (a component above an object, the children of a
    /// canvas) may be kept while it reads the same; active flags and values change without it.
    static uint64_t structureVersion() { return structureVersion_; }
    static void structureChanged() { ++structureVersion_; }

  private:
    static inline uint64_t structureVersion_ = 1;

    template <class F>
    static void walk(GameObject* g, F& f) {
        f(g);
        for (GameObject* c : g->transform.children()) walk(c, f);
    }
    std::vector<const SceneInfo*> scenesConst() const;
    void activateTree(GameObject* g, bool parentActive);
    void deactivateTree(GameObject* g);
    void enableComponent(Component* c);
    void disableComponent(Component* c);
    void markDestroyed(GameObject* g);
    void finishDestroy(GameObject* g);
    void detach(GameObject* g);

    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<SceneInfo>> scenes_;
    std::vector<std::weak_ptr<Component>> pendingStart_;
    struct Delayed {
        std::weak_ptr<GameObject> object;
        std::weak_ptr<Component> component;
        double at;
    };
    std::vector<Delayed> delayed_;
    std::vector<GameObject*> doomed_;
    std::vector<Component*> doomedComponents_;
    Scheduler scheduler_;
    uint64_t nextId_ = 1;
    int nextScene_ = 1;
    int active_ = 0;
    int kept_ = 0;
};

}  // namespace cubby
