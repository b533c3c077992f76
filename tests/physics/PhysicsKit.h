// Helpers for the physics tests: a clean engine, objects with bodies made in code, and a
// component that writes down every contact and pointer call it hears.
#pragma once

#include <string>
#include <vector>

#include "../engine/Probe.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "platform/scene.h"

namespace cubby::test {

/// Every call heard by any recorder, as "label:event:other", in order.
std::vector<std::string>& heard();
/// How many entries of heard() are exactly `entry`.
int heardCount(const std::string& entry);

class ContactRecorder : public Component {
  public:
    std::string label;
    /// Destroy the other object when a contact with it begins.
    bool destroyOtherOnEnter = false;
    /// Switch this object off when a contact begins.
    bool deactivateSelfOnEnter = false;

    // What the first collision enter said.
    bool sawEnter = false;
    Vec2 enterRelative2D, enterNormal2D;
    Vec3 enterRelative3D, enterNormal3D;
    int enterContacts = 0;
    std::string enterCollider, enterOtherCollider, enterRigidbodyObject;

    void onTriggerEnter2D(Collider2D* other) override;
    void onTriggerStay2D(Collider2D* other) override;
    void onTriggerExit2D(Collider2D* other) override;
    void onCollisionEnter2D(const Collision2D& c) override;
    void onCollisionStay2D(const Collision2D& c) override;
    void onCollisionExit2D(const Collision2D& c) override;
    void onTriggerEnter(Collider* other) override;
    void onTriggerExit(Collider* other) override;
    void onCollisionEnter(const Collision& c) override;
    void onCollisionExit(const Collision& c) override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onPointerUpAsButton() override;

  private:
    void rec(const std::string& event, const GameObject* other = nullptr);
    void reactToEnter(GameObject* other);
};

/// A clean engine on the fixture content (resetEngine), default gravity, nothing heard.
void resetPhysics();
/// Runs the frames of 1/60 s (50 physics steps a second) that make up `s` seconds.
void stepSeconds(float s);

GameObject* makeObject(const std::string& name, Vec3 position);
/// An orthographic "Main Camera" at z = -10 seeing 10 units top to bottom.
GameObject* makeCamera();
ContactRecorder* listen(GameObject* g, const std::string& label);

}  // namespace cubby::test
