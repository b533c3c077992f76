/*
 * Sets up physics tests and turns the engine's contact and pointer callbacks into text they can
 * count. A callback on a ContactRecorder appends an entry to the one list behind heard(), and the
 * first collision enter is also copied into the recorder's own fields. A test starts from
 * resetPhysics(), builds objects and listens to them, steps frames, and then reads the list or the
 * fields. The list belongs to no object, so it lasts until somebody clears it.
 */
#include "PhysicsKit.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace cubby::test {

std::vector<std::string>& heard() {
    // Built on the first call and shared by all recorders, which keeps their entries in one common
    // order. Callers get the list itself, so a test can clear it between two taps.
    static std::vector<std::string> h;
    return h;
}

int heardCount(const std::string& entry) {
    return static_cast<int>(std::count(heard().begin(), heard().end(), entry));
}

// These three can be set by name from outside the code; the enter results are left out because the
// callbacks fill them.
CUBBY_COMPONENT(ContactRecorder) {
    b.field("label", &ContactRecorder::label);
    b.field("destroyOtherOnEnter", &ContactRecorder::destroyOtherOnEnter);
    b.field("deactivateSelfOnEnter", &ContactRecorder::deactivateSelfOnEnter);
}

void ContactRecorder::rec(const std::string& event, const GameObject* other) {
    // With another object this gives "ball:enter2D:Ground", without one "Front:down" and no
    // trailing colon. The name is copied, so the entry stays valid after the object is destroyed.
    heard().push_back(label + ":" + event + (other ? ":" + other->name : std::string()));
}

// Called last in the enter callbacks, after the entry and the details are written, because it may
// destroy the other object or switch this one off. Both can happen in one contact.
void ContactRecorder::reactToEnter(GameObject* other) {
    if (destroyOtherOnEnter) destroy(other);
    if (deactivateSelfOnEnter) gameObject()->setActive(false);
}

void ContactRecorder::onTriggerEnter2D(Collider2D* o) {
    rec("triggerEnter2D", o->gameObject());
    reactToEnter(o->gameObject());
}
void ContactRecorder::onTriggerStay2D(Collider2D* o) {
    rec("triggerStay2D", o->gameObject());
}
void ContactRecorder::onTriggerExit2D(Collider2D* o) {
    rec("triggerExit2D", o->gameObject());
}

void ContactRecorder::onCollisionEnter2D(const Collision2D& c) {
    rec("enter2D", c.gameObject);
    // Later enters still add entries to the list but leave these details alone. The flag is shared
    // with the 3D callback, so whichever kind comes first claims it.
    if (!sawEnter) {
        sawEnter = true;
        enterRelative2D = c.relativeVelocity;
        enterContacts = c.contactCount();
        // A collision may list no contact points; the normal is then zero instead of a read past
        // the end.
        enterNormal2D = c.contacts.empty() ? Vec2{} : c.contacts[0].normal;
        enterCollider = c.collider->name();
        enterOtherCollider = c.otherCollider->name();
        enterRigidbodyObject = c.rigidbody ? c.rigidbody->name() : "<none>";
    }
    reactToEnter(c.gameObject);
}
void ContactRecorder::onCollisionStay2D(const Collision2D& c) {
    rec("stay2D", c.gameObject);
}
void ContactRecorder::onCollisionExit2D(const Collision2D& c) {
    rec("exit2D", c.gameObject);
}

void ContactRecorder::onTriggerEnter(Collider* o) {
    rec("triggerEnter", o->gameObject());
    reactToEnter(o->gameObject());
}
void ContactRecorder::onTriggerExit(Collider* o) {
    rec("triggerExit", o->gameObject());
}

void ContactRecorder::onCollisionEnter(const Collision& c) {
    rec("enter", c.gameObject);
    if (!sawEnter) {
        sawEnter = true;
        enterRelative3D = c.relativeVelocity;
        enterContacts = c.contactCount();
        enterNormal3D = c.contacts.empty() ? Vec3{} : c.contacts[0].normal;
        enterCollider = c.collider->name();
        enterRigidbodyObject = c.rigidbody ? c.rigidbody->name() : "<none>";
    }
    reactToEnter(c.gameObject);
}
void ContactRecorder::onCollisionExit(const Collision& c) {
    rec("exit", c.gameObject);
}

void ContactRecorder::onPointerDown() {
    rec("down");
}
void ContactRecorder::onPointerDrag() {
    rec("drag");
}
void ContactRecorder::onPointerUp() {
    rec("up");
}
void ContactRecorder::onPointerUpAsButton() {
    rec("click");
}

void resetPhysics() {
    // The engine goes first, so that whatever the reset itself makes recorders write or the log
    // receive is dropped by the two last lines.
    resetEngine();
    Physics2D::gravity = {0, -9.81f};
    Physics::gravity = {0, -9.81f, 0};
    heard().clear();
    Log::takeNew();
}

void stepSeconds(float s) {
    // Rounds to the nearest frame: 2 s gives 120 frames, 0.01 s is 0.6 of a frame and gives 1, and
    // 0.005 s gives none.
    stepFrames(static_cast<int>(std::lround(s * 60)));
}

GameObject* makeObject(const std::string& name, Vec3 position) {
    GameObject* g = GameObject::create(name);
    g->transform.localPosition = position;
    return g;
}

GameObject* makeCamera() {
    GameObject* g = makeObject("Main Camera", {0, 0, -10});
    g->tag = "MainCamera";
    // The size is half the visible height, so 5 shows 10 units.
    g->addComponent<Camera>()->orthographicSize = 5;
    return g;
}

ContactRecorder* listen(GameObject* g, const std::string& label) {
    auto* r = g->addComponent<ContactRecorder>();
    r->label = label;
    return r;
}

}  // namespace cubby::test
