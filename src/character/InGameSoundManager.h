// The room's sound-effect clips, one slot per effect. Each room scene holds one; the pet's
// controller, its touch component and its performances take their clips from the slots of
// `_instance` and play them through the controller's sound player, only while the sound switch
// is on. The registry itself plays nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/scene.h"

namespace cubby {

class InGameSoundManager : public Component {
  public:
    /// The registry of the room opened last; reads null once that room is gone.
    static inline Ref<InGameSoundManager> _instance;

    std::shared_ptr<AudioClip> snoring;
    std::shared_ptr<AudioClip> fart;
    std::shared_ptr<AudioClip> yippee;
    std::shared_ptr<AudioClip> brush;  // nothing plays it (yet)
    std::shared_ptr<AudioClip> tickling;
    std::shared_ptr<AudioClip> feetJump;
    std::shared_ptr<AudioClip> loo;
    std::shared_ptr<AudioClip> jump;
    std::shared_ptr<AudioClip> flush;
    std::shared_ptr<AudioClip> gym;
    std::shared_ptr<AudioClip> slap;
    std::shared_ptr<AudioClip> punch;
    std::shared_ptr<AudioClip> dance;
    std::shared_ptr<AudioClip> headhit;
    std::shared_ptr<AudioClip> wakeUp;  // nothing plays it (yet)
    std::shared_ptr<AudioClip> towel;   // nothing plays it (yet)
    std::shared_ptr<AudioClip> ball;    // nothing plays it (yet)
    std::shared_ptr<AudioClip> violin;
    std::shared_ptr<AudioClip> drums;
    std::shared_ptr<AudioClip> synthesizer;
    std::shared_ptr<AudioClip> guitar;
    std::shared_ptr<AudioClip> trumpet;
    std::shared_ptr<AudioClip> whistle;
    std::shared_ptr<AudioClip> harp;
    std::shared_ptr<AudioClip> piano;
    std::shared_ptr<AudioClip> saxophone;
    std::shared_ptr<AudioClip> xylophone;
    std::shared_ptr<AudioClip> mixer;
    std::shared_ptr<AudioClip> balaphone;
    std::shared_ptr<AudioClip> sing;
    std::shared_ptr<AudioClip> flute;

    using Slot = std::shared_ptr<AudioClip> InGameSoundManager::*;
    struct SlotInfo {
        const char* name;
        Slot slot;
    };
    /// Every slot in content order, with its field name.
    static const std::vector<SlotInfo>& slots();
    /// The slot of this field name (the instrument table names the performances' slots), or
    /// nullptr.
    static Slot slot(std::string_view name);

    /// The clip of `slot` in the current room's registry, or nullptr when there is no room
    /// registry or the slot is empty.
    static std::shared_ptr<AudioClip> current(Slot slot);

    void awake() override;
    void onDestroy() override;
};

}  // namespace cubby
