/*
 * Switches the bird's body between kinematic at rest and dynamic in flight. A tap launches it, a
 * fall onto the exit point starts a delayed ending, and that ending reports to the manager. The
 * manager reads isBirdMoving to count height only while the bird perches, and resets the bird
 * between rounds.
 */
#include "minigames/fairy/Bird.h"

#include "minigames/fairy/FairyGameManager.h"
#include "minigames/fairy/FairySoundManager.h"
#include "platform/render.h"

namespace cubby {

CUBBY_COMPONENT(Bird) {
    b.field("isBirdMoving", &Bird::isBirdMoving);
    b.field("force", &Bird::force);
    b.field("initPos", &Bird::initPos);
    b.op("OnTap", &Bird::OnTap);
    b.op("SetDefaultPosition", &Bird::SetDefaultPosition);
    b.op("StopCo", &Bird::StopCo);
    b.op("WaitAndActive", &Bird::WaitAndActive);
    b.staticField("instance", &Bird::instance);
}

namespace {

/// The routines of the bird run on the manager, which stays active while the playing field
/// (the bird's parent) is hidden for a pause.
Component* runner(Bird* bird) {
    Component* m = FairyGameManager::instance.get();
    return m ? m : bird;
}

}  // namespace

void Bird::awake() {
    instance = std::static_pointer_cast<Bird>(shared_from_this());
    initPos = transform().position();
}

// Undoes any turn relative to the parent on each frame, so the bird stays upright.
void Bird::update() {
    transform().localEulerAngles = {0, 0, 0};
}

// Ignored in flight, so there is one jump for each perch.
void Bird::OnTap() {
    FairyGameManager* m = FairyGameManager::instance.get();
    if (!m || !m->isGameRunning || isBirdMoving || m->isGamePaused) return;
    if (FairySoundManager* s = FairySoundManager::instance.get()) s->PlayBirdFly();
    if (auto* r = getComponent<SpriteRenderer>()) r->sortingOrder = 3;
    auto* body = getComponent<Rigidbody2D>();
    if (body) {
        body->bodyType = RigidbodyType2D::Dynamic;
        body->isKinematic = false;
    }
    // Leaves the nest for the playing field, or the bird would go on following the nest's
    // movement.
    if (transform().parent() && m->gamePlayPanel)
        transform().setParent(&m->gamePlayPanel->transform);
    if (body) body->addForce({0, force});
    isBirdMoving = true;
}

void Bird::onTriggerEnter2D(Collider2D* other) {
    auto* body = getComponent<Rigidbody2D>();
    // Only a falling bird counts; touching the exit point on the way up does nothing.
    if (!body || body->velocity.y >= 0 || !other || !other->gameObject()) return;
    if (other->gameObject()->tag != "ExitPoint") return;
    body->velocity = {Random::range(-2.5f, 2.5f), 0};
    // A slow last fall; startGame sets the gravity back to 1.3 for the next round.
    body->gravityScale = 0.2f;
    runner(this)->startRoutine(WaitAndActive(), "WaitAndActive");
}

Routine Bird::WaitAndActive() {
    // The bird may be gone after the wait, so it is reached through a reference that can be
    // tested.
    Ref<Bird> self(this);
    co_await seconds(1.0f);
    FairyGameManager* m = FairyGameManager::instance.get();
    if (m && m->gamePlayPanel) m->gamePlayPanel->setActive(false);
    if (m) m->GameComplete();
    if (Bird* b = self.get()) b->gameObject()->setActive(false);
}

void Bird::SetDefaultPosition() {
    FairyGameManager* m = FairyGameManager::instance.get();
    if (m && m->gamePlayPanel) transform().setParent(&m->gamePlayPanel->transform);
    // Set after the parent, so the world position is right whatever the parent change did.
    transform().setPosition(initPos);
    if (auto* body = getComponent<Rigidbody2D>()) {
        body->bodyType = RigidbodyType2D::Kinematic;
        body->isKinematic = true;
        body->velocity = {0, 0};
    }
    isBirdMoving = false;
}

// Uses the same runner that started the routine. The bird is switched on again because the
// routine's last step may already have hidden it.
void Bird::StopCo() {
    runner(this)->stopRoutine("WaitAndActive");
    gameObject()->setActive(true);
}

}  // namespace cubby
