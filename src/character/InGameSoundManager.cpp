/*
 * Ties each effect's content name to a member pointer in one table, which serves both the field
 * registration and the lookup by name. A caller turns a name into a slot once and then asks for
 * the clip, which is read from whichever registry is live at that moment.
 */
#include "character/InGameSoundManager.h"

#include "platform/scene.h"

namespace cubby {

// The entries point at members, not at one object's clips, so a single table serves every room's
// registry. A new clip member needs a row here, or content cannot fill it and slot() cannot find
// it.
const std::vector<InGameSoundManager::SlotInfo>& InGameSoundManager::slots() {
    using M = InGameSoundManager;
    // clang-format off
    static const std::vector<SlotInfo> all = {
        {"snoring", &M::snoring},     {"fart", &M::fart},
        {"yippee", &M::yippee},       {"brush", &M::brush},
        {"tickling", &M::tickling},   {"feetJump", &M::feetJump},
        {"loo", &M::loo},             {"jump", &M::jump},
        {"flush", &M::flush},         {"gym", &M::gym},
        {"slap", &M::slap},           {"punch", &M::punch},
        {"dance", &M::dance},         {"headhit", &M::headhit},
        {"wakeUp", &M::wakeUp},       {"towel", &M::towel},
        {"ball", &M::ball},           {"violin", &M::violin},
        {"drums", &M::drums},         {"synthesizer", &M::synthesizer},
        {"guitar", &M::guitar},       {"trumpet", &M::trumpet},
        {"whistle", &M::whistle},     {"harp", &M::harp},
        {"piano", &M::piano},         {"saxophone", &M::saxophone},
        {"xylophone", &M::xylophone}, {"mixer", &M::mixer},
        {"balaphone", &M::balaphone}, {"sing", &M::sing},
        {"flute", &M::flute},
    };
    // clang-format on
    return all;
}

CUBBY_COMPONENT(InGameSoundManager) {
    for (const auto& s : InGameSoundManager::slots()) b.field(s.name, s.slot);
    b.staticField("_instance", &InGameSoundManager::_instance);
}

InGameSoundManager::Slot InGameSoundManager::slot(std::string_view name) {
    for (const SlotInfo& s : slots())
        if (name == s.name) return s.slot;
    // An unknown name gives a null slot, which current() accepts and answers with no clip.
    return nullptr;
}

std::shared_ptr<AudioClip> InGameSoundManager::current(Slot slot) {
    InGameSoundManager* r = _instance.get();
    return r && slot ? r->*slot : nullptr;
}

// Set on creation rather than at the first update, so that whatever the room's other
// components do before their first frame already finds this room's clips.
void InGameSoundManager::awake() {
    _instance = this;
}

void InGameSoundManager::onDestroy() {
    // Clears only its own registration: if the next room's registry has already woken, it must
    // stay in place.
    if (_instance.get() == this) _instance.reset();
}

}  // namespace cubby
