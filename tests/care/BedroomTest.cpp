// The bedroom on the real scene: the light switch that puts the pet to sleep and wakes it, the
// tint of the bed in the dark, the sleep-energy bar that fills to the bonus coin, and the light
// switch button that keeps its own flag.
#include "../shop/RoomFixture.h"
#include "care/LightManagerScript.h"
#include "care/SleepEnergy.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "shop/SceneLink.h"

namespace cubby::test {
namespace {

// Works the bedroom through taps on its light button and reads the outcome from the room's Light,
// the SleepEnergy singleton, the tint of the bed and the pet's clips. SetUp opens the room, and
// the helpers look their object up afresh on every call, so none of them keeps a pointer across a
// scene change. Charging is watched frame by frame, because the coin depends on the very last step
// of the bar. The final test stands outside the fixture and builds a LightManagerScript by hand,
// to show that its flag and picture change without touching the lamp.
class Bedroom : public RoomFixture {
  protected:
    void SetUp() override {
        RoomFixture::SetUp();
        openRoom("BedRoom", 120);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the helpers may
        // dereference the room and the bar without checking them again.
        ASSERT_NE(room(), nullptr);
        ASSERT_NE(energy(), nullptr);
    }
    Light* light() const { return room()->bedroom.roomLight->getComponent<Light>(); }
    SleepEnergy* energy() const { return SleepEnergy::instance.get(); }
    GameObject* lightButton() const { return at("RoomSpecificCanvas/Button - LightToggleButton"); }
    // An empty result means that no override sprite is set, so a comparison with a path also fails
    // when the button has not yet been given a picture.
    std::string lightPicture() const {
        auto* s = lightButton()->getComponent<Image>()->overrideSprite.get();
        return s ? s->path : "";
    }
    Color bedTint() const {
        return at("BedBottomCanvas/BedBottom")->getComponent<Graphic>()->color;
    }
    // Null when the room has no pet or the pet carries no Animation, so a caller has to test the
    // result before using it.
    Animation* petClips() const {
        return room()->context.pet ? room()->context.pet->getComponentInChildren<Animation>()
                                   : nullptr;
    }
    bool coinShown() const { return energy()->bonusCoin->activeSelf(); }
    /// Frames until the bar reaches `value` (at most `limit`), or -1.
    int chargeTo(float value, int limit) {
        // Checks after each single frame, so the result is the first frame on which the value was
        // reached. It is at least 1, even when the bar already stood there before the call.
        for (int i = 1; i <= limit; ++i) {
            stepFrames(1);
            if (energy()->energyValue >= value) return i;
        }
        return -1;
    }
};

TEST_F(Bedroom, TheRoomOffersNoPerformancesAndShowsItsLightButton) {
    EXPECT_FALSE(ui("Charachter Animations/Button - Animation 1")->activeSelf());
    EXPECT_FALSE(ui("Charachter Animations/Button - Animation 2")->activeSelf());
    EXPECT_TRUE(ui("Charachter Animations/Button - MiniGames")->activeSelf());
    EXPECT_EQ(room()->bedroom.btnLightOnOff.get(), lightButton());
    EXPECT_EQ(room()->bedroom.bedBackground.get(), at("BackgroundCanvas/Background"));
    EXPECT_EQ(room()->bedroom.bedBack.get(), at("BackgroundCanvas/Bed/BedTop"));
    EXPECT_EQ(room()->bedroom.bedFront.get(), at("BedBottomCanvas/BedBottom"));
    // Plain equality is enough here, because 0.5 has an exact binary form.
    EXPECT_EQ(light()->intensity, 0.5f);
    EXPECT_FALSE(energy()->energyHolder->activeSelf());
}

// One full round trip of the switch: what darkness changes is checked first, then that the second
// tap undoes all of it and that nothing left pending brings it back.
TEST_F(Bedroom, LightOffPutsThePetToSleepAndStartsTheBarLightOnWakesItAndEmptiesIt) {
    tap(lightButton());
    EXPECT_EQ(light()->intensity, 0);
    EXPECT_TRUE(energy()->energyHolder->activeSelf());
    EXPECT_EQ(lightPicture(), "art/ui/lightOn.svg") << "in the dark the button offers the light";
    // About 0.439 for red, green and blue alike, while alpha stays at 1, so the bed darkens
    // without turning transparent.
    const float grey = 112.0f / 255.0f;
    EXPECT_EQ(bedTint(), (Color{grey, grey, grey, 1}));
    EXPECT_EQ(at("BackgroundCanvas/Background")->getComponent<Graphic>()->color, bedTint());
    // Decided once, before any waiting, and used again after the wake-up, so both halves of the
    // test agree on whether there is a pet to check.
    const bool withPet = SceneLink::find("AnimationHandler") && petClips();
    if (withPet) {
        EXPECT_TRUE(petClips()->IsPlaying("Sleep"));
    }
    waitSeconds(3);
    // At 0.5 every tenth of a second the bar is near 15 after three seconds, so 10 leaves room for
    // a late first step.
    EXPECT_GT(energy()->energyValue, 10);

    tap(lightButton());
    EXPECT_EQ(light()->intensity, 0.5f);
    EXPECT_EQ(energy()->energyValue, 0);
    EXPECT_EQ(energy()->energyAmount->fillAmount, 0);
    EXPECT_FALSE(energy()->energyHolder->activeSelf());
    EXPECT_FALSE(coinShown());
    EXPECT_EQ(bedTint(), Color::white());
    EXPECT_EQ(lightPicture(), "art/ui/lightOff.svg");
    if (withPet) {
        EXPECT_TRUE(petClips()->IsPlaying("Idle"));
        auto bed = SceneLink::getVec3(SceneLink::on(room()->context.pet.get(), "DetectActions"),
                                      "myPosAwakeInBed");
        // The position is looked up by field name and may be absent, so it has to be confirmed
        // before the dereferences below.
        ASSERT_TRUE(bed.has_value());
        Vec3 at = room()->context.pet->transform.position();
        // Depth is left out on purpose of the comparison: just x and y have to match the waking
        // spot.
        EXPECT_NEAR(at.x, bed->x, 1e-4f);
        EXPECT_NEAR(at.y, bed->y, 1e-4f);
        // The wake-up cancelled the pending sleep: the pet stays awake.
        waitSeconds(8);
        EXPECT_TRUE(petClips()->IsPlaying("Idle"));
        EXPECT_EQ(light()->intensity, 0.5f);
    }
    // The zero read straight after the tap would hold even with the charge still running. Waiting
    // two more seconds gives such a charge time to show itself.
    waitSeconds(2);
    EXPECT_EQ(energy()->energyValue, 0) << "the charge stopped";
}

TEST_F(Bedroom, TheBarFillsInTwoHundredStepsAndOnlyTheLastShowsTheCoin) {
    tap(lightButton());
    // 100 divided by steps of 0.5 makes 200 steps, so 99.5 is step 199. The limit of 2000 frames
    // is about 33 seconds at 60 frames a second, well beyond a full charge.
    const int toAlmost = chargeTo(99.5f, 2000);
    ASSERT_GT(toAlmost, 0);
    EXPECT_FALSE(coinShown()) << "199 steps show no coin";
    EXPECT_FLOAT_EQ(energy()->energyAmount->fillAmount, 0.995f);
    // One step takes about 6 frames, so 30 frames are ample for the last one.
    const int last = chargeTo(100, 30);
    ASSERT_GT(last, 0);
    EXPECT_TRUE(coinShown());
    EXPECT_FLOAT_EQ(energy()->energyAmount->fillAmount, 1);
    // The two added frames are slack for counting at the edges: the check passes from 1198 counted
    // frames, since 1200 / 60 is 20.
    EXPECT_GE((toAlmost + last + 2) / 60.0, 20.0) << "a full charge takes at least 20 s";
    // The charging routine has to end by itself at full, not keep running against a capped value.
    EXPECT_FALSE(energy()->isRoutineRunning("Charger"));
    waitSeconds(1);
    EXPECT_EQ(energy()->energyValue, 100) << "the bar stops at full";
}

// Stops one step short of the coin, the point where leftover progress would do the most harm: if
// the bar kept its 99.5, the next charge would pay out after a single step.
TEST_F(Bedroom, AChargeInterruptedAt99AndAHalfShowsNoCoinAndTheNextStartsFromZero) {
    tap(lightButton());
    ASSERT_GT(chargeTo(99.5f, 2000), 0);
    tap(lightButton());  // light on: the bar empties
    // Gives a charge that had survived the tap time to take its last step and show the coin.
    waitSeconds(1);
    EXPECT_FALSE(coinShown());
    EXPECT_EQ(energy()->energyValue, 0);
    tap(lightButton());
    EXPECT_EQ(energy()->energyValue, 0);
    // Slightly over a second, so that the tenth step is not lost to rounding of frames. The
    // tolerance of 0.5 accepts 9 to 11 steps, 4.5 to 5.5.
    waitSeconds(1.05f);
    EXPECT_NEAR(energy()->energyValue, 5, 0.5f) << "10 steps of 0.5 in about a second";
    EXPECT_FALSE(coinShown());
}

// Two different thresholds meet at 0.1: the tint and the picture treat it as dark, while the
// switch compares with 0 and so sees a light to turn off.
TEST_F(Bedroom, ALightOfPointOneCountsAsLitForTheSwitchButDarkForTheTint) {
    light()->intensity = 0.1f;
    // The intensity was written straight to the Light, so the refresh is called directly instead
    // of being reached through the switch.
    room()->ChangeLightSprites();
    const float grey = 112.0f / 255.0f;
    EXPECT_EQ(bedTint(), (Color{grey, grey, grey, 1}));
    EXPECT_EQ(lightPicture(), "art/ui/lightOn.svg");
    room()->LightOnOff();
    EXPECT_EQ(light()->intensity, 0) << "not 0, so the switch turned it off";
    EXPECT_TRUE(energy()->energyHolder->activeSelf());
}

TEST_F(Bedroom, TheAmbientLoopPlaysOnlyWithTheSoundSwitchOn) {
    AudioSource* ambient = Camera::main()->getComponent<AudioSource>();
    ASSERT_NE(ambient, nullptr);
    EXPECT_FALSE(ambient->isPlaying()) << "\"Sound\" absent: silent";
    PlayerPrefs::SetInt("Sound", 1);
    // The room is opened again after the setting changes, and the camera is then looked up anew,
    // because the earlier pointer belongs to the scene that was replaced.
    openRoom("BedRoom", 2);
    EXPECT_TRUE(Camera::main()->getComponent<AudioSource>()->isPlaying());
}

TEST_F(Bedroom, UnderAPopupTheLightSwitchIsCoveredButItsOperationStillSwitches) {
    tap(roomButton("Gym"));
    ASSERT_TRUE(PopupPanel::isPopupPanelActive);
    // Remembered instead of assumed to be 0.5, so the test speaks just about the press that was
    // swallowed.
    const float lit = light()->intensity;
    tap(lightButton());
    EXPECT_EQ(light()->intensity, lit) << "the pop-up's dim layer took the press";
    // The light switch is not a room button: the panel guard does not hold it.
    room()->LightOnOff();
    EXPECT_EQ(light()->intensity, 0);
}

// Runs without the fixture, so it has to reset the engine and load a scene itself before it
// creates objects.
TEST(LightSwitchButton, StartsFromTheLightAndFlipsItsPictureNotTheLight) {
    resetEngine();
    ASSERT_TRUE(SceneManager::get().loadSceneNow("Boot"));
    GameObject* lamp = GameObject::create("Lamp");
    auto* l = lamp->addComponent<Light>();
    l->intensity = 0.5f;
    GameObject* button = GameObject::create("Switch");
    auto* pic = button->addComponent<SpriteRenderer>();
    auto* sw = button->addComponent<LightManagerScript>();
    sw->lightSource = lamp;
    sw->lightToggleButton = button;
    // Both sprites are blank, but they are separate objects, and the checks below compare
    // pointers, so the two states can still be told apart.
    sw->lightOnSprite = std::make_shared<Sprite>();
    sw->lightOffSprite = std::make_shared<Sprite>();
    // The component takes its first state from the lamp when it starts, so the fields must be
    // filled in before this frame.
    stepFrames(1);
    EXPECT_TRUE(LightManagerScript::isLightOn);
    sw->toggleLightSource();
    EXPECT_FALSE(LightManagerScript::isLightOn);
    EXPECT_EQ(pic->sprite, sw->lightOffSprite);
    EXPECT_EQ(l->intensity, 0.5f) << "the room manager switches the light, not this button";
    sw->toggleLightSource();
    EXPECT_EQ(pic->sprite, sw->lightOnSprite);
    // The flag is static and stands at true after the second toggle. A new component starting
    // beside a dark lamp has to pull it to false, which shows that the start reads the lamp and
    // not the old flag.
    l->intensity = 0;
    GameObject::create("Second")->addComponent<LightManagerScript>()->lightSource = lamp;
    stepFrames(1);
    EXPECT_FALSE(LightManagerScript::isLightOn);
}

}  // namespace
}  // namespace cubby::test
