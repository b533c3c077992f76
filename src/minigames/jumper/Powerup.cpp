/*
 * Turns a touch by the figure into one of three effects. onEnable reads the type and picture from
 * the object's tag, and onTriggerEnter2D then either hands a shield or boots to the player and
 * returns the item to the manager, or starts a flight. During a flight the item itself stays
 * active but hidden: update lifts the figure while the stopJumping routine waits to restore its
 * physics. The jump flag ties these together.
 */
#include "minigames/jumper/Powerup.h"

#include <charconv>

#include "minigames/jumper/GameManager.h"
#include "minigames/jumper/Player.h"
#include "minigames/jumper/SoundManager.h"
#include "platform/physics.h"

namespace cubby {

CUBBY_COMPONENT(Powerup) {
    b.field("jump", &Powerup::jump);
    b.field("player", &Powerup::player);
    b.field("itemPower", &Powerup::itemPower);
    b.field("Game", &Powerup::Game);
    b.field("itemType", &Powerup::itemType);
    b.field("mySprites", &Powerup::mySprites);
    b.field("myObjects", &Powerup::myObjects);
    b.field("SFXManager", &Powerup::SFXManager);
    b.op("stopJumping", &Powerup::stopJumping);
}

namespace {
/// The number in a tag after the given word is taken out ("ItemType3" or "3" -> 3).
int typeFromTag(const std::string& tag, std::string_view word, int fallback) {
    // Digits may stand on either side of the word: "ItemType3" leaves nothing before it, so the
    // part after is parsed, while "3ItemType" parses the "3" in front. A tag without a leading
    // number there yields the fallback.
    std::string_view t = tag;
    if (size_t at = t.find(word); at != std::string_view::npos) {
        std::string_view rest = t.substr(at + word.size());
        t = t.substr(0, at);
        if (t.empty()) t = rest;
    }
    int v = fallback;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() ? v : fallback;
}
}  // namespace

void Powerup::onEnable() {
    // The current type is the fallback, so an unreadable tag keeps what the item had before.
    itemType = typeFromTag(gameObject()->tag, "ItemType", itemType);
    Log::line("Item type is " + std::to_string(itemType));
    if (auto* sr = getComponent<SpriteRenderer>()) {
        if (itemType >= 0 && itemType < static_cast<int>(mySprites.size()))
            sr->sprite = mySprites[static_cast<size_t>(itemType)];
        // A flight hides the sprite, so a reused item must show it again here.
        sr->setEnabled(true);
    }
}

void Powerup::update() {
    if (jump) {
        // Movement is by transform at 12 units a second, so a 2 second flight climbs about 24
        // units. The return also skips the floor check, so update does not hand the item back in
        // mid-flight.
        if (player) player->transform.translate({0, 12 * Time::deltaTime(), 0});
        return;
    }
    GameManager* game = Game.get();
    if (game && game->floor && game->floor->transform.position().y > transform().position().y + 1)
        game->addInactiveItem(gameObject());
}

void Powerup::onTriggerEnter2D(Collider2D* other) {
    GameObject* g = other ? other->gameObject() : nullptr;
    if (!g || g->name.find("Player") == std::string::npos || !Game || !Game->player) return;
    // A flight already running from this item keeps the figure; it cannot be picked twice.
    if (jump) return;
    if (SFXManager) {
        SFXManager->setVolume(0.9f);
        SFXManager->playSFX(3);
    }
    Player* figure = Game->player.get();
    if (itemType == 3) {
        figure->switchOnShield();
        Game->addInactiveItem(gameObject());
        return;
    }
    if (itemType == 2) {
        figure->isSpringBoot = true;
        figure->switchOnSpringBoots();
        Game->addInactiveItem(gameObject());
        return;
    }
    if (SFXManager) SFXManager->playSFX(1);
    player = Ref<GameObject>(g);
    if (auto* rb = g->getComponent<Rigidbody2D>()) {
        // Stops the fall and takes the body out of gravity, leaving update's translation to carry
        // the figure. stopJumping must undo both body settings and the collider switch below.
        rb->velocity = {0, 0};
        rb->bodyType = RigidbodyType2D::Kinematic;
        rb->isKinematic = true;
    }
    jump = true;
    if (auto* box = g->getComponent<BoxCollider2D>()) box->setEnabled(false);
    if (itemType >= 0 && itemType < static_cast<int>(myObjects.size()) &&
        myObjects[static_cast<size_t>(itemType)])
        myObjects[static_cast<size_t>(itemType)]->setActive(true);
    startRoutine(stopJumping(), "stopJumping");
    // Only the picture goes: the object has to stay active for update and the routine to finish
    // the flight.
    if (auto* sr = getComponent<SpriteRenderer>()) sr->setEnabled(false);
}

Routine Powerup::stopJumping() {
    // A type with no entry in itemPower gets a flight of zero seconds rather than a read outside
    // the list.
    float seconds_ = itemType >= 0 && itemType < static_cast<int>(itemPower.size())
                         ? itemPower[static_cast<size_t>(itemType)]
                         : 0.0f;
    co_await seconds(seconds_);
    if (GameObject* g = player.get()) {
        if (auto* rb = g->getComponent<Rigidbody2D>()) {
            rb->bodyType = RigidbodyType2D::Dynamic;
            rb->isKinematic = false;
        }
        if (auto* box = g->getComponent<BoxCollider2D>()) box->setEnabled(true);
    }
    if (itemType >= 0 && itemType < static_cast<int>(myObjects.size()) &&
        myObjects[static_cast<size_t>(itemType)])
        myObjects[static_cast<size_t>(itemType)]->setActive(false);
    jump = false;
    if (SFXManager) SFXManager->stopSFX();
}

}  // namespace cubby
