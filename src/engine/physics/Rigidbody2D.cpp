/*
 * Keeps a flat body's public fields and its Box2D body in step. pushSettings sends the fields that
 * differ from applied_, the values last exchanged, before each step and each force. MovePosition
 * only records a target, which the next beforeStep turns into a velocity for one step, or into a
 * jump for a static body. afterStep writes pose and speeds back and updates applied_ with them, so
 * simulated changes do not count as assignments.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/physics/ColliderBase.h"
#include "engine/physics/PhysicsModule.h"

namespace cubby {

CUBBY_COMPONENT(Rigidbody2D) {
    b.field("bodyType", &Rigidbody2D::bodyType);
    b.field("mass", &Rigidbody2D::mass);
    b.field("gravityScale", &Rigidbody2D::gravityScale);
    b.field("velocity", &Rigidbody2D::velocity);
    b.field("angularVelocity", &Rigidbody2D::angularVelocity);
    b.field("drag", &Rigidbody2D::drag);
    b.field("angularDrag", &Rigidbody2D::angularDrag);
    b.field("freezeRotation", &Rigidbody2D::freezeRotation);
    b.field("isKinematic", &Rigidbody2D::isKinematic);
    b.field("simulated", &Rigidbody2D::simulated);
}

namespace {
b2BodyType toB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    // Only a value outside the enum gets here; it counts as dynamic.
    return b2_dynamicBody;
}
}  // namespace

void Rigidbody2D::onEnable() {
    body_.create(PhysicsModule::get().world(), PhysicsBody::Type::Dynamic);
    // Equal values keep pushSettings from seeing a change of isKinematic. A body loaded with
    // bodyType Kinematic and isKinematic false thus stays kinematic, while isKinematic true
    // overrides any bodyType.
    applied_.isKinematic = isKinematic;
    if (isKinematic) bodyType = RigidbodyType2D::Kinematic;
    pushSettings(true);
    PhysicsModule::get().add(this);
}

void Rigidbody2D::onDisable() {
    PhysicsModule& m = PhysicsModule::get();
    // When the whole object goes, its colliders' contacts end while they still know this body.
    for (ColliderBase* c : std::vector<ColliderBase*>(body_.colliders))
        if (!c->gameObject()->activeInHierarchy()) m.endContacts(c);
    // Also makes the next sync resolve a body again for colliders that stay enabled.
    m.remove(this);
    body_.destroy();
    moving_ = moveApplied_ = false;
    // A body switched off comes back at rest (a pooled tile must not drift when it is reused).
    velocity = {};
    angularVelocity = 0;
}

void Rigidbody2D::pushSettings(bool force) {
    b2Body* b = body_.b2();
    if (!b) return;
    // isKinematic and bodyType say the same thing; whichever game code changed wins.
    if (isKinematic != applied_.isKinematic)
        bodyType = isKinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
    // Covers a change of bodyType alone: the test above finds no difference, and the flag follows.
    // If both changed, isKinematic has already won.
    isKinematic = bodyType == RigidbodyType2D::Kinematic;
    if (force || bodyType != applied_.bodyType) {
        // Box2D recalculates the mass from the fixtures here and in SetFixedRotation, so the mass
        // field must be applied again.
        b->SetType(toB2(bodyType));
        body_.massDirty = true;
    }
    if (force || mass != applied_.mass) body_.massDirty = true;
    if (force || gravityScale != applied_.gravityScale) b->SetGravityScale(gravityScale);
    if (force || drag != applied_.drag) b->SetLinearDamping(std::max(0.0f, drag));
    if (force || angularDrag != applied_.angularDrag)
        b->SetAngularDamping(std::max(0.0f, angularDrag));
    if (force || freezeRotation != applied_.freezeRotation) {
        b->SetFixedRotation(freezeRotation);
        body_.massDirty = true;
    }
    if (force || simulated != applied_.simulated) b->SetEnabled(simulated);
    if (force || velocity != applied_.velocity)
        b->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
    if (force || angularVelocity != applied_.angularVelocity)
        b->SetAngularVelocity(angularVelocity * kDeg2Rad);
    // The values follow the declaration order of Applied; two floats swapped here would still
    // compile.
    applied_ = {bodyType,        mass,           gravityScale, drag,      angularDrag,
                angularVelocity, freezeRotation, isKinematic,  simulated, velocity};
}

void Rigidbody2D::applyMassIfDirty() {
    if (body_.massDirty) body_.applyMass(mass);
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    b2Body* b = body_.b2();
    if (!b) return;
    // Sends pending changes first, so that an impulse adds to a velocity assigned just before it.
    pushSettings();
    applyMassIfDirty();
    b2Vec2 f(force.x, force.y);
    if (mode == ForceMode2D::Force) {
        b->ApplyForceToCenter(f, true);
    } else {
        // An impulse of 6 on a mass of 2 adds 3 units per second, and the field shows it at once.
        b->ApplyLinearImpulseToCenter(f, true);
        b2Vec2 v = b->GetLinearVelocity();
        velocity = applied_.velocity = {v.x, v.y};
    }
}

void Rigidbody2D::MovePosition(Vec2 position) {
    // A second call before the step replaces the first target.
    moving_ = true;
    moveTarget_ = position;
}

Vec2 Rigidbody2D::position() const {
    if (const b2Body* b = body_.b2()) return {b->GetPosition().x, b->GetPosition().y};
    return transform().position().xy();
}

void Rigidbody2D::beforeStep(float dt) {
    b2Body* b = body_.b2();
    moveApplied_ = false;
    // With dt at 0 or below, the request waits for a later step.
    if (!b || !moving_ || dt <= 0) return;
    moving_ = false;
    if (bodyType == RigidbodyType2D::Static) {
        // A static body takes no velocity in Box2D, so it is placed at the target directly.
        b->SetTransform(b2Vec2(moveTarget_.x, moveTarget_.y), b->GetAngle());
        return;
    }
    // Sweep there during the step so that contacts see the motion, then give the velocity back.
    b2Vec2 p = b->GetPosition();
    // From x 0.4 to 0.5 in 0.02 s gives 5 units per second.
    b->SetLinearVelocity(b2Vec2((moveTarget_.x - p.x) / dt, (moveTarget_.y - p.y) / dt));
    moveApplied_ = true;
}

void Rigidbody2D::afterStep() {
    b2Body* b = body_.b2();
    // Box2D did not move a body that is out of the simulation, so transform and speed fields keep
    // their values.
    if (!b || !simulated) return;
    if (moveApplied_) {
        // Without this the sweep's speed would be read into the velocity field below and the body
        // would drift on.
        b->SetLinearVelocity(b2Vec2(applied_.velocity.x, applied_.velocity.y));
        moveApplied_ = false;
    }
    if (bodyType == RigidbodyType2D::Static) {
        body_.pullPose(true);
        return;
    }
    // With rotation frozen, the transform keeps its own angle.
    body_.pullPose(!freezeRotation);
    b2Vec2 v = b->GetLinearVelocity();
    velocity = applied_.velocity = {v.x, v.y};
    angularVelocity = applied_.angularVelocity = b->GetAngularVelocity() * kRad2Deg;
}

}  // namespace cubby
