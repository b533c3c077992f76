/*
 * Keeps the list reachable through a static reference that is set on awake and released on
 * destroy.
 */
#include "care/CharacterSoap.h"

namespace cubby {

CUBBY_COMPONENT(CharacterSoap) {
    b.field("mySoap", &CharacterSoap::mySoap);
    b.staticField("_instance", &CharacterSoap::_instance);
}

void CharacterSoap::awake() {
    mySoap.clear();
    _instance = Ref<CharacterSoap>(this);
}

void CharacterSoap::onDestroy() {
    // A newer list may already have taken _instance, and destroying the old one must not clear it.
    if (_instance.get() == this) _instance = nullptr;
}

bool CharacterSoap::shown(const SpriteRenderer* s) {
    return s && s->enabled() && s->gameObject()->activeInHierarchy();
}

bool CharacterSoap::anyShown() const {
    for (const auto& s : mySoap)
        if (shown(s.get())) return true;
    return false;
}

}  // namespace cubby
