/*
 * Keeps a component's transform and its Box2D body in agreement. syncedPos_ and syncedAngle_ hold
 * the last pose both sides shared: pushPoseIfMoved compares the transform with it to find moves
 * made outside the simulation, and pullPose writes the body's result back and renews it. Mass is
 * applied separately, after create has marked it dirty.
 */
#include "engine/physics/PhysicsBody.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/ColliderBase.h"
#include "engine/scene/Component.h"

namespace cubby {

namespace {
b2BodyType toB2(PhysicsBody::Type t) {
    switch (t) {
        case PhysicsBody::Type::Static:
            return b2_staticBody;
        case PhysicsBody::Type::Kinematic:
            return b2_kinematicBody;
        case PhysicsBody::Type::Dynamic:
            return b2_dynamicBody;
    }
    return b2_staticBody;
}
}  // namespace

GameObject* PhysicsBody::object() const {
    return owner_->gameObject();
}

void PhysicsBody::readTransform(Vec2& pos, float& angleDeg) const {
    const Transform& t = owner_->transform();
    pos = t.position().xy();
    angleDeg = t.eulerAngles().z;
}

void PhysicsBody::create(b2World& world, Type type) {
    if (b2_) return;
    // Recording the starting pose here keeps the first pushPoseIfMoved from seeing a move.
    readTransform(syncedPos_, syncedAngle_);
    b2BodyDef def;
    def.type = toB2(type);
    def.position.Set(syncedPos_.x, syncedPos_.y);
    def.angle = syncedAngle_ * kDeg2Rad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    b2_ = world.CreateBody(&def);
    massDirty = true;
}

void PhysicsBody::destroy() {
    if (!b2_) return;
    // Loops over a copy so that detachFromBody can change colliders. Detaching comes before
    // DestroyBody, which frees the body's fixtures too.
    std::vector<ColliderBase*> attached = colliders;
    for (ColliderBase* c : attached) c->detachFromBody();
    colliders.clear();
    b2_->GetWorld()->DestroyBody(b2_);
    b2_ = nullptr;
}

bool PhysicsBody::pushPoseIfMoved() {
    if (!b2_) return false;
    Vec2 pos;
    float angle;
    readTransform(pos, angle);
    // Compares with the last shared pose, not with the body, so a pose within the tolerances
    // leaves the body untouched.
    if (std::fabs(pos.x - syncedPos_.x) <= 1e-5f && std::fabs(pos.y - syncedPos_.y) <= 1e-5f &&
        std::fabs(angle - syncedAngle_) <= 1e-4f)
        return false;
    b2_->SetTransform(b2Vec2(pos.x, pos.y), angle * kDeg2Rad);
    syncedPos_ = pos;
    syncedAngle_ = angle;
    return true;
}

void PhysicsBody::pullPose(bool withRotation) {
    if (!b2_) return;
    Transform& t = owner_->transform();
    b2Vec2 p = b2_->GetPosition();
    Vec3 cur = t.position();
    // Only x and y come from the body; the object keeps its depth.
    if (p.x != cur.x || p.y != cur.y) t.setPosition({p.x, p.y, cur.z});
    if (withRotation) {
        float deg = b2_->GetAngle() * kRad2Deg;
        Vec3 e = t.eulerAngles();
        if (std::fabs(deg - e.z) > 1e-4f) {
            e.z = deg;
            t.setEulerAngles(e);
        }
    }
    // Read back what the transform now says, so float rounding through a parent does not look
    // like a move by game code at the next step.
    readTransform(syncedPos_, syncedAngle_);
}

// Scales the mass data that the fixtures give to the wanted total, at least 1e-4. Bodies that are
// not dynamic are left alone, though the flag is still cleared.
void PhysicsBody::applyMass(float mass) {
    massDirty = false;
    if (!b2_ || b2_->GetType() != b2_dynamicBody) return;
    mass = std::max(mass, 1e-4f);
    b2_->ResetMassData();
    b2MassData md;
    b2_->GetMassData(&md);
    if (md.mass > 0 && md.I > 0) {
        // Box2D takes the inertia about the body origin and subtracts m c^2 again (asserting a
        // positive rest), so keep the central part clear of float rounding.
        float c2 = b2Dot(md.center, md.center);
        float central = (md.I - md.mass * c2) * (mass / md.mass);
        central = std::max(central, 1e-4f * mass * c2 + 1e-6f);
        md.I = mass * c2 + central;
    } else {
        // Without mass or inertia to scale, the mass sits at the body's origin and contacts cannot
        // turn the body.
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = mass;
    b2_->SetMassData(&md);
}

}  // namespace cubby
