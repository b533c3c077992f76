/*
 * Turns the sprites under one object into soap patches when the bathroom starts. Each sprite is
 * recorded in two lists, this component's own and the pet's shared one, then given its Paste and
 * hidden. Without the shared list the patches are still set up, but only a log line tells that the
 * shower cannot reach them.
 */
#include "care/MySoap.h"

#include "care/CharacterSoap.h"
#include "care/Paste.h"
#include "catalogue/Scenes.h"
#include "platform/physics.h"

namespace cubby {

CUBBY_COMPONENT(MySoap) {
    b.field("mySoap", &MySoap::mySoap);
}

namespace {
void hideWithSpritesBelow(SpriteRenderer* s) {
    for (SpriteRenderer* r : s->gameObject()->getComponentsInChildren<SpriteRenderer>(true))
        r->setEnabled(false);
}
}  // namespace

void MySoap::start() {
    if (SceneManager::get().activeSceneName() != Scenes::BATH_ROOM) {
        destroy(gameObject());
        return;
    }
    mySoap.clear();
    CharacterSoap* list = CharacterSoap::_instance.get();
    if (!list)
        Log::line("MySoap on \"" + gameObject()->path() +
                  "\": the pet has no CharacterSoap, so the shower cannot rinse these patches; "
                  "add CharacterSoap to the Character template.");
    for (SpriteRenderer* s : gameObject()->getComponentsInChildren<SpriteRenderer>(true)) {
        mySoap.emplace_back(s);
        if (list) list->mySoap.emplace_back(s);
        Paste* paste = s->gameObject()->addComponent<Paste>();
        paste->myCollider = Ref<BoxCollider2D>(s->gameObject()->getComponent<BoxCollider2D>());
        // Hiding a sprite also hides those below it, so when the loop reaches a child already
        // switched off the check saves a second walk of its subtree.
        if (s->enabled()) hideWithSpritesBelow(s);
    }
}

}  // namespace cubby
