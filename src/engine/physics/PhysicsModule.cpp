#include "engine/physics/PhysicsModule.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/ColliderBase.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

namespace cubby {

namespace {

class Listener : public b2ContactListener {
  public:
    explicit Listener(ContactTracker& t) : tracker_(t) {}
    void BeginContact(b2Contact* contact) override { tracker_.noteBegin(contact); }

  private:
    ContactTracker& tracker_;
};

// Triggers never make Box2D contacts (the tracker tests their overlaps itself, also between
// static and kinematic bodies); the flat and the rooms' bodies never meet.
class Filter : public b2ContactFilter {
  public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return false;
        return (a->GetFilterData().categoryBits & b->GetFilterData().maskBits) != 0;
    }
};

}  // namespace

PhysicsModule& PhysicsModule::get() {
    static PhysicsModule m;
    return m;
}

PhysicsModule::PhysicsModule()
    : world_(std::make_unique<b2World>(b2Vec2(Physics2D::gravity.x, Physics2D::gravity.y))),
      listener_(std::make_unique<Listener>(contacts_)),
      filter_(std::make_unique<Filter>()) {
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(filter_.get());
    // Sleeping bodies would miss changes made by game code (a tile whose gravity scale goes
    // from 0 to 1 must fall); the scenes are small enough to keep every body awake.
    world_->SetAllowSleeping(false);
}

// The components may already be gone at exit; the Box2D world frees its own bodies.
PhysicsModule::~PhysicsModule() = default;

void PhysicsModule::add(ColliderBase* c) {
    colliders_.push_back(c);
    structureDirty_ = true;
    orderPointerTargets(c);
}

void PhysicsModule::remove(ColliderBase* c) {
    Input::removeTarget(c);
    contacts_.forget(c);
    std::erase(colliders_, c);
    structureDirty_ = true;
}

void PhysicsModule::add(Rigidbody2D* rb) {
    bodies2D_.push_back(rb);
    structureDirty_ = true;
}

void PhysicsModule::remove(Rigidbody2D* rb) {
    std::erase(bodies2D_, rb);
    structureDirty_ = true;
}

void PhysicsModule::add(Rigidbody* rb) {
    bodies_.push_back(rb);
    structureDirty_ = true;
}

void PhysicsModule::remove(Rigidbody* rb) {
    std::erase(bodies_, rb);
    structureDirty_ = true;
}

void PhysicsModule::endContacts(ColliderBase* c) {
    contacts_.forget(c);
}

void PhysicsModule::orderPointerTargets(ColliderBase* added) {
    Input::addTarget(added);
    // Input lets the later of two equal targets win; a collider switched on again must not
    // jump above colliders made after it.
    std::vector<ColliderBase*>& later = later_;
    later.clear();
    for (ColliderBase* c : colliders_)
        if (c != added && c->serial() > added->serial()) later.push_back(c);
    if (later.empty()) return;
    PointerTarget* pressed = Input::pressedTarget();
    for (ColliderBase* c : later)
        if (static_cast<PointerTarget*>(c) == pressed) return;  // keep the press alive
    std::sort(later.begin(), later.end(),
              [](ColliderBase* a, ColliderBase* b) { return a->serial() < b->serial(); });
    for (ColliderBase* c : later) {
        Input::removeTarget(c);
        Input::addTarget(c);
    }
}

void PhysicsModule::sync() {
    world_->SetGravity(b2Vec2(Physics2D::gravity.x, Physics2D::gravity.y));
    bool all = structureDirty_;
    structureDirty_ = false;
    for (ColliderBase* c : colliders_)
        if (all || c->parentsChanged()) c->attachTo(c->resolveBody());
    for (Rigidbody2D* rb : bodies2D_) {
        rb->pushSettings();
        rb->physicsBody()->pushPoseIfMoved();
    }
    for (Rigidbody* rb : bodies_) {
        rb->pushSettings();
        rb->physicsBody()->pushPoseIfMoved();
    }
    for (ColliderBase* c : colliders_)
        if (PhysicsBody* own = c->ownBody(); own && c->body() == own) own->pushPoseIfMoved();
    for (ColliderBase* c : colliders_) c->refreshFixtures();
    for (Rigidbody2D* rb : bodies2D_) rb->applyMassIfDirty();
    for (Rigidbody* rb : bodies_) rb->applyMassIfDirty();
}

void PhysicsModule::fixedStep(float dt) {
    sync();
    for (Rigidbody2D* rb : bodies2D_) rb->beforeStep(dt);
    for (Rigidbody* rb : bodies_) rb->beforeStep(dt);
    world_->Step(dt, 8, 3);
    ++steps_;
    for (Rigidbody2D* rb : bodies2D_) rb->afterStep();
    for (Rigidbody* rb : bodies_) rb->afterStep();
    contacts_.collect(*world_, colliders_);
    contacts_.dispatch();
}

}  // namespace cubby
