// The pet in the game's own rooms (the build folder's content): the room manager makes the pet,
// the interface's buttons reach the controller, and the bathroom, bedroom and performance flows
// work with the objects the room scenes really have.
#include <gtest/gtest.h>

#include <algorithm>

#include "RealRoom.h"
#include "care/ObjectMotion.h"
#include "catalogue/Constants.h"
#include "catalogue/SoundSwitch.h"
#include "character/AnimationHandler.h"
#include "character/DetectActions.h"
#include "character/InGameSoundManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/content/Assets.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/AudioSystem.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "shop/CoinsPanel.h"
#include "shop/PopupPanel.h"
#include "shop/RoomUIManager.h"
#include "voice/TvAlphabets.h"

namespace cubby::test {
namespace {

class RealRoomTest : public RealRoom {};

TEST_F(RealRoomTest, InTheMainRoomThePetReactsAndLooksAroundWhenLeftAlone) {
    open("MainRoom");
    EXPECT_EQ(state(), "Idle");
    EXPECT_EQ(pet->transform.position(), da->place(Room::MainRoom).position);
    EXPECT_FALSE(TvAlphabets::tvOn);
    tap(find("//Head"));
    EXPECT_EQ(state(), "HeadHit");
    EXPECT_TRUE(contains(sounds(), "sounds/punch.wav"));
    // The wait comes from the clip itself, so it follows a change of the content. The reaction
    // must be over before the tummy is tapped, or that tap would be dropped.
    run(da->hitAnim->length + 0.1f);
    EXPECT_EQ(state(), "Idle");
    tap(find("//Tummy"));
    EXPECT_EQ(state(), "Tickle");
    EXPECT_TRUE(contains(sounds(), "sounds/tickling.wav"));
    // The wait is bounded on both sides: the idle timer must have started the look-around after
    // the tickle ended, and the look-around must still be playing when the state is read.
    run(da->tickleAnim->length + 14.2f);
    EXPECT_EQ(state(), "LookAround");
}

TEST_F(RealRoomTest, TheBarStartsABoughtPerformanceAndAsksForAnUnboughtOne) {
    open("MainRoom", 1000);
    // Written when the room is already open, so the button has to look at the store at the moment
    // of the press.
    PlayerPrefs::SetInt(Constants::ANIMATION_GUITAR, 1);
    tap(button("Button - Animation Guitar"));
    EXPECT_EQ(state(), "PlayGuitar");
    EXPECT_TRUE(shown("InstrumentProps/Guitar"));
    EXPECT_TRUE(shown("InstrumentProps/GuitarAmp"));
    EXPECT_TRUE(contains(sounds(), "sounds/guitar.wav"));
    // The same button ends its own performance and puts the props away.
    tap(button("Button - Animation Guitar"));
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(shown("InstrumentProps/Guitar"));

    // No purchase is stored for the violin. The 1000 coins cover its price of 300, so the question
    // about buying is what must open.
    tap(button("Button - Animation Violin"));
    EXPECT_TRUE(PopupPanel::isPopupPanelActive);
    auto* label = find("PopupCanvas(Clone)/PopupPanel/Label")->getComponent<Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Do you want to buy the Violin for 300 coins?");
    EXPECT_EQ(state(), "Idle");
    tap(find("//Head"));
    EXPECT_EQ(state(), "Idle") << "the pet stands aside while the question is open";
}

TEST_F(RealRoomTest, TheDrumsComeWithTheirSticksAndTheGuitarReplacesThem) {
    open("MainRoom");
    PlayerPrefs::SetInt(Constants::ANIMATION_DRUMS, 1);
    PlayerPrefs::SetInt(Constants::ANIMATION_GUITAR, 1);
    tap(button("Button - Animation Drums"));
    EXPECT_EQ(state(), "PlayDrums");
    int sticks = 0;
    // Each stick that exists and is visible adds one; the null check comes first, so an empty slot
    // adds nothing.
    for (auto& s : da->instrument(InstrumentId::Drums).sticks)
        sticks += s && s->activeInHierarchy();
    EXPECT_EQ(sticks, 2);
    // The drums are not stopped first: starting the guitar must by itself hide the drums and their
    // sticks and take over the shared audio source.
    tap(button("Button - Animation Guitar"));
    EXPECT_EQ(state(), "PlayGuitar");
    EXPECT_FALSE(shown("InstrumentProps/Drums"));
    for (auto& s : da->instrument(InstrumentId::Drums).sticks) EXPECT_FALSE(s->activeInHierarchy());
    EXPECT_EQ(ah->audioPlayingSource->clip, InGameSoundManager::_instance->guitar);
    // Nobody presses stop here; the performance has to end by itself once its length has passed.
    run(da->instrument(InstrumentId::Guitar).length + 0.1f);
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(shown("InstrumentProps/Guitar"));
}

TEST_F(RealRoomTest, TheToiletVisitInTheBathroom) {
    open("BathRoom");
    GameObject* door = find("ToiletDoor");
    Vec3 shut = door->transform.position();
    // The door is moved away from its place on purpose. Otherwise the check of its x after the
    // visit would pass even if nothing had set it.
    door->transform.setPosition({2.0f, shut.y, shut.z});
    ah->Loo();
    // No frame has run since the call, so Loo itself must hide the buttons and the flush.
    EXPECT_FALSE(shown("RoomSpecificButtons/Button - Brush"));
    EXPECT_FALSE(shown("Flush"));
    run(0.55f);
    EXPECT_EQ(state(), "Loo");
    EXPECT_TRUE(contains(sounds(), "sounds/loo.wav"));
    // With the 0.55 s above this makes 10.9 s, enough for the whole visit, including the way back
    // to his spot.
    run(10.35f);
    EXPECT_FALSE(ah->isInLoo);
    EXPECT_EQ(state(), "Idle");
    // An exact comparison: the door must be put at this x, not merely brought near it.
    EXPECT_EQ(door->transform.position().x, 4.17f);
    EXPECT_EQ(pet->transform.position(), da->place(Room::BathRoom).position);
    // The earlier check already took the sounds up to the sitting, so this flush belongs to the
    // rest of the visit.
    EXPECT_TRUE(contains(sounds(), "sounds/flush.wav"));
    EXPECT_TRUE(shown("RoomSpecificButtons/Button - Brush"));
    EXPECT_TRUE(shown("RoomSpecificButtons/Button - Shower"));
    EXPECT_TRUE(shown("Flush"));
    EXPECT_TRUE(shown("EpicBasicButtonCanvas(Clone)/Charachter Animations/Button - Animation 1"));
}

TEST_F(RealRoomTest, TheBathroomButtonsBrushAndShower) {
    open("BathRoom");
    tap(find("RoomSpecificButtons/Button - Brush"));
    EXPECT_EQ(state(), "Brushing");
    EXPECT_TRUE(shown("ToothBrush"));
    tap(find("RoomSpecificButtons/Button - Brush"));
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(shown("ToothBrush"));

    tap(find("RoomSpecificButtons/Button - Shower"));
    EXPECT_TRUE(ah->isShowerOn);
    EXPECT_TRUE(shown("ShowerCanvas"));
    EXPECT_EQ(pet->transform.position(), da->myPosInShower);
    // Going back to the idle clip must not carry him out of the shower; only the second press on
    // the button does that.
    ah->RevertToIdle();
    EXPECT_EQ(pet->transform.position(), da->myPosInShower);
    tap(find("RoomSpecificButtons/Button - Shower"));
    EXPECT_EQ(pet->transform.position(), da->place(Room::BathRoom).position);
    EXPECT_FALSE(shown("ShowerCanvas"));
}

TEST_F(RealRoomTest, TheFlushHintGoesAtTheFirstPress) {
    open("BathRoom");
    EXPECT_TRUE(shown("Flush/FlushGlow"));
    tap(find("Flush"));
    EXPECT_FALSE(shown("Flush/FlushGlow"));
    EXPECT_TRUE(contains(sounds(), "sounds/flush.wav"));
}

TEST_F(RealRoomTest, TheBedroomSleepsWithTheLightAndWakesAtAHeadTap) {
    open("BedRoom");
    EXPECT_TRUE(ah->suspendActions);
    tap(find("RoomSpecificCanvas/Button - LightToggleButton"));
    EXPECT_EQ(state(), "Sleep");
    EXPECT_TRUE(contains(sounds(), "sounds/snoring.wav"));
    EXPECT_TRUE(shown("SleepParticles"));
    tap(find("//Head"));
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(shown("SleepParticles"));
    // The snoring heard above was already taken from the list, so it could show up here only if
    // waking had started it again.
    EXPECT_FALSE(contains(sounds(), "sounds/snoring.wav"));
    // Just over the three seconds after which a woken pet falls asleep again while the light is
    // off.
    run(3.1f);
    EXPECT_EQ(state(), "Sleep");
    // Switching the light on ends the sleep for good, unlike the head tap, after which he dozed
    // off again.
    tap(find("RoomSpecificCanvas/Button - LightToggleButton"));
    EXPECT_EQ(state(), "Idle");
    // Longer than the wait that brings on a look-around in the main room, so an idle timer running
    // here would show itself.
    run(20);
    EXPECT_EQ(state(), "Idle") << "no look-around in the bedroom";
}

TEST_F(RealRoomTest, TheBedroomClockRingsTheLightOffAndIsSilencedByAPress) {
    open("BedRoom");
    GameObject* clock = find("Clock");
    auto* machine = clock->getComponent<Animator>();
    ASSERT_NE(machine, nullptr) << "the bedroom's Clock rings through its state machine";
    tap(clock);
    EXPECT_TRUE(machine->GetBool("isRinging"));
    EXPECT_EQ(state(), "Sleep");
    // The lamp is taken from the room manager's own reference, so the check is made on the light
    // that the manager holds.
    GameObject* lamp =
        find("RoomBossObject")->getComponent<RoomUIManager>()->bedroom.roomLight.get();
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->getComponent<Light>()->intensity, 0);
    run(0.5f);
    tap(clock);
    EXPECT_FALSE(machine->GetBool("isRinging"));
    EXPECT_EQ(state(), "Sleep") << "silencing the clock leaves the light and the pet alone";
}

TEST_F(RealRoomTest, WithTheSoundSwitchOffTheRoomStaysSilent) {
    open("MainRoom");
    // The switch goes off after the room has opened, because open turns it on.
    PlayerPrefs::SetInt(SoundSwitch::KEY, 0);
    PlayerPrefs::SetInt(Constants::ANIMATION_PIANO, 1);
    tap(find("//Head"));
    run(2);
    tap(button("Button - Animation 1"));
    EXPECT_EQ(state(), "Dance");
    tap(button("Button - Animation 2"));
    run(1);
    tap(button("Button - Animation Piano"));
    EXPECT_EQ(state(), "PlayPiano");
    // The list has not been read since open emptied it, so this one check covers the head hit,
    // both animations and the piano.
    EXPECT_TRUE(sounds().empty());
}

}  // namespace
}  // namespace cubby::test
