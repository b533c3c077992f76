// A pop-up holds the screen on the real rooms: one tap does one thing. The answer's OK lies over
// Cubby's tummy and must not tickle him; the back key under the answer only closes it; the
// instrument buttons lie under the question's dim layer; and a second question is refused while
// one is up, so the first one's purchase id stays the one that is bought.
#include "RoomFixture.h"
#include "character/AnimationHandler.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/sound/AudioSystem.h"

namespace cubby::test {
namespace {

class ModalPopup : public RoomFixture {
  protected:
    void SetUp() override {
        RoomFixture::SetUp();
        PlayerPrefs::SetInt("Sound", 1);
    }
    static AnimationHandler* pet() { return AnimationHandler::_instance.get(); }
    static std::string petState() {
        Animation* a = pet() ? pet()->clipPlayer() : nullptr;
        return a ? a->playingState() : "<no pet>";
    }
    static bool heard(const std::string& clip) {
        for (const std::string& c : AudioSystem::takeStartedClips())
            if (c == "sounds/" + clip + ".wav") return true;
        return false;
    }
    static Vec2 centreOf(GameObject* g) {
        Vec2 p;
        for (auto& c : g->components())
            if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && t->pointerCenter(p)) return p;
        ADD_FAILURE() << g->path() << " has no pointer centre";
        return p;
    }
    /// The name of the pet's touch zone straight under a screen point, or "".
    static std::string zoneUnder(Vec2 screen) {
        RaycastHit hit;
        if (!Physics::Raycast(Camera::main()->screenPointToRay(screen), hit, 100, 256)) return "";
        return hit.gameObject ? hit.gameObject->name : "";
    }
    GameObject* instrument(const std::string& name) const {
        return ui("Charachter Animations/Button - Animation " + name);
    }
};

TEST_F(ModalPopup, TheAnswersOkOverTheTummyClosesTheAnswerAndLeavesThePetAlone) {
    PlayerPrefs::SetInt(Constants::MY_COINS, 1000);
    openRoom("MainRoom", 120);
    tap(roomButton("Gym"));
    tap(popupButton("OK"));
    ASSERT_EQ(popupText(), "Room Purchased Successfully..!");
    EXPECT_TRUE(PopupPanel::isPopupPanelActive) << "the answer holds the room";
    GameObject* ok = popupButton("OK");
    ASSERT_NE(ok, nullptr);
    // Cubby stands so that his tummy is right under the OK.
    const Vec2 tummy = centreOf(ok);
    GameObject* zone = World::get().findByPath("//Tummy");
    ASSERT_NE(zone, nullptr);
    Camera* cam = Camera::main();
    Vec3 at = zone->transform.position();
    Vec3 want = cam->screenToWorldPoint({tummy.x, tummy.y, cam->worldToScreenPoint(at).z});
    Transform& petPlace = room()->context.pet->transform;
    petPlace.setPosition(petPlace.position() + Vec3{want.x - at.x, want.y - at.y, 0});
    stepFrames(2);
    ASSERT_EQ(zoneUnder(tummy), "Tummy") << "the case needs the OK over the tummy";
    AudioSystem::takeStartedClips();

    tap(ok);
    stepFrames(1);
    EXPECT_EQ(popupCount(), 0);
    EXPECT_FALSE(PopupPanel::isPopupPanelActive);
    EXPECT_EQ(petState(), "Idle");
    EXPECT_FALSE(pet()->suspendActions);
    EXPECT_FALSE(heard("tickling"));

    // With the card gone, the same spot tickles him.
    Input::pointerDown(tummy);
    stepFrames(1);
    Input::pointerUp(tummy);
    stepFrames(1);
    EXPECT_NE(petState(), "Idle");
    EXPECT_TRUE(heard("tickling"));
}

TEST_F(ModalPopup, UnderTheAnswerTheBackKeyOnlyClosesIt) {
    PlayerPrefs::SetInt(Constants::MY_COINS, 10);
    openRoom("MainRoom", 120);
    tap(roomButton("Playground"));
    tap(popupButton("OK"));
    ASSERT_EQ(popupText(), "You do not have enough coins to buy the room!");
    Log::takeNew();
    backKey();
    EXPECT_EQ(popupCount(), 0);
    EXPECT_FALSE(logSays("MainScene")) << "the room stayed";
    EXPECT_EQ(scene(), "MainRoom");
    backKey();
    waitSeconds(1.2f);
    EXPECT_EQ(scene(), "MainScene") << "with no pop-up the back key leaves the room";
}

TEST_F(ModalPopup, TheDimLayerCoversTheInstrumentsAndRoomButtons) {
    PlayerPrefs::SetInt(Constants::ANIMATION_VIOLIN, 1);
    openRoom("MainRoom", 120);
    tap(roomButton("Gym"));
    ASSERT_EQ(popupCount(), 1);
    tap(instrument("Violin"));
    tap(instrument("Drums"));
    tap(roomButton("Bathroom"));
    tap(ui("Charachter Animations/Button - Animation 1"));
    EXPECT_EQ(petState(), "Idle") << "no performance started behind the card";
    EXPECT_FALSE(pet()->suspendActions);
    EXPECT_EQ(popupCount(), 1);
    EXPECT_EQ(popupText(), "Do you want to buy the Gym for 1000 coins?");
    EXPECT_EQ(room()->roomClicked, "Gym");
    waitSeconds(1.2f);
    EXPECT_EQ(scene(), "MainRoom");

    // A press on the dim layer itself does nothing either; cancel lifts the cover.
    tap(at("PopupCanvas(Clone)/Dim"));
    EXPECT_EQ(popupCount(), 1);
    tap(popupButton("Cancel"));
    tap(instrument("Violin"));
    EXPECT_EQ(petState(), "PlayViolin");
}

TEST_F(ModalPopup, ASecondQuestionIsRefusedWhileOneIsUp) {
    PlayerPrefs::SetInt(Constants::MY_COINS, 1000);
    openRoom("MainRoom", 120);
    tap(roomButton("Gym"));
    ASSERT_EQ(room()->roomClicked, "Gym");
    Log::takeNew();
    // Through the pet's own operation and through the shop's directly.
    pet()->perform(InstrumentId::Drums);
    room()->showPopup("Do you want to buy the Drums for 300 coins?", true);
    stepFrames(1);
    EXPECT_EQ(popupCount(), 1);
    EXPECT_EQ(popupText(), "Do you want to buy the Gym for 1000 coins?");
    EXPECT_EQ(room()->roomClicked, "Gym");
    EXPECT_TRUE(logSays("already shown"));

    // The question's own OK still makes way for its answer.
    tap(popupButton("OK"));
    EXPECT_EQ(popupCount(), 1);
    EXPECT_EQ(popupText(), "Room Purchased Successfully..!");
    EXPECT_TRUE(PlayerPrefs::HasKey(Scenes::GYM_ROOM));
    EXPECT_FALSE(PlayerPrefs::HasKey(Constants::ANIMATION_DRUMS));
}

}  // namespace
}  // namespace cubby::test
