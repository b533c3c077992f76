/*
 * Moves the figure by tilt, makes it bounce on contact and handles its power-ups. update() steers
 * sideways and leaves the height to the physics body, and only while the manager is set and the
 * game is neither paused nor over. Both contact hooks lead into contact(), which bounces through
 * jump() or ends the game through the manager. Boots and shield end in timed routines that clear
 * isSpringBoot and isIndestructable.
 */
#include "minigames/jumper/Player.h"

#include <algorithm>
#include <cmath>

#include "minigames/jumper/GameManager.h"
#include "minigames/jumper/SoundManager.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace cubby {

CUBBY_COMPONENT(Player) {
    b.field("Game", &Player::Game);
    b.field("jumpBlue", &Player::jumpBlue);
    b.field("jumpOrange", &Player::jumpOrange);
    b.field("shieldBubble", &Player::shieldBubble);
    b.field("springBoots", &Player::springBoots);
    b.field("characterScale", &Player::characterScale);
    b.field("SFXManager", &Player::SFXManager);
    b.field("leftBorder", &Player::leftBorder);
    b.field("rightBorder", &Player::rightBorder);
    b.field("isSpringBoot", &Player::isSpringBoot);
    b.field("isIndestructable", &Player::isIndestructable);
    b.op("jump", &Player::jump);
    b.op("switchOnShield", &Player::switchOnShield);
    b.op("switchOffShield", &Player::switchOffShield);
    b.op("switchOnSpringBoots", &Player::switchOnSpringBoots);
    b.op("switchOffSpringBoots", &Player::switchOffSpringBoots);
    b.op("setIndestructable", &Player::setIndestructable);
    b.op("switchOn", &Player::switchOn);
    b.op("switchOff", &Player::switchOff);
    b.op("BubbleShieldCollision", &Player::BubbleShieldCollision);
    b.op("stopSpringBoots", &Player::stopSpringBoots);
}

Rigidbody2D* Player::body() const {
    return getComponent<Rigidbody2D>();
}

void Player::start() {
    // Half the drawn width is kept inside the view: a figure 1 wide in a view from -3 to 3 gets
    // borders at -2.5 and 2.5. The scale loses its sign, as facing left makes it negative.
    float w = 0;
    if (auto* sr = getComponent<SpriteRenderer>(); sr && sr->sprite)
        w = sr->sprite->worldSize().x * std::abs(transform().lossyScale().x);
    Camera* cam = Camera::main();
    if (!cam) {
        Log::line("Player: no main camera; the figure wraps at x = -3 and 3.");
        leftBorder = -3 + w / 2;
        rightBorder = 3 - w / 2;
        return;
    }
    // The view is orthographic: its left and right edges are the same at every depth.
    Rect view = cam->worldRect();
    leftBorder = view.x + w / 2;
    rightBorder = view.x + view.w - w / 2;
}

void Player::update() {
    GameManager* game = Game.get();
    if (!game || game->isGameOver || game->isGamePaused) return;
    float ax = Input::acceleration().x;
    Vec3 local = transform().localPosition;
    float target = local.x + 0.7f * ax;
    float maxStep = 0.5f * static_cast<float>(Time::time());
    float delta = target - local.x;
    float x = std::abs(delta) <= maxStep ? target : local.x + (delta > 0 ? maxStep : -maxStep);

    if (ax < -0.07f)
        transform().localScale = {-characterScale, characterScale, characterScale};
    else if (ax > 0.07f)
        transform().localScale = {characterScale, characterScale, characterScale};

    // The figure wraps only when more than 1 unit past a border: with 2.5 on the right, 3.6
    // becomes -2.5. Landing on the border itself, it does not wrap straight back.
    if (x < leftBorder - 1)
        x = rightBorder;
    else if (x > rightBorder + 1)
        x = leftBorder;

    transform().localPosition = {x, transform().localPosition.y, 0};
}

void Player::jump(float x) {
    if (SoundManager* sfx = SFXManager.get()) {
        sfx->setVolume(0.2f);
        sfx->playSFX(isSpringBoot ? 4 : 0);
    }
    Rigidbody2D* rb = body();
    if (!rb) return;
    // The fall speed is cleared first, so a bounce does not depend on how far the figure fell.
    // With x of 1 the impulse is 12, or 20.4 with the boots.
    rb->velocity = {0, 0};
    float impulse = isSpringBoot ? 12 * 1.7f * x : 12 * x;
    rb->addForce({0, impulse}, ForceMode2D::Impulse);
}

void Player::onTriggerEnter2D(Collider2D* other) {
    if (other) contact(other->gameObject());
}

void Player::onCollisionEnter2D(const Collision2D& c) {
    contact(c.gameObject);
}

void Player::contact(GameObject* other) {
    if (!other) return;
    if (other->name.find("platform") != std::string::npos) {
        jump(1);
        return;
    }
    Rigidbody2D* rb = body();
    // The floor ends the game only when the figure is not rising. The end panel still comes with
    // the figure switched off, since its routine runs on the manager.
    if (rb && rb->velocity.y <= 0 && other->name.find("Floor") != std::string::npos) {
        gameObject()->setActive(false);
        if (Game) Game->endGame();
    }
}

// Shield ------------------------------------------------------------------------------------

void Player::switchOnShield() {
    if (shieldBubble) shieldBubble->setActive(true);
}

void Player::switchOffShield() {
    if (shieldBubble) shieldBubble->setActive(false);
    if (auto* box = getComponent<BoxCollider2D>()) box->setEnabled(true);
    startRoutine(BubbleShieldCollision(), "BubbleShieldCollision");
}

void Player::showFigure(bool shown) {
    if (auto* sr = getComponent<SpriteRenderer>()) sr->setEnabled(shown);
}

Routine Player::BubbleShieldCollision() {
    Time::setTimeScale(1);
    isIndestructable = true;
    // Ten rounds of 0.2 seconds make the 2 seconds. Only the drawing is switched, so the object
    // stays active, and each round ends hidden, which is why the figure is shown again below.
    for (int i = 0; i < 10; ++i) {
        showFigure(true);
        co_await seconds(0.1f);
        showFigure(false);
        co_await seconds(0.1f);
    }
    showFigure(true);
    isIndestructable = false;
}

// Spring boots ------------------------------------------------------------------------------

void Player::switchOnSpringBoots() {
    if (springBoots) springBoots->setActive(true);
    // The box sits 0.3 lower while the boots are on, and switchOffSpringBoots() puts back a fixed
    // -0.5. isSpringBoot is not set here, and without it jump() keeps the plain impulse.
    if (auto* box = getComponent<BoxCollider2D>()) box->offset = {0, -0.8f};
    startRoutine(stopSpringBoots(), "stopSpringBoots");
}

void Player::switchOffSpringBoots() {
    if (springBoots) springBoots->setActive(false);
    if (auto* box = getComponent<BoxCollider2D>()) box->offset = {0, -0.5f};
}

Routine Player::stopSpringBoots() {
    Time::setTimeScale(1);
    co_await seconds(Game ? Game->springBootsTime : 0.0f);
    switchOffSpringBoots();
    isSpringBoot = false;
}

// Hooks -------------------------------------------------------------------------------------

void Player::setIndestructable(bool state) {
    isIndestructable = state;
}

void Player::switchOn(std::string name) {
    // A name with "j2" anywhere in it picks jumpBlue; any other name falls to jumpOrange.
    Ref<GameObject>& g = name.find("j2") != std::string::npos ? jumpBlue : jumpOrange;
    if (g) g->setActive(true);
}

void Player::switchOff(std::string name) {
    Ref<GameObject>& g = name.find("j2") != std::string::npos ? jumpBlue : jumpOrange;
    if (g) g->setActive(false);
}

}  // namespace cubby
