// The main room's toys and the bathroom's flush lever, pressed on the real scenes: each toy
// answers with its own clip and sound, a toy that moves cannot be started again, the sound
// switch silences them without stopping them, and the flush holds Cubby's listening for 2 s.
#include "PropsFixture.h"
#include "character/ExtraInteractions.h"
#include "character/SpriteAnimator.h"
#include "room/RoomContext.h"
#include "shop/PopupPanel.h"

namespace cubby::test {
namespace {

// Presses toys and props in the opened scenes and checks the state machine, the busy bool and the
// sound log after each press. The kToys table feeds the tests that treat the three toys alike,
// while the car's wheels and the plant have tests of their own. Since sounds() empties the log
// when read, an exact match covers just what happened since the last read. FlushHold covers the
// bathroom lever, whose hold is a static flag that lives on between scenes and tests.
class MainRoomProps : public PropsFixture {};

struct Toy {
    const char* prop;      // the object pressed
    const char* animated;  // the child whose state machine moves ("" for none)
    const char* bool_;     // its "busy" bool
    const char* sound;     // the clip it starts
    float seconds;         // how long it is busy
};
// A new row is picked up by every loop over this table. The seconds must cover the whole clip,
// because the tests wait that long plus 0.1 s, 1.7 s for the car, and then expect the toy at rest.
const Toy kToys[] = {
    {"ToyCar", "ToyCar/Car", "isAnimating", "sounds/toyCar.wav", 1.6f},
    {"ToyBlocks", "ToyBlocks/Blocks", "isAnimating", "sounds/blocksTumble.wav", 1.2f},
    {"BeachBall", "BeachBall/Ball", "isJumping", "sounds/ball.wav", 1.4f},
};

TEST_F(MainRoomProps, EachToyPlaysItsClipAndSoundOnceAndCanPlayAgainWhenItHasEnded) {
    openWithSound("MainRoom");
    for (const Toy& toy : kToys) {
        SCOPED_TRACE(toy.prop);
        tap(at(toy.prop));
        EXPECT_TRUE(inState(toy.animated, "Run"));
        EXPECT_TRUE(machine(toy.animated)->GetBool(toy.bool_));
        EXPECT_EQ(sounds(), std::vector<std::string>{toy.sound});
        // Pressed again while it moves: nothing new, not even a sound.
        tap(at(toy.prop));
        EXPECT_TRUE(sounds().empty());
        waitSeconds(toy.seconds + 0.1f);
        EXPECT_TRUE(inState(toy.animated, "Rest"));
        EXPECT_FALSE(machine(toy.animated)->GetBool(toy.bool_)) << "the end event clears it";
        tap(at(toy.prop));
        EXPECT_EQ(sounds(), std::vector<std::string>{toy.sound});
        // Lets the replay finish before the next toy is pressed.
        waitSeconds(toy.seconds + 0.1f);
    }
}

TEST_F(MainRoomProps, WithTheSoundOffTheToysStillMoveButMakeNoSound) {
    openWithSound("MainRoom", false);
    for (const Toy& toy : kToys) {
        tap(at(toy.prop));
        EXPECT_TRUE(inState(toy.animated, "Run")) << toy.prop;
    }
    tap(at("Plant"));
    // Outlasts the longest toy, 1.6 s. The log is read only after this, so the check covers every
    // toy and the plant, including sounds made late in a clip.
    waitSeconds(2);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(MainRoomProps, TheCarsWheelsTurnWhileItDrivesAndStopWhenItIsHome) {
    openWithSound("MainRoom");
    auto* wheels = at("ToyCar/Car")->getComponent<SpriteAnimator>();
    auto* picture = at("ToyCar/Car")->getComponent<SpriteRenderer>();
    EXPECT_FALSE(wheels->bPlaying);
    tap(at("ToyCar"));
    EXPECT_TRUE(wheels->bPlaying);
    std::vector<std::string> seen;
    // Samples 40 frames, about 0.67 s at 1/60 s each, well within the 1.6 s drive. A path is
    // stored only when it differs from the one before, so three entries mean at least two changes
    // of picture, even if only two pictures take turns.
    for (int i = 0; i < 20; ++i) {
        stepFrames(2);
        const std::string p = picture->sprite ? picture->sprite->path : "";
        if (seen.empty() || seen.back() != p) seen.push_back(p);
    }
    EXPECT_GE(seen.size(), 3u) << "the frames alternate";
    waitSeconds(1.5f);
    EXPECT_FALSE(wheels->bPlaying);
    EXPECT_EQ(picture->sprite->path, "art/props/toyCar.svg") << "at rest it shows the still car";
}

TEST_F(MainRoomProps, ThePlantRustlesAndItsLeavesFlyOnlyWhenTheLastOnesHaveSettled) {
    openWithSound("MainRoom");
    auto* leaves = at("Plant/Leaves")->getComponent<ParticleSystem>();
    tap(at("Plant"));
    EXPECT_TRUE(leaves->isPlaying());
    const int burst = leaves->particleCount();
    EXPECT_GT(burst, 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sounds/leafRustle.wav"});
    tap(at("Plant"));
    // At most, not equal, because some leaves may be gone by now. The rustle itself does sound
    // again on this second press.
    EXPECT_LE(leaves->particleCount(), burst) << "no second burst while the leaves fly";
    EXPECT_EQ(sounds(), std::vector<std::string>{"sounds/leafRustle.wav"});
}

TEST_F(MainRoomProps, ATapOnTheDimLayerOfAPopUpNeverReachesAToy) {
    openWithSound("MainRoom");
    room()->showPopup("Do you want to buy the Violin for 300 coins?", true);
    stepFrames(2);
    // Without an active pop-up the taps below would prove nothing, so the test ends here if it is
    // not up.
    ASSERT_TRUE(PopupPanel::isPopupPanelActive);
    for (const Toy& toy : kToys) {
        tap(at(toy.prop));
        EXPECT_TRUE(inState(toy.animated, "Rest")) << toy.prop;
    }
    EXPECT_TRUE(sounds().empty());
}

class FlushHold : public PropsFixture {
  protected:
    void TearDown() override {
        // The flag is static, so a test that ends during a hold would otherwise pass it on to the
        // next one.
        ExtraInteractions::stopSoundRecordingDueToFlush = false;
        PropsFixture::TearDown();
    }
};

TEST_F(FlushHold, TheLeverHoldsListeningForTwoSecondsAfterEachPress) {
    openWithSound("BathRoom");
    tap(at("Flush"));
    EXPECT_TRUE(ExtraInteractions::stopSoundRecordingDueToFlush);
    const auto heard = sounds();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "sounds/flushLever.wav"), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), "sounds/flush.wav"), heard.end())
        << "the water still runs through Cubby's sound player";
    waitSeconds(1.5f);
    // With the first press at 0 s its hold ends at 2 s, and this one at 1.5 s holds until 3.5 s.
    // The check at about 2.5 s therefore sees only the second hold, and the one at about 3.6 s
    // sees none.
    tap(at("Flush"));  // a second press starts a hold of its own
    waitSeconds(1.0f);
    EXPECT_TRUE(ExtraInteractions::stopSoundRecordingDueToFlush) << "the first hold has ended";
    waitSeconds(1.1f);
    EXPECT_FALSE(ExtraInteractions::stopSoundRecordingDueToFlush);
}

TEST_F(FlushHold, WithTheSoundOffTheLeverIsSilentAndHoldsNothing) {
    openWithSound("BathRoom", false);
    tap(at("Flush"));
    EXPECT_FALSE(ExtraInteractions::stopSoundRecordingDueToFlush);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(FlushHold, AnOpenPanelOrTheControllersCoinsFlagLeaveTheExtrasAlone) {
    openWithSound("BathRoom");
    struct Row {
        const char* what;
        bool* flag;
    };
    // Built after the room is open, because the last row points into that room's controller. Each
    // flag is raised alone and lowered again, so every row tests a single flag.
    const Row rows[] = {{"a pop-up", &RoomHolds::popupPanelActive},
                        {"the coins panel", &RoomHolds::coinsPanelActive},
                        {"the controller's coins flag", &controller()->coinsPanelActive}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        *r.flag = true;
        // Pressed straight on its collider: the flag alone must hold it back.
        at("Flush")->getComponent<ExtraInteractions>()->onPointerDown();
        *r.flag = false;
        EXPECT_FALSE(ExtraInteractions::stopSoundRecordingDueToFlush);
        EXPECT_TRUE(sounds().empty());
    }
}

TEST_F(FlushHold, ARoomThatOpensClearsAHoldLeftByTheLastOne) {
    openWithSound("BathRoom");
    tap(at("Flush"));
    ASSERT_TRUE(ExtraInteractions::stopSoundRecordingDueToFlush);
    ASSERT_TRUE(SceneManager::get().loadSceneNow("MainRoom"));
    // Two frames are far less than the 2 s hold, so the flag cannot have cleared by running out;
    // opening the room cleared it.
    stepFrames(2);
    EXPECT_FALSE(ExtraInteractions::stopSoundRecordingDueToFlush);
}

}  // namespace
}  // namespace cubby::test
