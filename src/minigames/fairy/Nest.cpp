/*
 * Swings a nest about its resting place and catches a bird that falls into its trigger. A catch
 * freezes the bird's physics, hangs it on the nest, asks FairyGameManager for the next nest the
 * first time, may raise the camera, and starts the routine that glides the bird to its seat. That
 * routine runs on the manager, when there is one, under the name "landing", which is how
 * StopLandings reaches it.
 */
#include "minigames/fairy/Nest.h"

#include <cmath>

#include "minigames/fairy/Bird.h"
#include "minigames/fairy/FairyGameManager.h"
#include "minigames/fairy/FairySoundManager.h"
#include "minigames/fairy/MainCamera.h"

namespace cubby {

CUBBY_COMPONENT(Nest) {
    b.field("isStaticNest", &Nest::isStaticNest);
    b.field("isNestGenerated", &Nest::isNestGenerated);
    b.field("isCameraPoint", &Nest::isCameraPoint);
    b.field("landingPosition", &Nest::landingPosition);
    b.field("direction", &Nest::direction);
    b.field("amountOfDisplacement", &Nest::amountOfDisplacement);
    b.field("speed", &Nest::speed);
    b.field("isMovingRight", &Nest::isMovingRight);
    b.field("initialPosition", &Nest::initialPosition);
    b.field("initialXComponent", &Nest::initialXComponent);
}

void Nest::awake() {
    initialPosition = transform().localPosition;
    // The rest coordinate on the swing axis, chosen by the same test as in update, so direction
    // must be set before awake runs.
    initialXComponent = direction == 1 ? initialPosition.z : initialPosition.x;
}

void Nest::update() {
    if (isStaticNest) return;
    // The offset is worked out afresh from the clock, so errors do not add up: with a rest
    // coordinate of 1 and a displacement of 2, the nest stays between -1 and 3.
    float s = std::sin(static_cast<float>(Time::time()) * speed) * amountOfDisplacement;
    if (isMovingRight) s = -s;
    Vec3 p = transform().localPosition;
    if (direction == 1)
        p.z = initialXComponent + s;
    else
        p.x = initialXComponent + s;
    transform().localPosition = p;
}

void Nest::onTriggerEnter2D(Collider2D* other) {
    GameObject* g = other ? other->gameObject() : nullptr;
    if (!g) return;
    // Only a body moving downwards is caught, so a bird can rise through a nest from below.
    if (auto* body = g->getComponent<Rigidbody2D>(); body && body->velocity.y < 0) {
        body->bodyType = RigidbodyType2D::Kinematic;
        body->isKinematic = true;
        body->velocity = {0, 0};
        // Must precede the landing routine, whose start and target are positions local to this
        // nest. As a child, the bird also follows the swing.
        g->transform.setParent(&transform());
        if (!isNestGenerated) {
            isNestGenerated = true;
            if (FairyGameManager* m = FairyGameManager::instance.get()) m->GenerateNewNest();
        }
        if (isCameraPoint)
            if (MainCamera* cam = MainCamera::instance.get())
                cam->MoveCameraUp(transform().position().y + 6.5f);
        // The settling runs on the manager, which stays active when the playing field is
        // hidden for a pause, so a pause mid-landing cannot leave the bird stuck.
        Component* runner = FairyGameManager::instance.get();
        if (!runner) runner = this;
        runner->startRoutine(landing(Ref<GameObject>(g), 0.25f), "landing");
    }
    if (g->name == "ExitPoint") {
        Log::line(g->name);
        FairyGameManager* m = FairyGameManager::instance.get();
        if (m && m->isDefaultNest(gameObject()))
            gameObject()->setActive(false);  // the first three come back with the next game
        else
            destroy(gameObject());
    }
}

void Nest::StopLandings() {
    if (FairyGameManager* m = FairyGameManager::instance.get()) m->stopRoutine("landing");
}

Routine Nest::landing(Ref<GameObject> bird, float duration) {
    if (FairySoundManager* s = FairySoundManager::instance.get()) s->PlayBirdLand();
    GameObject* g = bird.get();
    if (!g) co_return;
    Vec3 from = g->transform.localPosition;
    Vec3 target = {0, landingPosition, 0};
    float i = 0;
    // For 0.25 s the rate is 4, so frames of 0.1 s take i to 0.4, 0.8 and 1.2; k is capped at 1 so
    // the bird does not overshoot.
    float rate = 1 / duration;
    while (i < 1) {
        i += rate * Time::deltaTime();
        float k = i < 1 ? i : 1;
        if (GameObject* b = bird.get()) b->transform.localPosition = from + (target - from) * k;
        co_await nextFrame();
    }
    if (GameObject* b = bird.get())
        if (auto* c = b->getComponent<Bird>()) c->isBirdMoving = false;
}

}  // namespace cubby
