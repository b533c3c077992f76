// A flat physics body of the mini-games. Dynamic bodies fall under Physics2D::gravity times
// `gravityScale` and are pushed by contacts and forces; kinematic ones move only by their
// velocity or MovePosition; static ones stand. Colliders on the same object and below it move
// with the body.
//
// The fields are the body's state: assign them freely (the change reaches Box2D before the next
// step or force); after each step `velocity` and `angularVelocity` read what Box2D simulated.
// Moving the transform directly teleports the body.
#pragma once

#include <array>
#include <utility>

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Component.h"

namespace cubby {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

inline auto cubbyEnumNames(RigidbodyType2D) {
    using E = RigidbodyType2D;
    return std::array<std::pair<const char*, E>, 3>{
        {{"Dynamic", E::Dynamic}, {"Kinematic", E::Kinematic}, {"Static", E::Static}}};
}
inline auto cubbyEnumNames(ForceMode2D) {
    using E = ForceMode2D;
    return std::array<std::pair<const char*, E>, 2>{{{"Force", E::Force}, {"Impulse", E::Impulse}}};
}

class Rigidbody2D : public Component {
  public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    /// Kilograms; the colliders give the shape of the inertia, not the mass.
    float mass = 1;
    float gravityScale = 1;
    /// Units per second.
    Vec2 velocity;
    /// Degrees per second, counter-clockwise.
    float angularVelocity = 0;
    /// Linear and angular damping (0 = none).
    float drag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    /// Mirrors bodyType == Kinematic; setting it to false makes the body dynamic.
    bool isKinematic = false;
    /// False takes the body out of the simulation (no motion, no contacts, no queries).
    bool simulated = true;

    /// Force (newtons, acting over the next physics step) or Impulse (changes the velocity at
    /// once by impulse / mass). Ignored while the body is switched off.
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Moves the body to `position` over the next physics step, pushing what is in the way.
    void MovePosition(Vec2 position);
    /// The body's position as the simulation has it.
    Vec2 position() const;

    void onEnable() override;
    void onDisable() override;

    // For the physics module ---------------------------------------------------------------
    PhysicsBody* physicsBody() { return &body_; }
    /// Brings Box2D up to date with the fields (all of them when `force`).
    void pushSettings(bool force = false);
    void applyMassIfDirty();
    void beforeStep(float dt);
    void afterStep();

  private:
    struct Applied {
        RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
        float mass = 0, gravityScale = 0, drag = 0, angularDrag = 0, angularVelocity = 0;
        bool freezeRotation = false, isKinematic = false, simulated = true;
        Vec2 velocity;
    };
    Applied applied_;
    bool moving_ = false, moveApplied_ = false;
    Vec2 moveTarget_;
    PhysicsBody body_{PhysicsKind::Flat, this, true};
};

}  // namespace cubby
