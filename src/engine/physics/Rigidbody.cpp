/*
 * Keeps a room body's public fields and its Box2D body in step. pushSettings compares the fields
 * with applied_, the values last exchanged, so that game code may assign them at any time. Around
 * the world step, beforeStep supplies gravity, turns a MovePosition target into a velocity and
 * clears speed along frozen axes; afterStep takes the move velocity away again, corrects frozen
 * coordinates, and writes pose and speeds back. Field and applied_ are then set together, so a
 * simulated speed is not mistaken for an assignment.
 */
#include "engine/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/physics/ColliderBase.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"

namespace cubby {

CUBBY_COMPONENT(Rigidbody) {
    b.field("mass", &Rigidbody::mass);
    b.field("drag", &Rigidbody::drag);
    b.field("angularDrag", &Rigidbody::angularDrag);
    b.field("useGravity", &Rigidbody::useGravity);
    b.field("isKinematic", &Rigidbody::isKinematic);
    b.field("velocity", &Rigidbody::velocity);
    b.field("angularVelocity", &Rigidbody::angularVelocity);
    b.field("constraints", &Rigidbody::constraints);
}

// Both flags are needed: FreezeAll (126) contains 2 and 4 and passes, while FreezePositionX alone
// leaves the body dynamic and its axis is held around each step.
bool Rigidbody::heldStill() const {
    return hasConstraint(constraints, RigidbodyConstraints::FreezePositionX) &&
           hasConstraint(constraints, RigidbodyConstraints::FreezePositionY);
}

void Rigidbody::onEnable() {
    body_.create(PhysicsModule::get().world(), PhysicsBody::Type::Dynamic);
    // Gravity is applied here as a force, so that the rooms can have their own.
    body_.b2()->SetGravityScale(0);
    // The new Box2D body has none of the settings, while applied_ may still hold those of an
    // earlier enable, so everything is sent.
    pushSettings(true);
    PhysicsModule::get().add(this);
}

void Rigidbody::onDisable() {
    PhysicsModule& m = PhysicsModule::get();
    // Must come before destroy, which detaches the colliders. The loop runs over a copy because
    // exit callbacks could change the body's own list.
    for (ColliderBase* c : std::vector<ColliderBase*>(body_.colliders))
        if (!c->gameObject()->activeInHierarchy()) m.endContacts(c);
    // Marks the structure dirty, so the next sync resolves a body again for colliders that stay
    // enabled.
    m.remove(this);
    body_.destroy();
    moving_ = moveApplied_ = false;
    // A body switched off comes back at rest.
    velocity = {};
    angularVelocity = {};
}

void Rigidbody::pushSettings(bool force) {
    b2Body* b = body_.b2();
    if (!b) return;
    bool still = heldStill();
    bool fixedRotation = hasConstraint(constraints, RigidbodyConstraints::FreezeRotationZ);
    if (force || isKinematic != applied_.isKinematic || still != applied_.heldStill) {
        // Box2D recalculates the mass from the fixtures on a type change, hence the dirty flag;
        // SetFixedRotation below does the same.
        b->SetType(isKinematic || still ? b2_kinematicBody : b2_dynamicBody);
        body_.massDirty = true;
    }
    if (force || mass != applied_.mass) body_.massDirty = true;
    if (force || drag != applied_.drag) b->SetLinearDamping(std::max(0.0f, drag));
    if (force || angularDrag != applied_.angularDrag)
        b->SetAngularDamping(std::max(0.0f, angularDrag));
    if (force || fixedRotation != applied_.fixedRotation) {
        b->SetFixedRotation(fixedRotation);
        body_.massDirty = true;
    }
    // A kinematic body here moves only by MovePosition or its transform.
    if (isKinematic || still) {
        b->SetLinearVelocity(b2Vec2(0, 0));
        b->SetAngularVelocity(0);
    } else {
        // When a hold ends, the velocity is sent even if unchanged, because the branch above had
        // zeroed it in Box2D.
        if (force || velocity != applied_.velocity || still != applied_.heldStill)
            b->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
        if (force || angularVelocity != applied_.angularVelocity)
            b->SetAngularVelocity(fixedRotation ? 0 : angularVelocity.z);
    }
    applied_ = {mass,  drag,          angularDrag, isKinematic,
                still, fixedRotation, velocity,    angularVelocity};
}

void Rigidbody::applyMassIfDirty() {
    // The mass is spread over the fixtures, so sync calls this after refreshFixtures.
    if (body_.massDirty) body_.applyMass(mass);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    b2Body* b = body_.b2();
    if (!b) return;
    // Pending field changes go in first, so the force acts on the current type, mass and velocity.
    pushSettings();
    applyMassIfDirty();
    if (b->GetType() != b2_dynamicBody) return;
    b2Vec2 f(force.x, force.y);
    switch (mode) {
        case ForceMode::Force:
            b->ApplyForceToCenter(f, true);
            return;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Box2D's division by it, so heavy and light bodies
            // speed up alike.
            b->ApplyForceToCenter(b->GetMass() * f, true);
            return;
        case ForceMode::Impulse:
            b->ApplyLinearImpulseToCenter(f, true);
            break;
        case ForceMode::VelocityChange:
            b->SetLinearVelocity(b->GetLinearVelocity() + f);
            break;
    }
    // Reached only by the two modes that act at once; the field shows the new speed without
    // waiting for a step.
    b2Vec2 v = b->GetLinearVelocity();
    velocity = applied_.velocity = {v.x, v.y, 0};
}

void Rigidbody::MovePosition(Vec3 position) {
    moving_ = true;
    moveTarget_ = position;
}

// Reads the Box2D pose while there is a body, so a transform moved since the last sync does not
// show here yet.
Vec3 Rigidbody::position() const {
    Vec3 p = transform().position();
    if (const b2Body* b = body_.b2()) return {b->GetPosition().x, b->GetPosition().y, p.z};
    return p;
}

void Rigidbody::beforeStep(float dt) {
    b2Body* b = body_.b2();
    moveApplied_ = false;
    if (!b) return;
    // With dt at 0 the request stays pending. Moving from x 1 to 1.5 in 0.02 s needs 25 units per
    // second; this step then skips gravity and the axis freezing.
    if (moving_ && dt > 0) {
        moving_ = false;
        b2Vec2 p = b->GetPosition();
        b->SetLinearVelocity(b2Vec2((moveTarget_.x - p.x) / dt, (moveTarget_.y - p.y) / dt));
        moveApplied_ = true;
        return;
    }
    if (b->GetType() != b2_dynamicBody) return;
    if (useGravity) {
        Vec3 g = Physics::gravity;
        b->ApplyForceToCenter(b->GetMass() * b2Vec2(g.x, g.y), true);
    }
    // One frozen axis: it keeps its coordinate and gets no speed along it.
    frozenAt_ = {b->GetPosition().x, b->GetPosition().y};
    b2Vec2 v = b->GetLinearVelocity();
    if (hasConstraint(constraints, RigidbodyConstraints::FreezePositionX)) v.x = 0;
    if (hasConstraint(constraints, RigidbodyConstraints::FreezePositionY)) v.y = 0;
    b->SetLinearVelocity(v);
}

void Rigidbody::afterStep() {
    b2Body* b = body_.b2();
    if (!b) return;
    // The move's speed lasts one step: a dynamic body gets back the velocity of the last sync,
    // others stop.
    if (moveApplied_) {
        bool dynamic = b->GetType() == b2_dynamicBody;
        b->SetLinearVelocity(dynamic ? b2Vec2(applied_.velocity.x, applied_.velocity.y)
                                     : b2Vec2(0, 0));
        moveApplied_ = false;
    } else if (b->GetType() == b2_dynamicBody) {
        bool fx = hasConstraint(constraints, RigidbodyConstraints::FreezePositionX);
        bool fy = hasConstraint(constraints, RigidbodyConstraints::FreezePositionY);
        // Contacts can push the body along a frozen axis during the step, so the coordinate saved
        // in beforeStep is restored.
        if (fx || fy) {
            b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
            if (fx) p.x = frozenAt_.x, v.x = 0;
            if (fy) p.y = frozenAt_.y, v.y = 0;
            b->SetTransform(p, b->GetAngle());
            b->SetLinearVelocity(v);
        }
    }
    body_.pullPose(!hasConstraint(constraints, RigidbodyConstraints::FreezeRotationZ));
    b2Vec2 v = b->GetLinearVelocity();
    velocity = applied_.velocity = {v.x, v.y, 0};
    angularVelocity = applied_.angularVelocity = {0, 0, b->GetAngularVelocity()};
}

}  // namespace cubby
