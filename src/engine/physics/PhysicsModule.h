// The physics of the game: one Box2D world for the flat bodies of the mini-games and the rooms'
// bodies, which share it but never touch each other.
//
// Each fixed step (50 Hz of game time, after the components' fixedUpdate):
//   1. bring Box2D up to date with the scene: bodies and colliders switched on or off, fields
//      changed by game code, transforms moved by game code (teleports), outlines that changed;
//   2. step Box2D;
//   3. write the dynamic and kinematic bodies back into their transforms and velocity fields;
//   4. find the touching pairs and call enter/stay/exit on the components of both objects.
//
// The module is one of the engine's fixed list (EngineModules.cpp), so the game, the headless
// runner, the tests and the benchmarks all get physics without a call of their own.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/ContactTracker.h"

class b2World;
class b2ContactListener;
class b2ContactFilter;

namespace cubby {

class ColliderBase;
class Rigidbody2D;
class Rigidbody;

class PhysicsModule : public EngineModule {
  public:
    static PhysicsModule& get();
    ~PhysicsModule() override;

    void fixedStep(float dt) override;
    /// Step 1 above on its own; the queries (ray casts, overlaps) call it so that they see the
    /// scene as it is now.
    void sync();

    b2World& world() { return *world_; }
    /// Enabled colliders, in the order they were switched on.
    const std::vector<ColliderBase*>& colliders() const { return colliders_; }
    const ContactTracker& contacts() const { return contacts_; }
    long stepCount() const { return steps_; }

    // Called by the components as they are switched on and off.
    void add(ColliderBase* c);
    void remove(ColliderBase* c);
    void add(Rigidbody2D* rb);
    void remove(Rigidbody2D* rb);
    void add(Rigidbody* rb);
    void remove(Rigidbody* rb);
    /// Ends the collider's contacts now (exits to both sides).
    void endContacts(ColliderBase* c);

  private:
    PhysicsModule();
    /// Keeps the pointer targets of the colliders in creation order, so that of two colliders
    /// at the same depth the later created is on top.
    void orderPointerTargets(ColliderBase* added);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<b2ContactListener> listener_;
    std::unique_ptr<b2ContactFilter> filter_;
    std::vector<ColliderBase*> colliders_;
    std::vector<ColliderBase*> later_;  // orderPointerTargets' list, kept for its room
    std::vector<Rigidbody2D*> bodies2D_;
    std::vector<Rigidbody*> bodies_;
    ContactTracker contacts_;
    bool structureDirty_ = false;
    long steps_ = 0;
};

}  // namespace cubby
