// The pet's touches: taps on the head, tummy and feet, the stars after the third head hit, cheek
// slaps and their 5-pixel rule, the times touches are dropped, the room props (flush, clock,
// football) and the bedroom's sleep and wake.
#include <algorithm>

#include "PetFixture.h"
#include "care/ObjectMotion.h"
#include "catalogue/SoundSwitch.h"
#include "engine/anim/Animator.h"
#include "engine/render/Light.h"
#include "engine/sound/AudioSource.h"
#include "engine/store/PlayerPrefs.h"
#include "shop/CoinsPanel.h"
#include "shop/PopupPanel.h"

namespace cubby::test {
namespace {

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

class TouchTest : public PetRoomTest {
  protected:
    /// Presses `dx` pixels left of a cheek's centre and slides onto it.
    void strokeCheek(const std::string& cheek, float dx) {
        // The press has the same y as the cheek, so the finger travels exactly dx pixels. It stays
        // down afterwards; a caller that wants a new stroke has to release it first.
        Vec2 at = screenOf(zone(cheek));
        pressScreen({at.x - dx, at.y});
        moveToScreen(at);
    }
};

TEST_F(TouchTest, EachZoneHasItsReactionAndSound) {
    struct Case {
        const char* zone;
        const char* state;
        const char* sound;
        float length;
    };
    const Case cases[] = {
        {"Head", "HeadHit", "punch", 1.0f},
        {"Tummy", "Tickle", "tickling", 1.2f},
        {"Feet", "FeetJumpReaction", "feetJump", 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // A new room for each zone, so that neither the head hit count nor a running reaction
        // carries over to the next case.
        open("MainRoom");
        tap(zone(c.zone));
        EXPECT_EQ(state(), c.state);
        EXPECT_TRUE(ah->suspendActions);
        EXPECT_TRUE(contains(sounds(), c.sound));
        // The reaction began within the tap's own two frames, so running its full length is enough
        // to reach the end.
        run(c.length);
        EXPECT_EQ(state(), "Idle");
        EXPECT_FALSE(ah->suspendActions);
    }
}

TEST_F(TouchTest, ATapDuringAReactionIsIgnoredAndNotCounted) {
    open("MainRoom");
    tap(zone("Head"));
    EXPECT_EQ(ah->consecutiveHitCount, 1);
    // Drops the first tap's punch, so that the empty list below speaks for the later taps alone.
    sounds();
    // Well inside the head hit, which lasts 1 s in this fixture.
    run(0.3f);
    tap(zone("Head"));
    tap(zone("Tummy"));
    EXPECT_EQ(ah->consecutiveHitCount, 1);
    EXPECT_EQ(state(), "HeadHit");
    EXPECT_TRUE(sounds().empty());
}

TEST_F(TouchTest, TheThirdHeadHitFallsAndShowsStarsAtFortyPercentOfTheFall) {
    open("MainRoom");
    for (int i = 0; i < 2; ++i) {
        tap(zone("Head"));
        EXPECT_EQ(state(), "HeadHit");
        // Slightly longer than the 1 s hit: the next tap has to land after the reaction, or it
        // would not be counted.
        run(1.05f);
    }
    tap(zone("Head"));
    EXPECT_EQ(state(), "HitFall");
    // The count starts again with the fall, so the next fall needs three new hits.
    EXPECT_EQ(ah->consecutiveHitCount, 0);
    EXPECT_TRUE(da->isInvoking("ShowStars"));
    sounds();
    run(0.55f);  // the fall is 1.5 s: the stars come at 0.6 s
    EXPECT_EQ(object("Headstars(Clone)"), nullptr);
    // The 33 frames above and at most two from the tap make 35, about 0.58 s. Six more make 41,
    // about 0.68 s, so the stars must appear between the two checks.
    run(0.1f);
    GameObject* stars = object("Headstars(Clone)");
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->transform.position(), (Vec3{0, 1.7f, 0}));
    EXPECT_TRUE(da->starParticles->isEmitting());
    EXPECT_TRUE(contains(sounds(), "headhit"));

    // The next reaction stops them; the effect is made once per room and reused.
    run(1);
    tap(zone("Tummy"));
    EXPECT_FALSE(da->starParticles->isEmitting());
    run(1.3f);
    for (int i = 0; i < 3; ++i) {
        tap(zone("Head"));
        // The third tap brings the 1.5 s fall instead of the 1 s hit and so needs the longer wait.
        run(i < 2 ? 1.05f : 1.6f);
    }
    int copies = 0;
    // Counts by name over the whole world; an effect made anew for the second fall would give two.
    World::get().forEachDepthFirst([&](GameObject* g) { copies += g->name == "Headstars(Clone)"; });
    EXPECT_EQ(copies, 1);
}

TEST_F(TouchTest, AReturnToRestBeforeTheStarsCancelsThem) {
    open("MainRoom");
    // Two hits are taken as given, so a single tap already causes the fall.
    ah->consecutiveHitCount = 2;
    tap(zone("Head"));
    ah->RevertToIdle();
    EXPECT_FALSE(da->isInvoking("ShowStars"));
    // Runs past the 0.6 s at which the stars would have come.
    run(1);
    EXPECT_EQ(object("Headstars(Clone)"), nullptr);
}

TEST_F(TouchTest, ACheekSlapNeedsMoreThanFivePixels) {
    open("MainRoom");
    // Exactly five pixels is still no slap; the six pixels further down are the first whole number
    // that is enough.
    strokeCheek("LeftCheek", 5);
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(ah->isPlayingSlapAnim);
    release();

    strokeCheek("LeftCheek", 6);
    EXPECT_EQ(state(), "SlapLeft");
    EXPECT_TRUE(ah->isPlayingSlapAnim);
    EXPECT_FALSE(ah->suspendActions) << "a slap does not suspend the pet";
    // The stroke's starting point is cleared as soon as the slap begins, so the old press is not
    // measured again.
    EXPECT_EQ(da->initialPos, (Vec2{0, 0}));
    EXPECT_TRUE(contains(sounds(), "slap"));
    release();

    // The slap clip takes 0.8 s and its flag clears 0.1 s later, so after 1 s the other cheek can
    // answer.
    run(1);
    strokeCheek("RightCheek", 6);
    EXPECT_EQ(state(), "SlapRight");
}

TEST_F(TouchTest, AStrokeFromBesideThePetOntoACheekSlaps) {
    open("MainRoom");
    // The press lands beside the pet, and the first move stays off him too. The slap must come on
    // reaching the cheek, wherever the finger went down.
    press({-3, 0.2f, 0});
    moveTo({-2, 0.2f, 0});
    EXPECT_EQ(state(), "Idle");
    moveTo(zone("LeftCheek"));
    EXPECT_EQ(state(), "SlapLeft");
}

TEST_F(TouchTest, AFingerHeldOnACheekSlapsAgainOnceTheSlapIsOver) {
    open("MainRoom");
    // The finger is never released and no further move is sent, so the second slap has to come
    // from the held touch alone. The 0.85 s below falls between the clip's end at 0.8 s and the
    // flag's clearing at about 0.9 s.
    strokeCheek("LeftCheek", 10);
    EXPECT_EQ(state(), "SlapLeft");
    run(0.85f);  // the clip (0.8 s) is over: RemoveSlap
    EXPECT_EQ(state(), "Idle");
    EXPECT_TRUE(ah->isPlayingSlapAnim);
    run(0.1f);  // the flag clears 0.1 s later and the held finger slaps again
    EXPECT_EQ(state(), "SlapLeft");
}

TEST_F(TouchTest, NoSlapWhileThePetPerforms) {
    open("MainRoom");
    ah->Dance();
    strokeCheek("LeftCheek", 10);
    EXPECT_EQ(state(), "Dance");
}

TEST_F(TouchTest, TouchesAreDroppedWhileAPanelIsOpenSoapIsOnOrAToolIsHeld) {
    struct Case {
        const char* what;
        bool* flag;
    };
    // Soap is a member of the controller, which is made anew with each room, so it has no lasting
    // address to list. This local only marks the case, and the loop recognises it by its address.
    bool soap = false;
    const Case cases[] = {
        {"pop-up", &PopupPanel::isPopupPanelActive},
        {"coins panel", &CoinsPanel::isCoinsPanelActive},
        {"bathroom tool", &ObjectMotion::bathroomObjectsDragged},
        {"soap", &soap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag is raised after open, because open clears the three static ones. It is lowered
        // again at the end of the case, since TearDown does not do so.
        open("BathRoom");
        *c.flag = true;
        if (c.flag == &soap) ah->isSoapOnBody = true;
        tap(zone("Head"));
        tap(object("Flush")->transform.position());
        strokeCheek("LeftCheek", 10);
        release();
        EXPECT_EQ(state(), "Idle");
        EXPECT_EQ(ah->consecutiveHitCount, 0);
        EXPECT_TRUE(shown("FlushGlow"));
        EXPECT_TRUE(sounds().empty());
        *c.flag = false;
    }
}

TEST_F(TouchTest, TheFlushHintGoesOnTheFirstPressAndTheFlushKeepsQuietDuringMusic) {
    open("BathRoom");
    Vec3 flush = object("Flush")->transform.position();
    tap(flush);
    EXPECT_FALSE(shown("FlushGlow"));
    EXPECT_TRUE(da->onceFlushGlow);
    EXPECT_TRUE(contains(sounds(), "flush"));
    // The second press checks that only the hint is used up: the flush still sounds.
    tap(flush);
    EXPECT_FALSE(shown("FlushGlow"));
    EXPECT_TRUE(contains(sounds(), "flush"));

    ah->Dance();
    // Takes the sounds started so far, leaving the list to the flush press that follows.
    sounds();
    tap(flush);
    EXPECT_FALSE(contains(sounds(), "flush"));
    EXPECT_EQ(state(), "Dance") << "a prop answers during a performance without ending it";

    // Set straight on the clip player, without going through the controller, to try the flush
    // under a second performance state.
    anim->Play("PlayWhistle");
    tap(flush);
    EXPECT_FALSE(contains(sounds(), "flush"));
}

TEST_F(TouchTest, TheClockRingsAndSwitchesTheLightThenAPressOnlySilencesIt) {
    open("BedRoom");
    auto* clock = object("Clock");
    auto* machine = clock->getComponent<Animator>();
    auto* bell = clock->getComponent<AudioSource>();
    auto* light = object("RoomLight")->getComponent<Light>();

    tap(clock->transform.position());
    EXPECT_TRUE(machine->GetBool("isRinging"));
    EXPECT_TRUE(bell->isPlaying());
    EXPECT_TRUE(contains(sounds(), "clockRing"));
    EXPECT_EQ(light->intensity, 0) << "the clock switched the light off";
    EXPECT_EQ(state(), "Sleep");

    // The parameter changes at the press itself, while the state machine needs frames to move on
    // to its ringing state.
    run(0.5f);
    EXPECT_TRUE(machine->GetCurrentAnimatorStateInfo(0).IsName("Ringing"));
    tap(clock->transform.position());
    EXPECT_FALSE(machine->GetBool("isRinging"));
    EXPECT_FALSE(bell->isPlaying());
    EXPECT_EQ(light->intensity, 0) << "silencing the clock leaves the light alone";
    frames(1);
    EXPECT_TRUE(machine->GetCurrentAnimatorStateInfo(0).IsName("Default"));
}

TEST_F(TouchTest, TheFootballRollsOnceAtATime) {
    open("PlayGround");
    GameObject* ball = object("Football");
    auto* roll = ball->getComponent<Animation>();
    tap(ball->transform.position());
    EXPECT_TRUE(roll->IsPlaying("FootballAnimation"));
    EXPECT_TRUE(contains(sounds(), "ball"));
    // The ball is still rolling at this point. The first kick's sound was taken above, so a second
    // kick would be the only thing in the list.
    run(0.3f);
    tap(ball->transform.position());
    EXPECT_TRUE(sounds().empty()) << "no second kick while it rolls";
    EXPECT_EQ(state(), "Idle") << "the ball is not the pet";
}

TEST_F(TouchTest, InTheBedroomAHeadTapWakesThePetQuietlyAndItSleepsAgainThreeSecondsLater) {
    open("BedRoom");
    auto* light = object("RoomLight")->getComponent<Light>();
    room->LightOnOff();  // light off: asleep
    EXPECT_EQ(state(), "Sleep");
    EXPECT_FLOAT_EQ(anim->state("Sleep").speed, 0.4f);
    EXPECT_TRUE(shown("SleepParticles"));
    EXPECT_TRUE(ah->sleepParticles->isEmitting());
    EXPECT_EQ(light->intensity, 0);
    EXPECT_TRUE(contains(sounds(), "snoring"));
    EXPECT_TRUE(ah->audioPlayingSource->loop);

    // He is moved off his place so that the position checked after the tap shows that waking puts
    // him back. The tap still hits, because zone reads where the head is now.
    pet->transform.setPosition({1, 1, 0});
    tap(zone("Head"));
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(shown("SleepParticles"));
    EXPECT_FALSE(ah->audioPlayingSource->isPlaying());
    EXPECT_EQ(pet->transform.position(), (Vec3{-0.1f, -1.4f, 0}));
    EXPECT_TRUE(sounds().empty()) << "waking makes no sound";
    EXPECT_EQ(ah->consecutiveHitCount, 0) << "bedroom taps are not head hits";

    // With the tap's two frames this is about 2.93 s, and the next run brings it to about 3.13 s,
    // so the two checks enclose the three seconds.
    run(2.9f);
    EXPECT_EQ(state(), "Idle");
    run(0.2f);
    EXPECT_EQ(state(), "Sleep");
    EXPECT_TRUE(contains(sounds(), "snoring"));
}

TEST_F(TouchTest, AHeadTapOnTheAwakePetInTheBedroomDoesNothing) {
    open("BedRoom");
    tap(zone("Head"));
    EXPECT_EQ(state(), "Idle");
    // A sleep scheduled here would put an awake pet to bed with the light still on.
    EXPECT_FALSE(da->isInvoking("MakeItSleep"));
    EXPECT_TRUE(sounds().empty());
}

TEST_F(TouchTest, SwitchingTheLightOnCancelsThePendingSleep) {
    open("BedRoom");
    room->LightOnOff();
    tap(zone("Head"));
    EXPECT_TRUE(da->isInvoking("MakeItSleep"));
    room->LightOnOff();  // light on
    EXPECT_FALSE(da->isInvoking("MakeItSleep"));
    // Longer than the three seconds of the pending sleep, so a call that survived the cancel would
    // have taken effect.
    run(4);
    EXPECT_EQ(state(), "Idle");
}

TEST_F(TouchTest, TheLightObjectsSleepCallWaitsSevenSeconds) {
    open("BedRoom");
    da->CallMakeItSleep();
    // The checks at 6.9 s and 7.1 s enclose the delay.
    run(6.9f);
    EXPECT_EQ(state(), "Idle");
    run(0.2f);
    EXPECT_EQ(state(), "Sleep");
    // Scheduled a second time only to be cancelled at once, which tests the cancel call by itself.
    da->CallMakeItSleep();
    da->CancelSleepInvoke();
    EXPECT_FALSE(da->isInvoking("MakeItSleep"));
}

TEST_F(TouchTest, SoundOffKeepsEveryReactionSilent) {
    open("MainRoom");
    PlayerPrefs::SetInt(SoundSwitch::KEY, 0);
    for (int i = 0; i < 3; ++i) {
        tap(zone("Head"));
        run(i < 2 ? 1.05f : 1.6f);
    }
    tap(zone("Tummy"));
    run(1.3f);
    strokeCheek("LeftCheek", 10);
    EXPECT_EQ(state(), "SlapLeft");
    // The stars still appear: the switch takes away the sound, not the reaction.
    EXPECT_NE(object("Headstars(Clone)"), nullptr);
    // Nothing has read the list since the room opened, so this covers the hits, the fall, the
    // stars, the tickle and the slap together.
    EXPECT_TRUE(sounds().empty());
}

}  // namespace
}  // namespace cubby::test
