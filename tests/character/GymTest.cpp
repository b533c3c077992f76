// The gym's treadmill and the playground's trampoline in the game's own rooms: the walk and run
// buttons with the four running speeds, the jump series of five falls on the physics world, and
// what a room change leaves behind.
#include <cmath>

#include "RealRoom.h"
#include "character/MyColliders.h"
#include "character/PlaygroundBird.h"
#include "character/SpriteAnimator.h"
#include "character/Trampoline.h"
#include "engine/ui/Image.h"
#include "platform/physics.h"

namespace cubby::test {
namespace {

// Plays the exercises through the rooms' buttons, or by direct calls where a guard itself is under
// test, and then compares the pet's animation state, the props' positions, the button pictures and
// the sounds heard. Two fixtures hold pointers into the open scene, so these have to be fetched
// again after a room is reopened or changed. Simulated time drives everything, and the waits are
// chosen to fall just before or just after a change. Gravity and the panel flags are static and
// outlive a scene, so tests set them or put them back explicitly.
int count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

class GymTest : public RealRoom {
  protected:
    // Opens a fresh gym and refills the three pointers. Calling it again in a loop gives each case
    // a new scene, and pointers from the earlier one must not be used after that.
    void openGym() {
        open("Gym");
        walk = find("RoomSpecificButtons/Button - Walk");
        runB = find("RoomSpecificButtons/Button - Run");
        treadmill = find("Treadmill");
    }
    Image* image(GameObject* g) const { return g->getComponent<Image>(); }
    // Returns what the button really shows: an override sprite wins over the base one. The tests
    // compare the shared pointers, so the very same sprite object is expected, not a similar one.
    std::shared_ptr<Sprite> picture(GameObject* g) const {
        Image* i = image(g);
        return i->overrideSprite ? i->overrideSprite : i->sprite;
    }
    float stateSpeed(const std::string& s) const { return anim->state(s).speed; }
    float treadmillX() const { return treadmill->transform.position().x; }
    SpriteAnimator* belt() const { return treadmill->getComponent<SpriteAnimator>(); }

    GameObject* walk = nullptr;
    GameObject* runB = nullptr;
    GameObject* treadmill = nullptr;
};

TEST_F(GymTest, RunPressesStepThroughFourSpeedsAndTheFifthStops) {
    openGym();
    EXPECT_EQ(treadmillX(), 7) << "put away while nobody runs";
    tap(runB);
    EXPECT_EQ(state(), "Success") << "Cubby cheers before he starts";
    EXPECT_EQ(stateSpeed("Success"), 1.5f);
    EXPECT_EQ(treadmill->transform.position(), (Vec3{0, -0.5f, 0}));
    EXPECT_TRUE(contains(sounds(), "sounds/yippee.wav"));
    // The cheer lasts about a second, so after 1.1 s the run itself and its music have begun.
    run(1.1f);
    EXPECT_TRUE(contains(sounds(), "sounds/gym.wav"));
    EXPECT_TRUE(ah->audioPlayingSource->loop);

    struct Level {
        float speed, fill;
    };
    // Speed grows by 0.3 and the button's fill by a quarter with each press: the third press gives
    // 1 + 2 * 0.3 = 1.6 and a fill of 0.75.
    const Level levels[] = {{1.0f, 0.25f}, {1.3f, 0.5f}, {1.6f, 0.75f}, {1.9f, 1.0f}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        // The first level is already running after the cheer, so the button is pressed again only
        // from the second level on.
        if (i > 0) {
            tap(runB);
            run(0.1f);
        }
        EXPECT_EQ(state(), "Run");
        EXPECT_FLOAT_EQ(ah->runSpeed, levels[i].speed);
        EXPECT_FLOAT_EQ(stateSpeed("Run"), levels[i].speed);
        EXPECT_FLOAT_EQ(image(runB)->fillAmount, levels[i].fill);
        // The names read the other way round from what one might expect: runOff is shown while he
        // runs, and walkOn while walking is not the current exercise.
        EXPECT_EQ(picture(runB), ah->runOff);
        EXPECT_EQ(picture(walk), ah->walkOn);
        EXPECT_TRUE(ah->suspendActions);
        EXPECT_TRUE(belt()->isPlaying()) << "the belt rolls under him";
        // The belt's frame rate is rounded to a whole number: 8 * 1.3 = 10.4 gives 10, and 8 * 1.6
        // = 12.8 gives 13.
        EXPECT_EQ(belt()->animList[0].fps, std::lround(8 * levels[i].speed)) << "faster and faster";
    }
    // sounds() hands over what was heard since its previous call. The gym music was collected
    // before the loop, so finding it here would mean that a speed change had restarted it.
    std::vector<std::string> heard = sounds();
    EXPECT_FALSE(contains(heard, "sounds/gym.wav")) << "a speed change keeps the music going";
    EXPECT_FALSE(contains(heard, "sounds/yippee.wav")) << "and cheers no more";

    tap(runB);
    EXPECT_EQ(state(), "Idle");
    // The speed returns to 1 on stopping, so the next run starts from the first level again.
    EXPECT_EQ(ah->runSpeed, 1);
    EXPECT_EQ(treadmillX(), 7);
    EXPECT_EQ(picture(runB), ah->runOn);
    EXPECT_FALSE(ah->audioPlayingSource->isPlaying());
    EXPECT_FALSE(ah->suspendActions);
    EXPECT_FALSE(belt()->isPlaying());
}

TEST_F(GymTest, WalkAndRunPressesBetweenExercises) {
    struct Case {
        const char* what;
        const char* first;   // the exercise running
        const char* second;  // the button pressed then
        const char* after;   // the state right after
        float speed;
    };
    // Switching between the two exercises skips the cheer and keeps the music, while pressing the
    // button of the current one stops it. A run entered from a walk starts at the lowest speed.
    const Case cases[] = {
        {"walk press while walking stops", "walk", "walk", "Idle", 1},
        {"run press while walking runs at speed 1", "walk", "run", "Run", 1},
        {"walk press while running walks", "run", "walk", "Walk", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openGym();
        GameObject* first = std::string(c.first) == "walk" ? walk : runB;
        GameObject* second = std::string(c.second) == "walk" ? walk : runB;
        tap(first);
        run(1.1f);
        // Empties the sound log, so the cheer and the music of the first exercise cannot be
        // mistaken for a second start.
        sounds();
        tap(second);
        run(0.1f);
        EXPECT_EQ(state(), c.after);
        EXPECT_FLOAT_EQ(ah->runSpeed, c.speed);
        std::vector<std::string> heard = sounds();
        EXPECT_FALSE(contains(heard, "sounds/yippee.wav")) << "no second cheer";
        EXPECT_FALSE(contains(heard, "sounds/gym.wav")) << "the music is not restarted";
        if (std::string(c.after) == "Idle") {
            EXPECT_EQ(treadmillX(), 7);
            EXPECT_EQ(picture(walk), ah->walkOn);
        } else {
            EXPECT_EQ(treadmillX(), 0);
            EXPECT_EQ(picture(walk), std::string(c.after) == "Walk" ? ah->walkOff : ah->walkOn);
            EXPECT_EQ(picture(runB), std::string(c.after) == "Run" ? ah->runOff : ah->runOn);
        }
    }
}

TEST_F(GymTest, AnExerciseEndsByItselfAfterItsTime) {
    struct Case {
        const char* button;
        const char* state;
        float seconds;
    };
    for (const Case& c : {Case{"walk", "Walk", 11}, Case{"run", "Run", 15}}) {
        SCOPED_TRACE(c.state);
        openGym();
        tap(std::string(c.button) == "walk" ? walk : runB);
        // The time counts from the press: one second of cheer plus the exercise. For the walk this
        // stops at 11.7 s, just before its end at 12 s, and the next 0.5 s passes it. For the run
        // the two points are 15.7 s and 16.2 s.
        run(1.0f + c.seconds - 0.3f);
        EXPECT_EQ(state(), c.state);
        EXPECT_EQ(treadmillX(), 0);
        run(0.5f);
        EXPECT_EQ(state(), "Idle");
        EXPECT_EQ(pet->transform.position(), da->place(Room::Gym).position);
        EXPECT_EQ(treadmillX(), 7);
        EXPECT_EQ(picture(walk), ah->walkOn);
        EXPECT_EQ(picture(runB), ah->runOn);
        EXPECT_FALSE(ah->audioPlayingSource->isPlaying()) << "the gym music stops with him";
    }
}

TEST_F(GymTest, ASecondPressDuringTheCheerEndsInOneExercise) {
    openGym();
    tap(walk);
    run(0.4f);
    tap(runB);
    EXPECT_EQ(state(), "Success");
    // This is 1.1 s after the first press but only 0.7 s after the second, so the second press
    // changes what follows the cheer without starting the cheer afresh.
    run(0.7f);
    EXPECT_EQ(state(), "Run");
    EXPECT_TRUE(contains(sounds(), "sounds/gym.wav"));
    // Now 15.1 s after the first press. A walk's end left pending would have come at about 12 s
    // and cut the run short.
    run(14);
    EXPECT_EQ(state(), "Run") << "the walk's start was replaced, not left to end the run early";
    run(1.5f);
    EXPECT_EQ(state(), "Idle");
}

TEST_F(GymTest, OtherPerformancesAndPanelsMeetTheTreadmill) {
    openGym();
    // With this key set to 1 the mixer button starts the performance, which the walk then has to
    // interrupt.
    PlayerPrefs::SetInt(Constants::ANIMATION_MIXER, 1);
    tap(button("Button - Animation Mixer"));
    ASSERT_EQ(state(), "PlayMixer");
    tap(walk);
    EXPECT_EQ(state(), "Success") << "the instrument is put away and the walk begins";
    EXPECT_FALSE(ah->AreAnyInstrumentPlaying());
    run(1.1f);
    EXPECT_EQ(state(), "Walk");

    tap(button("Button - Animation 2"));
    EXPECT_EQ(state(), "Fart") << "another performance takes the pet off the treadmill";
    EXPECT_EQ(treadmillX(), 7);
    run(3);

    PopupPanel::isPopupPanelActive = true;
    // Called directly rather than by a tap, so the methods' own check of the flag is tested and
    // not whatever the pop-up does to the buttons.
    ah->Walk();
    ah->Run();
    EXPECT_NE(state(), "Success") << "nothing starts under a pop-up";
    // The flag is static and would stay set for later steps and tests, so it is put back by hand.
    PopupPanel::isPopupPanelActive = false;
    CoinsPanel::isCoinsPanelActive = true;
    ah->Run();
    EXPECT_NE(state(), "Success") << "the run waits for the coins panel";
    ah->Walk();
    EXPECT_EQ(state(), "Success") << "the walk looks only at the pop-up";
    CoinsPanel::isCoinsPanelActive = false;
}

// The trampoline -------------------------------------------------------------------------------

class TrampolineTest : public RealRoom {
  protected:
    void openPlayground() {
        // Set before the room opens, because a jump series changes the global gravity and an
        // earlier test could have left another value.
        Physics::gravity = {0, -9.81f, 0};
        open("PlayGround");
        attachProps();
    }
    void attachProps() {
        jump = find("RoomSpecificButtons/Button - Jump");
        trampoline = find("Trampoline");
        body = pet->getComponent<Rigidbody>();
        colliders = pet->getComponentInChildren<MyColliders>(true);
        ASSERT_NE(body, nullptr);
        ASSERT_NE(colliders, nullptr);
    }
    float trampolineX() const { return trampoline->transform.position().x; }
    std::shared_ptr<Sprite> jumpPicture() const {
        Image* i = jump->getComponent<Image>();
        return i->overrideSprite ? i->overrideSprite : i->sprite;
    }

    struct Fall {
        int frame;
        float y;
    };
    /// Presses the jump button and runs until the series has ended (or `maxSeconds`), noting
    /// each fall: the frame since the press and the height where it began.
    std::vector<Fall> series(float maxSeconds = 20) {
        std::vector<Fall> falls;
        tap(jump);
        int counted = 0;
        // The frame limit, 1200 for the default 20 s, ends the loop even if the series never
        // finishes.
        for (int f = 2; f < maxSeconds * 60 && ah->trampolineActive; ++f) {
            stepFrames(1);
            // A fall is noted in the frame where the count rises. When the series ends the count
            // drops back to 0, which is below the remembered value and so adds no extra entry.
            if (ah->countOfJump > counted) {
                falls.push_back({f, pet->transform.position().y});
                counted = ah->countOfJump;
            }
        }
        return falls;
    }
    bool barShown() const {
        return shown("EpicBasicButtonCanvas(Clone)/Charachter Animations/Button - Animation 1") &&
               shown("EpicBasicButtonCanvas(Clone)/Charachter Animations/Button - Animation Harp");
    }
    // Not simply the opposite of barShown: both buttons must be hidden. If one were shown and the
    // other not, both helpers would return false.
    bool barHidden() const {
        return !shown("EpicBasicButtonCanvas(Clone)/Charachter Animations/Button - Animation 1") &&
               !shown("EpicBasicButtonCanvas(Clone)/Charachter Animations/Button - Animation Harp");
    }
    // The complete resting state after a series, however it ended. The frozen body and the
    // disabled collider keep physics from moving him, and the positions are compared exactly
    // because he is put back on the spot, not left where he landed.
    void expectAtRest() {
        EXPECT_FALSE(ah->trampolineActive);
        EXPECT_FALSE(ah->isJumping);
        EXPECT_EQ(ah->countOfJump, 0);
        EXPECT_EQ(trampolineX(), 8);
        EXPECT_TRUE(shown("Football"));
        EXPECT_TRUE(barShown());
        EXPECT_EQ(jumpPicture(), ah->TrampNormal);
        EXPECT_FALSE(colliders->body->enabled());
        EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezeAll);
        EXPECT_EQ(pet->transform.position(), ah->characterPosInPlayground);
        EXPECT_EQ(state(), "Idle");
    }

    GameObject* jump = nullptr;
    GameObject* trampoline = nullptr;
    Rigidbody* body = nullptr;
    MyColliders* colliders = nullptr;
};

TEST_F(TrampolineTest, AJumpSeriesCountsFiveFallsAndPutsCubbyBackOnTheGrass) {
    openPlayground();
    EXPECT_EQ(ah->characterPosInPlayground, da->place(Room::PlayGround).position);
    EXPECT_EQ(trampolineX(), 8);
    tap(jump);
    EXPECT_TRUE(ah->trampolineActive);
    EXPECT_EQ(trampolineX(), 0.2f);
    EXPECT_FALSE(shown("Football"));
    EXPECT_TRUE(barHidden());
    EXPECT_EQ(jumpPicture(), ah->TrampPressed);
    // The trampoline is in place at the press, but the launch itself comes a moment later, so the
    // jumping flag and the collider are checked after this wait.
    run(0.1f);
    EXPECT_TRUE(ah->isJumping);
    EXPECT_TRUE(colliders->body->enabled());
    EXPECT_EQ(state(), "Jump");
    int falls = 0;
    // Starts far below the room, so the first frame's height replaces it.
    float highest = -100;
    std::vector<std::string> heard = sounds();
    while (ah->trampolineActive && falls < 10) {
        int before = ah->countOfJump;
        stepFrames(1);
        // The empty entries only separate the frames in the log. They do not disturb the count,
        // which matches the full sound path.
        heard.push_back("");
        for (auto& s : sounds()) heard.push_back(s);
        highest = std::max(highest, pet->transform.position().y);
        if (ah->countOfJump > before) {
            ++falls;
            EXPECT_EQ(state(), "Fall");
            EXPECT_EQ(Physics::gravity.y, -10);
        }
        // The trampoline leaves while he is still falling for the fifth time, so that fall meets
        // no bed and makes no bounce. This is why five falls go with one launch and four bounces.
        if (ah->countOfJump == 5) {
            EXPECT_EQ(trampolineX(), 8) << "the fifth fall takes it away";
        }
    }
    EXPECT_EQ(falls, 5);
    EXPECT_EQ(count(heard, "sounds/jump.wav"), 5) << "the launch and four bounces";
    EXPECT_GT(highest, ah->characterPosInPlayground.y + 1.5f) << "he really flies";
    expectAtRest();
    // A long wait, so that a delayed return or bounce left over from the series would have time to
    // show itself.
    run(12);
    EXPECT_EQ(state(), "Idle") << "no return left pending";
    EXPECT_EQ(pet->transform.position(), ah->characterPosInPlayground);
}

TEST_F(TrampolineTest, TheSameSeriesEveryTime) {
    openPlayground();
    std::vector<Fall> first = series();
    // Fatal on purpose, because the comparison at the end indexes both lists by the size of this
    // one.
    ASSERT_EQ(first.size(), 5u);
    expectAtRest();
    // Again in the same room, and in a freshly opened one: five falls each time, and the fresh
    // room repeats the first series frame for frame.
    for (int again = 0; again < 3; ++again) {
        run(1);
        EXPECT_EQ(series().size(), 5u) << "repeat " << again;
        expectAtRest();
    }
    openPlayground();
    std::vector<Fall> fresh = series();
    ASSERT_EQ(fresh.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(fresh[i].frame, first[i].frame) << i;
        // Heights are compared without a tolerance: the same steps from the same start should give
        // the very same floats.
        EXPECT_EQ(fresh[i].y, first[i].y) << i;
    }
}

TEST_F(TrampolineTest, HisShadowStaysOnTheGroundAndShrinksWhileHeFlies) {
    openPlayground();
    GameObject* shadow = find("//Shadow");
    // Position and scale are taken before the jump, since both are needed again after the series
    // to prove a full return.
    const float rest = shadow->transform.position().y;
    const Vec3 restScale = shadow->transform.localScale;
    tap(jump);
    run(0.7f);
    // Makes sure he is well up in the air; otherwise a shadow that stayed on the ground would
    // prove nothing.
    ASSERT_GT(pet->transform.position().y, ah->characterPosInPlayground.y + 2);
    EXPECT_NEAR(shadow->transform.position().y, rest, 1e-3f);
    EXPECT_LT(shadow->transform.localScale.x, restScale.x * 0.5f);
    while (ah->trampolineActive) stepFrames(1);
    // Gives the shadow time to follow the pet's return before its scale is compared exactly.
    stepFrames(2);
    EXPECT_NEAR(shadow->transform.position().y, rest, 1e-3f);
    EXPECT_EQ(shadow->transform.localScale, restScale);
}

TEST_F(TrampolineTest, TheJumpButtonDuringASeriesEndsItAtOnce) {
    openPlayground();
    tap(jump);
    run(1.2f);
    ASSERT_TRUE(ah->trampolineActive);
    // He has to be clearly above the grass here, so that the second press is seen to bring him
    // down from mid-flight.
    ASSERT_GT(pet->transform.position().y, ah->characterPosInPlayground.y + 0.5f);
    tap(jump);
    // Checked right after the tap, without further waiting: the press itself must restore
    // everything.
    expectAtRest();
    run(3);
    EXPECT_EQ(pet->transform.position(), ah->characterPosInPlayground) << "he stays down";
}

TEST_F(TrampolineTest, AReactionDuringASeriesEndsItAndPlaysItsOwnState) {
    openPlayground();
    tap(jump);
    run(1.0f);
    ASSERT_TRUE(ah->trampolineActive);
    // What the bird's egg does when it lands on him.
    ah->RevertToIdle();
    // Comes after RevertToIdle, so the reaction starts on a pet whose series is already over and
    // whose collider is off.
    ah->PlayAnim("Hit", 1, 1);
    EXPECT_EQ(state(), "Hit");
    EXPECT_FALSE(ah->trampolineActive);
    EXPECT_EQ(trampolineX(), 8);
    EXPECT_TRUE(barShown());
    EXPECT_FALSE(colliders->body->enabled());
    // Half a second in, the reaction is still playing, and he must already stand at his place.
    // After 1.1 s in all it is over and he idles.
    run(0.5f);
    EXPECT_EQ(pet->transform.position(), ah->characterPosInPlayground);
    run(0.6f);
    EXPECT_EQ(state(), "Idle");
}

TEST_F(TrampolineTest, TheBirdsEggLandingOnHimMidSeriesEndsTheSeriesFirst) {
    openPlayground();
    tap(jump);
    run(1.0f);
    ASSERT_TRUE(ah->trampolineActive);
    auto* bird = find("BirdPerch/Bird")->getComponent<PlaygroundBird>();
    ASSERT_NE(bird, nullptr);
    // The egg is released first and then moved, so that it drops the short way onto his head and
    // the contact comes from the physics step itself.
    bird->ReleaseEgg();
    const Vec3 p = pet->transform.position();
    // Let go where it touches the top of his head, as when it falls on him from the bird.
    bird->egg->transform.setPosition({p.x + 0.3f, p.y + 3.3f, 0.2f});
    int frames = 0;
    // Gives the egg at most 120 frames, two seconds, to land; the assertion after the loop reports
    // a miss.
    while (state() != "Hit" && frames < 120) {
        stepFrames(1);
        ++frames;
    }
    ASSERT_EQ(state(), "Hit") << "the egg lands on him";
    EXPECT_FALSE(ah->trampolineActive);
    EXPECT_EQ(trampolineX(), 8);
    EXPECT_TRUE(barShown());
    EXPECT_FALSE(colliders->body->enabled());
    // A landing on the bed reported in the same physics step as the egg bounces nobody now.
    Collision landing;
    landing.rigidbody = body;
    landing.gameObject = pet;
    // A downward speed, as of a body coming down on the bed. The handler is called directly, so
    // the order of the two contacts does not depend on the physics engine.
    landing.relativeVelocity = {0, -6, 0};
    trampoline->getComponent<cubby::Trampoline>()->onCollisionEnter(landing);
    EXPECT_EQ(state(), "Hit");
    EXPECT_FALSE(ah->isJumping);
    // A bounce would have given him an upward velocity, so zero shows that the late landing was
    // ignored.
    EXPECT_EQ(body->velocity, Vec3{});
    run(1.1f);
    EXPECT_EQ(state(), "Idle");
    EXPECT_EQ(pet->transform.position(), ah->characterPosInPlayground);
}

TEST_F(TrampolineTest, NothingStartsUnderAPanelOrOverAnInstrument) {
    openPlayground();
    PopupPanel::isPopupPanelActive = true;
    ah->Trampoline();
    EXPECT_FALSE(ah->trampolineActive);
    PopupPanel::isPopupPanelActive = false;
    CoinsPanel::isCoinsPanelActive = true;
    ah->Trampoline();
    EXPECT_FALSE(ah->trampolineActive);
    CoinsPanel::isCoinsPanelActive = false;

    // With the key set the harp button starts the instrument, and the jump must then put it away
    // before the series begins.
    PlayerPrefs::SetInt(Constants::ANIMATION_HARP, 1);
    tap(button("Button - Animation Harp"));
    ASSERT_EQ(state(), "PlayHarp");
    tap(jump);
    EXPECT_FALSE(ah->AreAnyInstrumentPlaying()) << "the harp is put away first";
    EXPECT_TRUE(ah->trampolineActive);
}

// Leaving a room in the middle of an exercise leaves nothing set in the next one.
TEST_F(TrampolineTest, ARoomChangeMidSeriesLeavesNothingBehind) {
    openPlayground();
    tap(jump);
    run(1.0f);
    ASSERT_TRUE(ah->trampolineActive);
    // Checks that there is something to restore; without a changed gravity the later comparison
    // would pass by itself.
    ASSERT_NE(Physics::gravity.y, -9.81f) << "the series has tuned the gravity";
    tap(find("EpicBasicButtonCanvas(Clone)/RoomButtons/Button - Main"));
    run(2.5f);
    ASSERT_EQ(SceneManager::get().activeSceneName(), "MainRoom");
    // Fetches the pet and its helpers from the new scene, since the pointers held so far belong to
    // the room just left.
    attach();
    EXPECT_FALSE(ah->trampolineActive);
    EXPECT_FALSE(ah->isJumping);
    EXPECT_EQ(ah->countOfJump, 0);
    EXPECT_FALSE(ah->suspendActions);
    // Gravity belongs to the physics world and not to a scene, so loading the next room does not
    // reset it by itself.
    EXPECT_EQ(Physics::gravity, (Vec3{0, -9.81f, 0}));
    Rigidbody* rb = pet->getComponent<Rigidbody>();
    EXPECT_EQ(rb->constraints, RigidbodyConstraints::FreezeAll);
    EXPECT_FALSE(pet->getComponentInChildren<MyColliders>(true)->body->enabled());
    // One second is enough to show a body left unfrozen: free fall at 9.81 covers about 4.9 units
    // in that time.
    run(1);
    EXPECT_EQ(pet->transform.position(), da->place(Room::MainRoom).position)
        << "he stands, not falls";
    tap(find("//Head"));
    EXPECT_EQ(state(), "HeadHit") << "the new room's pet answers at once";
}

TEST_F(GymTest, ARoomChangeMidRunLeavesNothingBehind) {
    openGym();
    tap(runB);
    run(1.2f);
    // The second press raises the speed above 1, so finding 1 in the next room proves a reset and
    // not just an untouched value.
    tap(runB);
    ASSERT_EQ(state(), "Run");
    // Both room keys are set before the room buttons are tapped, for the way to the playground and
    // for the way back.
    PlayerPrefs::SetInt(Scenes::PLAYGROUND_ROOM, 1);
    PlayerPrefs::SetInt(Scenes::GYM_ROOM, 1);
    tap(find("EpicBasicButtonCanvas(Clone)/RoomButtons/Button - Playground"));
    run(2.5f);
    ASSERT_EQ(SceneManager::get().activeSceneName(), "PlayGround");
    attach();
    EXPECT_FALSE(ah->suspendActions);
    EXPECT_EQ(ah->runSpeed, 1);
    EXPECT_FALSE(ah->trampolineActive);
    EXPECT_EQ(state(), "Idle");
    tap(find("EpicBasicButtonCanvas(Clone)/RoomButtons/Button - Gym"));
    run(2.5f);
    ASSERT_EQ(SceneManager::get().activeSceneName(), "Gym");
    attach();
    // Looked up anew instead of using the fixture's pointer, which still refers to the first gym.
    // The return also shows that the treadmill starts put away and that the run does not resume.
    EXPECT_EQ(find("Treadmill")->transform.position().x, 7);
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(ah->audioPlayingSource->isPlaying());
}

}  // namespace
}  // namespace cubby::test
