/*
 * Runs one character's rise: pop opens a hit window, endOfRise closes it after a second, and in
 * between hit may close it early. Touches reach hit by two ways, update and onPointerDown, both
 * guarded by canSmash. The shared mode number decides which mode class gets the score, the miss
 * and the blam.
 */
#include "minigames/ninja/Ninja.h"

#include "minigames/ninja/GameScene.h"
#include "minigames/ninja/HostageScene.h"
#include "minigames/ninja/Levels.h"
#include "minigames/ninja/MenuScene.h"
#include "minigames/ninja/NinjaStage.h"
#include "minigames/ninja/TimerGameScene.h"
#include "platform/input.h"
#include "platform/render.h"

namespace cubby {

CUBBY_COMPONENT(Ninja) {
    b.field("animator", &Ninja::animator);
    b.field("canSmash", &Ninja::canSmash);
    b.field("isSmashed", &Ninja::isSmashed);
    b.op("pop", &Ninja::pop);
}

void Ninja::awake() {
    // Hittable only while up.
    if (auto* c = getComponent<Collider2D>()) c->setEnabled(false);
}

void Ninja::start() {
    if (!animator) animator = getComponent<Animator>();
    canSmash = false;
}

// The flag and the collider change together here, so a character that is down neither counts hits
// nor takes the pointer.
void Ninja::setHittable(bool on) {
    canSmash = on;
    if (auto* c = getComponent<Collider2D>()) c->setEnabled(on);
}

bool Ninja::isHostage() const {
    const std::string& n = name();
    // These are the names of set 1 in NinjaMode: "n1" followed by the hole index 0 to 6.
    return n.size() == 3 && n[0] == 'n' && n[1] == '1' && n[2] >= '0' && n[2] <= '6';
}

void Ninja::pop() {
    if (Animator* a = animator.get()) a->SetBool("pop", true);
    setHittable(true);
    startRoutine(endOfRise(), "endOfRise");
}

Routine Ninja::endOfRise() {
    co_await seconds(1.0f);
    setHittable(false);
    // The mode number defaults to 1 and outlives a game, so without the scene test the title's
    // characters would count as misses.
    if (NinjaStage::loadedScene() != Levels::Menu && MenuScene::modeNum == 1) {
        if (!isSmashed)
            GameScene::updateMisses();
        else
            Log::debug("smashed");
    }
    // Cleared only after the miss test has read it, so that the next rise starts unhit.
    isSmashed = false;
}

void Ninja::update() {
    if (Animator* a = animator.get();
        a && a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.disappear"))
        a->SetBool("pop", false);
    // The touch's phase is not tested, so a resting finger also hits a character that rises under
    // it.
    if (Input::touchCount() != 1) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    Vec2 screen = Input::getTouch(0).position;
    Vec3 world = cam->screenToWorldPoint({screen.x, screen.y, 10});
    Collider2D* under = Physics2D::OverlapPoint(world.xy());
    if (under && under == getComponent<Collider2D>() && canSmash) hit();
}

void Ninja::onPointerDown() {
    if (canSmash) hit();
}

void Ninja::hit() {
    // Characters of the title scene are only for show.
    if (NinjaStage::loadedScene() == Levels::Menu) return;
    switch (MenuScene::modeNum) {
        case 1:
            GameScene::updateScore();
            // Set in mode 1 alone, the only mode whose endOfRise reads it.
            isSmashed = true;
            break;
        case 2:
            HostageScene::updateScore(!isHostage());
            break;
        case 4:
            TimerGameScene::updateScore();
            break;
        default:
            break;
    }
    // Closes the window at once; otherwise a finger held down would score again on every frame
    // until the second is over.
    setHittable(false);
    Vec2 at = transform().position().xy();
    switch (MenuScene::modeNum) {
        case 1:
            GameScene::showBlam(at);
            break;
        case 2:
            HostageScene::showBlam(at);
            break;
        case 4:
            TimerGameScene::showBlam(at);
            break;
        default:
            break;
    }
}

}  // namespace cubby
