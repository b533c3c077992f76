/*
 * Handles the object side of the scene tree: activation, component lookup by registered type name,
 * messages, and the bookkeeping after a change of parent. Changes that reach beyond one object go
 * through the World singleton, which attaches components, refreshes active state and holds each
 * scene's list of roots. Parent and child questions are answered by the embedded Transform.
 * Transform::setParent calls back into parentChanged once its own links are updated, so that scene
 * handles and root lists follow the tree.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace cubby {

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::get().refreshActive(this);
}

// Yields 0 both for the first root and when the scene or the object's entry in its root list is
// not found.
int GameObject::rootIndex() const {
    if (SceneInfo* s = World::get().scene(scene_)) {
        auto it = std::find(s->roots.begin(), s->roots.end(), this);
        if (it != s->roots.end()) return static_cast<int>(it - s->roots.begin());
    }
    return 0;
}

std::string GameObject::path() const {
    std::string p = name;
    for (const GameObject* g = parent(); g; g = g->parent()) p = g->name + "/" + p;
    return p;
}

// Lives here because the header only forward-declares Component, while its templates need to test
// the removed flag.
bool GameObject::isRemoved(const Component* c) const {
    return c->removed_;
}

void GameObject::componentsInto(std::vector<Component*>& out) const {
    out.clear();
    for (auto& c : components_)
        if (!c->removed_) out.push_back(c.get());
}

Component* GameObject::getComponent(std::string_view typeName) const {
    const TypeInfo* t = Registry::get().find(typeName);
    if (!t) return nullptr;
    for (auto& c : components_)
        if (!c->removed_ && t->isInstance(c.get())) return c.get();
    return nullptr;
}

void GameObject::attach(std::shared_ptr<Component> c, const std::type_info& type) {
    World::get().attachComponent(this, std::move(c), type);
}

Component* GameObject::addComponent(std::string_view typeName) {
    const TypeInfo* t = Registry::get().find(typeName);
    if (!t || !t->create) {
        Log::line("There is no component type \"" + std::string(typeName) + "\" to add to \"" +
                  path() + "\".");
        return nullptr;
    }
    auto c = t->create();
    // The plain pointer is taken before the move, which leaves c empty.
    Component* raw = c.get();
    World::get().attachComponent(this, std::move(c), t->type);
    return raw;
}

void GameObject::sendMessage(std::string_view op) {
    // Walks by index and rereads the size each time, so an operation that grows the component list
    // cannot leave a stale iterator behind.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->removed_ || !c->typeInfo()) continue;
        // Operations that take arguments are skipped, since the call passes none.
        if (const OpInfo* o = c->typeInfo()->op(op); o && o->arity == 0) o->call(c, {});
    }
}

GameObject* GameObject::findChild(std::string_view p) const {
    Transform* t = transform.find(p);
    return t ? t->gameObject() : nullptr;
}

GameObject* GameObject::child(int index) const {
    Transform* t = transform.child(index);
    return t ? t->gameObject() : nullptr;
}

GameObject* GameObject::parent() const {
    return transform.parent_;
}

void GameObject::parentChanged(bool wasActiveInHierarchy) {
    World& w = World::get();
    SceneInfo* s = w.scene(scene_);
    if (transform.parent_) {
        // scene_ still names the old scene here, so this removes the object from the roots it is
        // leaving; it does nothing if the object was not a root.
        if (s) std::erase(s->roots, this);
        int newScene = transform.parent_->scene_;
        // The whole subtree takes the new parent's scene: moving an object with two children from
        // scene 1 to scene 2 updates three handles. A std::function is used so the lambda can call
        // itself.
        std::function<void(GameObject*)> setScene = [&](GameObject* o) {
            o->scene_ = newScene;
            for (GameObject* c : o->transform.children()) setScene(c);
        };
        setScene(this);
    } else if (s && std::find(s->roots.begin(), s->roots.end(), this) == s->roots.end()) {
        // A detached object stays in its scene and goes to the end of the roots; the search above
        // prevents a second entry.
        s->roots.push_back(this);
    }
    (void)wasActiveInHierarchy;
    w.refreshActive(this);
}

GameObject* GameObject::find(std::string_view n) {
    return World::get().find(n);
}
GameObject* GameObject::findWithTag(std::string_view tag) {
    return World::get().findWithTag(tag);
}
std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    return World::get().findAllWithTag(tag);
}
GameObject* GameObject::create(std::string n) {
    World& w = World::get();
    return w.createObject(n, nullptr, w.activeScene() ? w.activeScene()->handle : 0);
}

}  // namespace cubby
