// The pet's controller: opening a room, the idle look-around, the return to rest, the dance, the
// fart, a slap over a performance, the toilet visit, brushing, the shower and the bedroom hooks.
#include <algorithm>
#include <functional>

#include "PetFixture.h"
#include "catalogue/SoundSwitch.h"
#include "character/InGameSoundManager.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sound/AudioSource.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "shop/PopupPanel.h"
#include "startup/ScreenFader.h"
#include "voice/TvAlphabets.h"

namespace cubby::test {
namespace {

// Drives the pet's controller through a simulated clock and compares its state, position, sounds
// and pending calls with the expected timeline. Most checks come in pairs just before and just
// after a deadline, so a change in timing shows up on one side or the other. Much of what is
// tested is how actions share the pet: the suspended flag, the scheduled return to rest and the
// toilet, brush, shower and slap flags decide who may start, who is refused and who puts the pet
// back. Each test opens its room first, because the controller, the pet and its rig are reached
// through the fixture after that.
bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Adds shortcuts for the controller's sound player and the pet's position. Both read the live
// object on every call, so they can be compared before and after an action.
class ControllerTest : public PetRoomTest {
  protected:
    AudioSource* player() const { return ah->audioPlayingSource.get(); }
    Vec3 petPos() const { return pet->transform.position(); }
};

TEST_F(ControllerTest, OpeningARoomSetsTheSingletonsAndClearsTheTvFlag) {
    open("MainRoom");
    EXPECT_EQ(AnimationHandler::_instance.get(), ah);
    EXPECT_EQ(DetectActions::instance.get(), da);
    EXPECT_NE(InGameSoundManager::_instance.get(), nullptr);
    EXPECT_FALSE(TvAlphabets::tvOn);
    EXPECT_FALSE(ah->suspendActions);
    EXPECT_EQ(ah->audioPlayingSource.get(), ah->getComponent<AudioSource>());
    EXPECT_EQ(ah->screenFader.get(), object("ScreenFader"));
    EXPECT_EQ(state(), "Idle");
    // Rest plays at half speed, so a return to rest has to restore the speed as well as the clip.
    EXPECT_FLOAT_EQ(anim->state("Idle").speed, 0.5f);
    EXPECT_EQ(petPos(), (Vec3{0, -1.5f, 0}));
    // Only offered performances get their button.
    EXPECT_EQ(ah->danceButton.get(), object("Button - Animation 1"));
    EXPECT_EQ(ah->instrumentButtons[Instruments::of(InstrumentId::Violin).index()].get(),
              object("Button - Animation Violin"));
    // The Synthesizer button does exist in the scene but is not offered in this room, so its slot
    // must stay empty. Filling it would let the bar hide and show a button that is not its own.
    EXPECT_EQ(ah->instrumentButtons[Instruments::of(InstrumentId::Synthesizer).index()].get(),
              nullptr);
}

TEST_F(ControllerTest, EachRoomPlacesThePetAndTheBathroomFindsItsObjects) {
    open("BathRoom");
    EXPECT_EQ(petPos(), (Vec3{-0.5f, -1.5f, 0}));
    EXPECT_FALSE(shown("ToothBrush"));
    EXPECT_FALSE(shown("ShowerCanvas"));
    EXPECT_EQ(ah->toiletDoor.get(), object("ToiletDoor"));
    EXPECT_EQ(ah->flushWater.get(), object("Flush"));
    EXPECT_EQ(ah->brushButton.get(), object("Button - Brush"));
    EXPECT_EQ(ah->showerButton.get(), object("Button - Shower"));

    open("BedRoom");
    EXPECT_EQ(petPos(), (Vec3{-0.1f, -1.4f, 0}));
    // A quarter turn about z lays the upright pet down on the bed.
    EXPECT_EQ(pet->transform.localEulerAngles, (Vec3{0, 0, 90}));
    EXPECT_EQ(pet->transform.localScale, (Vec3{0.85f, 0.85f, 0.85f}));
    EXPECT_TRUE(ah->suspendActions) << "the bedroom starts suspended";

    open("PlayGround");
    EXPECT_EQ(petPos(), (Vec3{0.2f, -1.5f, 0}));
    // The controller also keeps the playground spot in a field, which must agree with where the
    // pet really stands.
    EXPECT_EQ(ah->characterPosInPlayground, (Vec3{0.2f, -1.5f, 0}));

    open("Gym");
    EXPECT_EQ(petPos(), (Vec3{0, -0.5f, 0}));
}

TEST_F(ControllerTest, NobodyPlayingForFourteenSecondsMakesThePetLookAroundOnce) {
    open("MainRoom");
    run(13.8f);
    EXPECT_EQ(state(), "Idle");
    // 13.8 + 0.4 is 14.2 seconds, just past the limit of 14, so the look-around began about 0.2
    // seconds ago.
    run(0.4f);
    EXPECT_EQ(state(), "LookAround");
    EXPECT_TRUE(ah->suspendActions);
    EXPECT_FLOAT_EQ(ah->sinceLastInteraction, 0);
    // The look-around lasts its clip (2 s); the count stands still meanwhile and then restarts.
    run(2.1f);
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(ah->suspendActions);
    // The look-around ended near second 16 and the clock stands at 16.3, so about 0.3 is already
    // counted. Adding 13.6 gives 13.9, still short of 14, and the 0.6 below passes it.
    run(13.6f);
    EXPECT_EQ(state(), "Idle");
    run(0.6f);
    EXPECT_EQ(state(), "LookAround");
}

TEST_F(ControllerTest, ATapAnywhereRestartsTheIdleCount) {
    open("MainRoom");
    run(10);
    tap({-3.5f, 6, 0});  // nothing there
    // Twenty seconds have gone by in all, but just ten since the tap. Without the restart the pet
    // would have looked around already.
    run(10);
    EXPECT_EQ(state(), "Idle");
    // 10 + 4.3 is 14.3 seconds since the tap, so the count was restarted and not switched off.
    run(4.3f);
    EXPECT_EQ(state(), "LookAround");
}

TEST_F(ControllerTest, TheIdleCountStandsStillWhileSuspended) {
    open("BedRoom");
    // Well beyond the 14 seconds that would start a look-around in a room that is not suspended.
    run(20);
    EXPECT_NE(state(), "LookAround");
    EXPECT_FLOAT_EQ(ah->sinceLastInteraction, 0);
}

TEST_F(ControllerTest, RevertToIdlePutsThePetBackAndIsSafeToRepeat) {
    open("MainRoom");
    // Position, scale, the rock and the suspended flag are all disturbed by hand, so each check
    // below proves a repair and not a value that was right from the start.
    pet->transform.setPosition({2, 2, 0});
    pet->transform.localScale = {0.8f, 0.8f, 0.8f};
    object("Rock")->setActive(false);
    ah->suspendActions = true;
    // The second pass starts from a pet already at rest. A return that toggled or added offsets
    // would drift here.
    for (int i = 0; i < 2; ++i) {
        ah->RevertToIdle();
        EXPECT_EQ(petPos(), (Vec3{0, -1.5f, 0}));
        EXPECT_EQ(pet->transform.localScale, Vec3::one());
        EXPECT_FALSE(ah->suspendActions);
        EXPECT_TRUE(shown("Rock"));
        EXPECT_FALSE(shown("Towel"));
    }
}

TEST_F(ControllerTest, PlayAnimWearsTheTowelOnlyForTowelStates) {
    open("MainRoom");
    // The clip of an existing state is added under the towel state's name. Both plays then use the
    // same motion, so the name alone can decide whether the towel is worn.
    anim->AddClip(anim->findState("LookAround")->clip, "DryWithTowel");
    ah->PlayAnim("DryWithTowel", 1, 1);
    EXPECT_TRUE(shown("Towel"));
    ah->PlayAnim("LookAround", 1, 1);
    EXPECT_FALSE(shown("Towel"));
}

TEST_F(ControllerTest, TheDanceButtonTogglesAndTheDanceEndsWithItsMusic) {
    open("MainRoom");
    ah->Dance();
    EXPECT_EQ(state(), "Dance");
    EXPECT_TRUE(ah->suspendActions);
    // The end of the dance is a scheduled return, which a second press has to cancel.
    EXPECT_TRUE(ah->isInvoking("RevertToIdle"));
    EXPECT_TRUE(contains(sounds(), "dance"));
    EXPECT_TRUE(player()->loop);
    EXPECT_TRUE(player()->isPlaying());
    run(1);
    ah->Dance();  // a second press stops at once
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(player()->isPlaying());
    EXPECT_FALSE(ah->suspendActions);

    // The first dance had 5 seconds left when it was stopped. If its return were still pending, it
    // would cut this dance off at second 5, and the check after 5.9 seconds would find the pet
    // idle.
    ah->Dance();
    run(5.9f);
    EXPECT_EQ(state(), "Dance");
    run(0.2f);  // musicDanceLenght is 6 s
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(player()->isPlaying());
}

TEST_F(ControllerTest, DanceAndFartAreRefusedWhileAPanelIsOpenOrTheToothbrushIsOut) {
    open("BathRoom");
    // The flag is set directly, with no real pop-up, and cleared again below, so that the
    // toothbrush alone is the reason for the second refusal.
    PopupPanel::isPopupPanelActive = true;
    ah->Dance();
    ah->Fart();
    EXPECT_EQ(state(), "Idle");
    PopupPanel::isPopupPanelActive = false;
    object("ToothBrush")->setActive(true);
    ah->Dance();
    ah->Fart();
    EXPECT_EQ(state(), "Idle");
    // A refused press must be silent too. This one check covers all four presses above.
    EXPECT_TRUE(sounds().empty());
}

TEST_F(ControllerTest, TheFartPuffsItsCloudAQuarterIntoTheClip) {
    open("MainRoom");
    ah->Fart();
    EXPECT_EQ(state(), "Fart");
    // The puff is due at 0.5 seconds, a quarter of the 2 second clip. The checks at 0.45 and 0.55
    // stand on either side of it.
    run(0.45f);
    EXPECT_EQ(object("FartParticles(Clone)"), nullptr);
    EXPECT_FALSE(contains(sounds(), "fart"));
    run(0.1f);  // 0.25 x the 2 s clip
    GameObject* cloud = object("FartParticles(Clone)");
    ASSERT_NE(cloud, nullptr);
    // The cloud appears at a fixed offset from the pet, so it follows the pet to whatever spot the
    // room gives it.
    EXPECT_EQ(cloud->transform.position(), petPos() + (Vec3{1.1f, 2.92f, 1.0f}));
    EXPECT_TRUE(cloud->getComponentInChildren<ParticleSystem>()->isEmitting());
    EXPECT_TRUE(contains(sounds(), "fart"));
    // 1.6 seconds in all. The cloud appeared at 0.5 and lasts 1 second, so it is gone at 1.5,
    // while the clip itself runs on until 2.
    run(1.05f);
    EXPECT_EQ(object("FartParticles(Clone)"), nullptr) << "the cloud goes after 1 s";
    ah->Fart();  // a second press while farting does nothing
    EXPECT_EQ(state(), "Fart");
}

TEST_F(ControllerTest, AFartCutShortPuffsNothing) {
    open("MainRoom");
    ah->Fart();
    run(0.2f);
    ah->RevertToIdle();
    // 0.7 seconds after the start, past the moment when the puff was due, so a puff still pending
    // would have shown by now.
    run(0.5f);
    EXPECT_EQ(object("FartParticles(Clone)"), nullptr);
    EXPECT_FALSE(contains(sounds(), "fart"));
}

// A slap over a dance: the slap clip replaces the dance, the dance's return still comes at its
// time, and the pet shows "Idle" between the two.
TEST_F(ControllerTest, ASlapDuringADanceLeavesTheDancesReturnPending) {
    open("MainRoom");
    ah->Dance();
    run(1);
    ah->PlayAnim("SlapLeft", 0.8f, 1);
    EXPECT_EQ(state(), "SlapLeft");
    EXPECT_TRUE(ah->isPlayingSlapAnim);
    EXPECT_TRUE(ah->suspendActions);
    // The dance's return must survive the slap. If the slap cancelled it, nothing would be left to
    // release the pet when the music ends.
    EXPECT_TRUE(ah->isInvoking("RevertToIdle"));
    run(0.85f);
    EXPECT_EQ(state(), "Idle");  // RemoveSlap
    EXPECT_TRUE(ah->suspendActions) << "the dance still owns the pet";
    // The flag is checked a little after the pose, once the slap has had time to finish
    // completely.
    run(0.1f);
    EXPECT_FALSE(ah->isPlayingSlapAnim);
    EXPECT_TRUE(ah->isInvoking("RevertToIdle"));
    // 1 + 0.85 + 0.1 + 4.1 is 6.05 seconds since the dance began, just over its 6.
    run(4.1f);  // the dance's 6 s are over
    EXPECT_FALSE(ah->isInvoking("RevertToIdle"));
    EXPECT_FALSE(ah->suspendActions);
}

TEST_F(ControllerTest, AReactionAfterASlapClearsTheSlapAndOwnsTheReturn) {
    open("MainRoom");
    ah->PlayAnim("SlapRight", 0.8f, 1);
    ah->PlayAnim("HeadHit", 1, 1);
    EXPECT_FALSE(ah->isPlayingSlapAnim);
    // The slap's own clean-up has to be cancelled, or it would fall into the middle of the head
    // hit and put the pet at rest too early.
    EXPECT_FALSE(ah->isInvoking("RemoveSlap"));
    EXPECT_TRUE(ah->isInvoking("RevertToIdle"));
}

// The toilet: t = 0 fade out, 0.5 on the toilet and fade in, 9 fade out, 10 back to rest,
// 10.8 the door shuts, the flush sounds and everything comes back.
TEST_F(ControllerTest, TheToiletVisitKeepsItsTimeline) {
    open("BathRoom");
    auto* fader = object("ScreenFader")->getComponent<ScreenFader>();
    GameObject* door = object("ToiletDoor");
    door->transform.setPosition({2.2f, 0.3f, 0});  // dragged open
    run(1.5f);                                     // the room's own opening fade is over

    ah->Loo();
    EXPECT_TRUE(ah->isInLoo);
    EXPECT_TRUE(ah->suspendActions);
    // Leaving for the toilet is hidden behind the fade: the pet is moved half a second later, when
    // the screen has had time to darken.
    EXPECT_TRUE(fader->fadeToBlackFlag);
    for (const char* b : {"Button - Animation 1", "Button - Animation Violin",
                          "Button - Animation Drums", "Button - Brush", "Button - Shower", "Flush"})
        EXPECT_FALSE(shown(b)) << b;
    EXPECT_TRUE(shown("Button - Animation Synthesizer")) << "not offered here: not the bar's";

    run(0.5f);
    // t = 0.5: under the dark screen the pet has been moved, scaled down and given its slow clip,
    // and the fade back in has begun.
    EXPECT_EQ(state(), "Loo");
    EXPECT_FLOAT_EQ(anim->state("Loo").speed, 0.3f);
    EXPECT_EQ(petPos(), (Vec3{3.5f, -0.5f, 0}));
    EXPECT_EQ(pet->transform.localScale, (Vec3{0.7f, 0.7f, 0.7f}));
    EXPECT_FALSE(shown("Rock"));
    EXPECT_TRUE(fader->fadeToClearFlag);
    EXPECT_TRUE(contains(sounds(), "loo"));

    // Nothing else may start on the toilet.
    ah->Dance();
    ah->Fart();
    ah->toggleBrushButton();
    EXPECT_EQ(state(), "Loo");
    EXPECT_FALSE(shown("ToothBrush"));

    // 0.5 + 8.45 is t = 8.95, just before the second fade out is due at 9.
    run(8.45f);
    EXPECT_FALSE(fader->fadeToBlackFlag);
    run(0.1f);  // t = 9.05
    EXPECT_TRUE(fader->fadeToBlackFlag);

    run(1.0f);  // t = 10.05: back to rest, still on the toilet
    // Between 10 and 10.8 the pet is no longer suspended but still counts as being on the toilet,
    // so the two flags must not be treated as one.
    EXPECT_TRUE(ah->isInLoo);
    EXPECT_FALSE(ah->suspendActions);
    EXPECT_TRUE(ah->isInvoking("GeneralPosFromLoo"));
    EXPECT_FALSE(contains(sounds(), "flush"));

    run(0.8f);  // t = 10.85
    EXPECT_FALSE(ah->isInLoo);
    EXPECT_EQ(state(), "Idle");
    EXPECT_EQ(petPos(), (Vec3{-0.5f, -1.5f, 0}));
    EXPECT_EQ(pet->transform.localScale, Vec3::one());
    // The door slides back along x, from the 2.2 set above to 4.17, and keeps its height.
    EXPECT_EQ(door->transform.position(), (Vec3{4.17f, 0.3f, 0}));
    // The flush belongs to the final step. It was still absent at t = 10.05, which ties it to the
    // door closing and not to the pet getting up.
    EXPECT_TRUE(contains(sounds(), "flush"));
    EXPECT_TRUE(fader->fadeToClearFlag);
    for (const char* b :
         {"Button - Animation 1", "Button - Animation Violin", "Button - Animation Drums",
          "Button - Brush", "Button - Shower", "Flush", "Rock"})
        EXPECT_TRUE(shown(b)) << b;
}

TEST_F(ControllerTest, BrushingLastsUntilTheButtonIsPressedAgain) {
    open("BathRoom");
    auto* brushImage = object("Button - Brush")->getComponent<Image>();
    ah->toggleBrushButton();
    EXPECT_TRUE(ah->isBrushOn);
    // While brushing, the button carries the picture for turning it off, so it shows what the next
    // press will do.
    EXPECT_EQ(brushImage->overrideSprite, ah->brushOffSprite);
    EXPECT_TRUE(shown("ToothBrush"));
    EXPECT_EQ(state(), "Brushing");
    EXPECT_FLOAT_EQ(anim->state("Brushing").speed, 0.2f);
    EXPECT_TRUE(ah->suspendActions);
    // No return is scheduled, which is what lets brushing go on without an end. The second press
    // is then the one that puts the pet back.
    EXPECT_FALSE(ah->isInvoking("RevertToIdle"));
    // Thirty seconds is more than twice the idle limit of 14, so neither a look-around nor a
    // forgotten timer may break in.
    run(30);
    EXPECT_EQ(state(), "Brushing");
    ah->Dance();
    EXPECT_EQ(state(), "Brushing") << "no dance while the toothbrush is out";

    ah->toggleBrushButton();
    EXPECT_FALSE(ah->isBrushOn);
    EXPECT_EQ(brushImage->overrideSprite, ah->brushOnSprite);
    EXPECT_FALSE(shown("ToothBrush"));
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(ah->suspendActions);
}

TEST_F(ControllerTest, SoapOnThePetBlocksTheBrushAndTheShowerButtons) {
    open("BathRoom");
    auto* brushImage = object("Button - Brush")->getComponent<Image>();
    auto* showerImage = object("Button - Shower")->getComponent<Image>();
    // Set directly on the controller, so the test needs no soap and no strokes.
    ah->isSoapOnBody = true;
    ah->toggleBrushButton();
    ah->toggleShowerButton();
    EXPECT_FALSE(ah->isBrushOn);
    EXPECT_FALSE(ah->isShowerOn);
    // A null override shows that the refusal came before the picture was changed. Otherwise the
    // button would claim a state the pet is not in.
    EXPECT_EQ(brushImage->overrideSprite, nullptr);
    EXPECT_EQ(showerImage->overrideSprite, nullptr);
    EXPECT_FALSE(shown("ToothBrush"));
    EXPECT_EQ(state(), "Idle");
}

TEST_F(ControllerTest, TheShowerHoldsThePetUnderItUntilTurnedOff) {
    open("BathRoom");
    ah->toggleShowerButton();
    EXPECT_TRUE(ah->isShowerOn);
    // The shower stands at x = 1.5, away from the bathroom's normal spot at x = -0.5, so the two
    // positions used below cannot be confused.
    EXPECT_EQ(petPos(), (Vec3{1.5f, -1.5f, 0}));
    EXPECT_TRUE(shown("ShowerCanvas"));
    EXPECT_EQ(object("Button - Shower")->getComponent<Image>()->overrideSprite,
              ah->showerOffSprite);
    for (const char* g :
         {"ToiletDoor", "Flush", "Button - Animation 1", "Button - Animation Violin"})
        EXPECT_FALSE(shown(g)) << g;

    // Other reactions end by calling this as well, so it has to respect a running shower and not
    // drag the pet out of the water.
    ah->RevertToIdle();
    EXPECT_EQ(petPos(), (Vec3{1.5f, -1.5f, 0})) << "the shower keeps its spot";

    ah->toggleShowerButton();
    EXPECT_FALSE(ah->isShowerOn);
    // With the shower off, the room's normal place applies again.
    EXPECT_EQ(petPos(), (Vec3{-0.5f, -1.5f, 0}));
    EXPECT_FALSE(shown("ShowerCanvas"));
    EXPECT_EQ(object("Button - Shower")->getComponent<Image>()->overrideSprite, ah->showerOnSprite);
    for (const char* g :
         {"ToiletDoor", "Flush", "Button - Animation 1", "Button - Animation Violin"})
        EXPECT_TRUE(shown(g)) << g;
}

TEST_F(ControllerTest, TheBarHidesOnlyTheOfferedPerformances) {
    open("MainRoom");
    // Works on the buttons gathered when the room opened, which is why the ones not offered here
    // stay visible.
    ah->HideUnnecessaryButtons();
    for (const char* b :
         {"Button - Animation Violin", "Button - Animation Drums", "Button - Animation Guitar",
          "Button - Animation Piano", "Button - Animation Harp", "Button - Animation Whistle",
          "Button - Animation Sing"})
        EXPECT_FALSE(shown(b)) << b;
    EXPECT_TRUE(shown("Button - Animation 1")) << "the dance button is not the bar's to hide";
    EXPECT_TRUE(shown("Button - Animation Synthesizer"));
    ah->ShowUnnecessaryButtons();
    EXPECT_TRUE(shown("Button - Animation Violin"));
}

TEST_F(ControllerTest, BlinkingStarsSwitchTheirPicturesNotTheirObjects) {
    open("BedRoom");
    // The renderers are collected once and stay valid, since switching the stars touches the
    // components and leaves their objects active.
    auto stars = object("BlinkingStars")->getComponentsInChildren<SpriteRenderer>();
    ASSERT_EQ(stars.size(), 2u);
    ah->turnOffBlinkingStars();
    for (auto* s : stars) EXPECT_FALSE(s->enabled());
    EXPECT_TRUE(shown("Star1"));
    ah->turnOnBlinkingStars();
    for (auto* s : stars) EXPECT_TRUE(s->enabled());
}

TEST_F(ControllerTest, TheBedroomMusicStopsOnSleepOnlyWhenTheSoundIsOff) {
    open("BedRoom");
    auto* music = object("Main Camera")->getComponent<AudioSource>();
    // Started by hand, so the music is certainly playing before the first call and the check after
    // it says something.
    music->Play();
    ah->BedroomPosition();
    EXPECT_TRUE(music->isPlaying());
    PlayerPrefs::SetInt(SoundSwitch::KEY, 0);
    // The same call as before with just the sound setting changed, so that setting alone explains
    // why the music stops.
    ah->BedroomPosition();
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(ControllerTest, WithTheSoundOffEverythingPlaysSilently) {
    open("MainRoom");
    PlayerPrefs::SetInt(SoundSwitch::KEY, 0);
    ah->Dance();
    EXPECT_EQ(state(), "Dance");
    ah->Fart();  // the fart replaces the dance; its cloud comes without a sound
    // Past the 0.5 seconds at which the puff comes, so the missing sound is due to the setting and
    // not to a cloud that has not appeared yet.
    run(0.6f);
    EXPECT_NE(object("FartParticles(Clone)"), nullptr);
    ah->FeetJump();
    EXPECT_EQ(state(), "FeetJump");
    PlayerPrefs::DeleteKey(SoundSwitch::KEY);  // no key at all is off too
    ah->Dance();
    // The record covers the dance, the fart, the jump and the second dance together, so one check
    // at the end is enough.
    EXPECT_TRUE(sounds().empty());
}

// A room with none of the optional objects (no room manager, fader, sound registry, buttons,
// bathroom or bedroom objects) and a pet whose reaction clip is missing: every entry point
// still runs, skipping what is not there, and the missing clip is named in the log once.
TEST_F(ControllerTest, ARoomWithoutItsOptionalObjectsStillRunsThePet) {
    for (const char* roomName : {"MainRoom", "BathRoom", "BedRoom", "PlayGround", "Gym"}) {
        // Adds the room's name to any failure inside the loop, which would otherwise not say which
        // of the five rooms it came from.
        SCOPED_TRACE(roomName);
        open(roomName, {}, "scenes/PetBareRoom.json");
        // Confirms that the bare scene really has no room manager, the condition the rest of the
        // loop is about.
        EXPECT_EQ(room, nullptr);
        // Takes the head-hit clip away before any press, so the taps on the head further down meet
        // a missing reaction.
        da->hitAnim = nullptr;
        AnimationHandler& c = *ah;
        // The order matters: the shower is pressed twice so that it is on and then off again, and
        // the toilet comes last because it keeps the pet busy for more than ten seconds.
        const std::vector<std::function<void()>> presses = {
            [&] { c.Dance(); },
            [&] { c.Fart(); },
            [&] { c.FeetJump(); },
            [&] { c.toggleBrushButton(); },
            [&] { c.toggleShowerButton(); },
            [&] { c.toggleShowerButton(); },
            [&] { c.perform(InstrumentId::Violin); },
            [&] { c.perform(InstrumentId::Sing); },
            [&] { c.turnOnBlinkingStars(); },
            [&] { c.BedroomPosition(); },
            [&] { c.HideUnnecessaryButtons(); },
            [&] { c.ShowUnnecessaryButtons(); },
            [&] { c.Loo(); },
        };
        for (const auto& press : presses) {
            press();
            // Gives the delayed part of an action time to run too, such as the fart's puff at 0.5
            // seconds. Those parts have to cope with missing objects just as the press itself
            // does.
            run(0.6f);
        }
        // With the 0.6 seconds after the last press this makes 11.6, past the 10.8 at which a
        // toilet visit ends, so the flag checked next must be down.
        run(11);
        EXPECT_FALSE(ah->isInLoo);
        // These four calls go straight to the pet's own component, past the controller's checks,
        // to reach the code that handles the stars and the props.
        da->MakeItSleep();
        da->ShowStars();
        da->Spawn(Instruments::of(InstrumentId::Drums));
        da->Hide(Instruments::of(InstrumentId::Drums));
        run(1);
        tap(zone("Head"));
        // The second tap is what tests the promise of a single message: a warning on every tap
        // would be counted twice.
        tap(zone("Head"));
        EXPECT_TRUE(sounds().empty()) << "no sound registry, no sound";
        // Counts the matching log lines for this room, each match adding 1. The log is drained
        // here, so lines from one room are not counted again in the next.
        int named = 0;
        for (const auto& l : Log::takeNew())
            named += l.find("missing a reaction clip") != std::string::npos;
        // The bedroom expects no message at all, while the four other rooms expect exactly one in
        // spite of two taps.
        EXPECT_EQ(named, std::string(roomName) == "BedRoom" ? 0 : 1) << "said once per pet";
    }
}

}  // namespace
}  // namespace cubby::test
