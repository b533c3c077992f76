// A physics body of the rooms (the pet on the trampoline, the egg). It is simulated in the x-y
// plane of the shared Box2D world under Physics::gravity (when `useGravity`), and touches only
// the rooms' colliders. Constraints freeze axes: FreezeAll holds it still (it still blocks and
// reports what hits it), FreezePositionX | FreezePositionZ | FreezeRotation lets it move only
// up and down.
//
// As with Rigidbody2D, the fields are the body's state and may be assigned at any time; moving
// the transform teleports the body.
#pragma once

#include <array>
#include <utility>

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Component.h"

namespace cubby {

enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
/// Are all the flags of `flag` set in `set`?
constexpr bool hasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

inline auto cubbyEnumNames(RigidbodyConstraints) {
    using E = RigidbodyConstraints;
    return std::array<std::pair<const char*, E>, 10>{{{"None", E::None},
                                                      {"FreezePositionX", E::FreezePositionX},
                                                      {"FreezePositionY", E::FreezePositionY},
                                                      {"FreezePositionZ", E::FreezePositionZ},
                                                      {"FreezeRotationX", E::FreezeRotationX},
                                                      {"FreezeRotationY", E::FreezeRotationY},
                                                      {"FreezeRotationZ", E::FreezeRotationZ},
                                                      {"FreezePosition", E::FreezePosition},
                                                      {"FreezeRotation", E::FreezeRotation},
                                                      {"FreezeAll", E::FreezeAll}}};
}
inline auto cubbyEnumNames(ForceMode) {
    using E = ForceMode;
    return std::array<std::pair<const char*, E>, 4>{{{"Force", E::Force},
                                                     {"Acceleration", E::Acceleration},
                                                     {"Impulse", E::Impulse},
                                                     {"VelocityChange", E::VelocityChange}}};
}

class Rigidbody : public Component {
  public:
    /// Kilograms.
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Moved only by game code (MovePosition or the transform); forces do nothing.
    bool isKinematic = false;
    /// Units per second (z is not simulated and reads 0 after a step).
    Vec3 velocity;
    /// Radians per second; only z turns.
    Vec3 angularVelocity;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    /// Force and Acceleration act over the next physics step; Impulse and VelocityChange
    /// change the velocity at once. Only x and y count.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void MovePosition(Vec3 position);
    /// The body's position as the simulation has it (z from the transform).
    Vec3 position() const;

    void onEnable() override;
    void onDisable() override;

    // For the physics module ---------------------------------------------------------------
    PhysicsBody* physicsBody() { return &body_; }
    void pushSettings(bool force = false);
    void applyMassIfDirty();
    void beforeStep(float dt);
    void afterStep();

  private:
    /// Frozen in both x and y: Box2D holds it as a kinematic body with no velocity.
    bool heldStill() const;
    struct Applied {
        float mass = 0, drag = 0, angularDrag = 0;
        bool isKinematic = false, heldStill = false, fixedRotation = false;
        Vec3 velocity, angularVelocity;
    };
    Applied applied_;
    bool moving_ = false, moveApplied_ = false;
    Vec3 moveTarget_;
    Vec2 frozenAt_;
    PhysicsBody body_{PhysicsKind::Room, this, true};
};

}  // namespace cubby
