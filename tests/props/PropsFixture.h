// The rooms' toys on the real scenes: a room opened headless with the sound switch set, taps on
// a prop's collider as a finger makes them, and the sounds that started since the last look.
#pragma once

#include <string>
#include <vector>

#include "../shop/RoomFixture.h"
#include "character/AnimationHandler.h"
#include "platform/animation.h"
#include "platform/audio.h"

namespace cubby::test {

class PropsFixture : public RoomFixture {
  protected:
    void openWithSound(const std::string& room, bool soundOn = true) {
        PlayerPrefs::SetInt("Sound", soundOn ? 1 : 0);
        PlayerPrefs::SetInt(Constants::MY_COINS, 250);
        openRoom(room, 60);
        ASSERT_NE(this->room(), nullptr) << room;
        AudioSystem::takeStartedClips();
        Log::takeNew();
    }
    /// Clip paths started since the last call, without the pet's own listening.
    static std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (auto& s : AudioSystem::takeStartedClips())
            if (s.rfind("sounds/", 0) == 0) out.push_back(s);
        return out;
    }
    static Animator* machine(const std::string& path) {
        GameObject* g = at(path);
        return g ? g->getComponent<Animator>() : nullptr;
    }
    /// The state machine at `path` plays the state of this short name ("Run", "Rest").
    static bool inState(const std::string& path, const std::string& state) {
        Animator* a = machine(path);
        return a && a->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    static AnimationHandler* controller() { return AnimationHandler::_instance.get(); }
    static std::string petState() {
        Animation* a = controller() ? controller()->clipPlayer() : nullptr;
        return a ? a->playingState() : "<no pet>";
    }
};

}  // namespace cubby::test
