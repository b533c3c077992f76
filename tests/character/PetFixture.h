// A room for the pet's tests: the fixture scene "PetRoom" opened under a room's name, a pet made
// from the fixture character (a stand-in rig with the touch zones and every clip state) handed
// to the controller the way the room manager does it, and in-memory sounds under the content
// paths the clip registry names, so every sound that starts can be seen by name.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "character/AnimationHandler.h"
#include "character/DetectActions.h"
#include "engine/anim/Animation.h"
#include "shop/RoomUIManager.h"

namespace cubby::test {

class PetRoomTest : public ::testing::Test {
  protected:
    void TearDown() override;

    /// Opens the fixture room as `room`; `offer` may change the room manager's offer flags
    /// before the pet is made (the pet looks for its props then).
    void open(const std::string& room, const std::function<void(RoomUIManager&)>& offer = {},
              const std::string& sceneFile = "scenes/PetRoom.json");

    /// Runs frames for `seconds` of game time (60 a second).
    void run(float seconds);
    void frames(int n);

    // The finger, in world coordinates of the main camera.
    Vec2 screenOf(Vec3 world) const;
    void press(Vec3 world);
    void moveTo(Vec3 world);
    void pressScreen(Vec2 screen);
    void moveToScreen(Vec2 screen);
    void release();
    void tap(Vec3 world);
    /// Where the pet's zone of this name is now (world).
    Vec3 zone(const std::string& name) const;

    /// Clip names started since the last call.
    std::vector<std::string> sounds();
    /// The state the pet's clip player plays ("" for none).
    std::string state() const;
    bool shown(const std::string& name) const;
    GameObject* object(const std::string& name) const;

    AnimationHandler* ah = nullptr;
    DetectActions* da = nullptr;
    RoomUIManager* room = nullptr;
    Animation* anim = nullptr;
    GameObject* pet = nullptr;

  private:
    Vec2 pointer_;
};

}  // namespace cubby::test
