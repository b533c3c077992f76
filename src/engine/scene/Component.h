// The base of every piece of behaviour attached to a scene object. The World calls the
// lifecycle hooks in the engine's frame order:
//   load: every object is created, then awake() and onEnable() per component in file order,
//         then start() before the component's first update();
//   frame: input -> fixedUpdate() and physics (50 Hz) -> update() -> due scheduled calls ->
//          routines -> lateUpdate() -> drawing -> end-of-frame waits, destroys, scene switch.
// Components reach each other by name through the registry (fields, operations), so content
// can wire buttons, animation events and scheduled calls to operations by their names.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Assert.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace cubby {

struct TypeInfo;
class Collider2D;
struct Collision2D;
class Collider;
struct Collision;

/// Identifies one running routine.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const { return owner()->transform; }
    const std::string& name() const { return owner()->name; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

    /// The registered type of this component (nullptr for unregistered helper classes).
    const TypeInfo* typeInfo() const { return type_; }
    /// The registered type name, or "Component".
    const std::string& typeName() const;

    template <class T>
    T* getComponent() const {
        return owner()->getComponent<T>();
    }

    // Lifecycle ---------------------------------------------------------------------------
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    /// Immediate-mode interface drawing (the debug panel), once a frame while enabled.
    virtual void onGui() {}

    // Pointer on this object's own collider (the topmost one under the pointer) --------------
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}
    /// Released over the same collider it was pressed on.
    virtual void onPointerUpAsButton() {}

    // Contacts, dispatched after the physics step ---------------------------------------------
    virtual void onTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void onTriggerStay2D(Collider2D* /*other*/) {}
    virtual void onTriggerExit2D(Collider2D* /*other*/) {}
    virtual void onCollisionEnter2D(const Collision2D& /*c*/) {}
    virtual void onCollisionStay2D(const Collision2D& /*c*/) {}
    virtual void onCollisionExit2D(const Collision2D& /*c*/) {}
    virtual void onTriggerEnter(Collider* /*other*/) {}
    virtual void onTriggerExit(Collider* /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*c*/) {}
    virtual void onCollisionExit(const Collision& /*c*/) {}

    // Scheduled calls by operation name ----------------------------------------------------
    /// Calls the registered operation `op` after `delay` seconds of game time.
    void invoke(const std::string& op, float delay);
    void invokeRepeating(const std::string& op, float delay, float rate);
    void cancelInvoke(const std::string& op);
    void cancelInvoke();
    bool isInvoking(const std::string& op) const;
    bool isInvoking() const;

    // Routines -------------------------------------------------------------------------------
    /// Starts a routine on this component; it runs at once up to its first wait.
    RoutineHandle startRoutine(Routine routine, std::string name = {});
    /// Starts the registered routine operation `op` by name.
    RoutineHandle startRoutine(const std::string& op);
    void stopRoutine(RoutineHandle h);
    void stopRoutine(const std::string& name);
    void stopAllRoutines();
    bool isRoutineRunning(const std::string& name) const;

    /// Calls a registered operation by name with text arguments; false when there is none (an
    /// unknown name is logged, once for each type and name) or the arguments do not fit.
    bool callOperation(std::string_view op, const std::vector<std::string>& args = {});

  private:
    friend class World;
    friend class GameObject;
    /// The object this component belongs to: one made in code must be added to an object
    /// (GameObject::addComponent) before it is used as part of one.
    GameObject* owner() const {
        CUBBY_ASSERT(owner_, "a component used before it was added to an object");
        return owner_;
    }
    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool awoken_ = false;
    bool removed_ = false;         // destroyed on its own; gone at the end of the frame
    bool enableNotified_ = false;  // onEnable ran without a matching onDisable
};

}  // namespace cubby
