// A scene object: a name, a tag, a layer, an active flag, a transform with ordered children, and
// its components. Objects are owned by the World; code holds them by raw pointer within a frame
// and by Ref<GameObject> across frames.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace cubby {

class Component;
class World;

class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform{this};

    bool activeSelf() const { return activeSelf_; }
    /// Active in the scene: this object and all its parents are active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    bool isDestroyed() const { return destroyed_; }
    /// Which loaded scene the object belongs to (a World scene handle).
    int sceneHandle() const { return scene_; }
    /// Position among the roots of its scene.
    int rootIndex() const;
    /// Names from the root down, joined by "/".
    std::string path() const;
    uint64_t id() const { return id_; }

    // Components -------------------------------------------------------------------------
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isRemoved(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isRemoved(c.get())) out.push_back(t);
        return out;
    }
    /// Depth first from this object; inactive children only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (GameObject* c : transform.children())
            if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* g = this; g;
             g = g->transform.parent() ? g->transform.parent()->gameObject() : nullptr)
            if (T* t = g->getComponent<T>()) return t;
        return nullptr;
    }
    /// By registered type name; a base type's name finds derived components too.
    Component* getComponent(std::string_view typeName) const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    /// The components not being removed, copied into `out` (emptied first): for a caller that
    /// keeps its list between calls, so that walking them makes no allocation once it has room.
    void componentsInto(std::vector<Component*>& out) const;

    template <class T>
    T* addComponent() {
        auto c = std::make_shared<T>();
        T* raw = c.get();
        attach(std::move(c), typeid(T));
        return raw;
    }
    /// By registered type name; nullptr (and a log line) when no such type exists.
    Component* addComponent(std::string_view typeName);

    /// Sends a call to the registered operation `op` of every component that has one.
    void sendMessage(std::string_view op);

    // Hierarchy helpers ----------------------------------------------------------------------
    /// A descendant by path, inactive included.
    GameObject* findChild(std::string_view path) const;
    GameObject* child(int index) const;
    GameObject* parent() const;

    // Scene-wide helpers (Unity-style statics) ----------------------------------------------
    /// The first active object with this name in the loaded scenes.
    static GameObject* find(std::string_view name);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);
    /// A new, empty, active object at the root of the active scene.
    static GameObject* create(std::string name);

  private:
    friend class World;
    friend class Transform;
    void attach(std::shared_ptr<Component> c, const std::type_info& type);
    bool isRemoved(const Component* c) const;
    void parentChanged(bool wasActiveInHierarchy);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : getComponents<T>()) out.push_back(t);
        for (GameObject* c : transform.children()) c->collectInChildren<T>(out, includeInactive);
    }

    std::vector<std::shared_ptr<Component>> components_;
    uint64_t id_ = 0;
    int scene_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set by the World when the object joins the scene
    bool destroyed_ = false;
    bool staged_ = false;  // being built by a loader; no lifecycle yet
};

/// Short names that read like the engine the content was designed for.
using GameObjectRef = Ref<GameObject>;

}  // namespace cubby
