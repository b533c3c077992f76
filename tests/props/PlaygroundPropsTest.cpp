// The playground's toys on the real scene: the bird that flies off and drops its egg on Cubby
// (a one-second "Hit" through the controller, at most one every 2 s, ending whatever he was
// doing), the egg back under the bird's feet afterwards, the kite's swoop with its wind and
// the bucket's hop.
#include <cmath>

#include "PropsFixture.h"
#include "character/ColliderDetection.h"
#include "character/DetectActions.h"
#include "character/PlaygroundAnimations.h"
#include "character/PlaygroundBird.h"
#include "character/SpriteAnimator.h"
#include "platform/physics.h"
#include "room/RoomContext.h"

namespace cubby::test {
namespace {

// Opens the playground room, sets off one toy by a tap or a direct call, then steps frames and
// compares the pet's state, animators, particles and sounds with what should have happened by
// then. The egg tests either let the bird carry out its whole flight or place the egg over the pet
// themselves, which makes the moment of the hit predictable. Reading the sounds empties the list,
// so each check sees just the clips started since the last one.
class PlaygroundProps : public PropsFixture {
  protected:
    void SetUp() override {
        PropsFixture::SetUp();
        // Stored before the room opens, so the scene already finds it while loading.
        PlayerPrefs::SetInt("PlayGround", 1);
        openWithSound("PlayGround");
    }
    static GameObject* bird() { return at("BirdPerch/Bird"); }
    // Reached through the bird's own field, because a released egg has no parent and a path below
    // the bird would not lead to it.
    static GameObject* egg() { return bird()->getComponent<PlaygroundBird>()->egg.get(); }
    ColliderDetection* catcher() const {
        return room()->context.pet->getComponent<ColliderDetection>();
    }
    /// Frames until the pet starts "Hit" (at most `limit`), or -1.
    int framesUntilHit(int limit) {
        // Steps before it looks, so the earliest answer is 1. A pet still in "Hit" from an earlier
        // egg would also give 1, so callers first wait until that is over.
        for (int i = 1; i <= limit; ++i) {
            stepFrames(1);
            if (petState() == "Hit") return i;
        }
        return -1;
    }
    /// Lets the egg go from just above Cubby's head, as the bird would.
    void dropEggOnTheHead() {
        // Skips the bird's flight, so the hit can be expected within 30 frames.
        bird()->getComponent<PlaygroundBird>()->ReleaseEgg();
        Vec3 pet = room()->context.pet->transform.position();
        egg()->transform.setPosition({pet.x + 0.8f, pet.y + 4.3f, 0.2f});
    }
};

TEST_F(PlaygroundProps, AtRestTheEggHangsUnderTheBirdFarFromCubbysHead) {
    EXPECT_EQ(egg()->parent(), bird());
    EXPECT_EQ(egg()->transform.localPosition, PlaygroundBird::kEggHold);
    const Vec3 e = egg()->transform.position();
    const Vec3 head = room()->context.pet->transform.position() + Vec3{0, 2.2f, 0};
    // Distance in the picture plane; depth is left out.
    EXPECT_GT(std::hypot(e.x - head.x, e.y - head.y), 2.5f) << "not by Cubby's ear";
}

TEST_F(PlaygroundProps, TheBirdDropsItsEggOnCubbyWhoFlinchesForASecondThenTakesItBack) {
    tap(bird());
    EXPECT_EQ(sounds(), std::vector<std::string>{"sounds/birdTweet.wav"});
    EXPECT_TRUE(inState("BirdPerch/Bird", "Fly"));
    const int frames = framesUntilHit(90);
    ASSERT_GT(frames, 0) << "the egg lands on Cubby";
    EXPECT_EQ(egg()->parent(), nullptr) << "let go of";
    EXPECT_TRUE(catcher()->hitted);
    EXPECT_TRUE(controller()->suspendActions) << "the hit goes through PlayAnim";
    waitSeconds(1.05f);
    EXPECT_EQ(petState(), "Idle");
    EXPECT_FALSE(controller()->suspendActions);
    // About 2.05 s after the hit, when the two-second block has run out.
    waitSeconds(1.0f);
    EXPECT_FALSE(catcher()->hitted);
    waitSeconds(1.0f);
    EXPECT_TRUE(inState("BirdPerch/Bird", "Hover"));
    EXPECT_EQ(egg()->parent(), bird()) << "back under its feet";
    EXPECT_EQ(egg()->transform.localPosition, PlaygroundBird::kEggHold);
    auto* body = egg()->getComponent<Rigidbody>();
    EXPECT_FALSE(body->useGravity);
    // With gravity left on, the egg would sink from its hold during this second.
    waitSeconds(1.0f);
    EXPECT_EQ(egg()->transform.localPosition, PlaygroundBird::kEggHold) << "it stays there";
}

TEST_F(PlaygroundProps, ASecondEggWithinTwoSecondsIsIgnoredAndOneAfterThemHits) {
    dropEggOnTheHead();
    ASSERT_GT(framesUntilHit(30), 0);
    waitSeconds(1.2f);
    ASSERT_EQ(petState(), "Idle");
    bird()->getComponent<PlaygroundBird>()->Reset();
    stepFrames(1);
    dropEggOnTheHead();
    // 1.2 s, one frame and these 30 frames add up to about 1.7 s.
    EXPECT_EQ(framesUntilHit(30), -1) << "1.7 s after the first: ignored";
    waitSeconds(0.5f);
    bird()->getComponent<PlaygroundBird>()->Reset();
    stepFrames(1);
    dropEggOnTheHead();
    // This drop comes about 2.2 s after the first hit but less than 2 s after the ignored egg, so
    // an ignored egg must not restart the wait.
    EXPECT_GT(framesUntilHit(30), 0) << "past 2 s it hits again";
}

TEST_F(PlaygroundProps, AnEggEndsAPerformanceAndTheHitPlaysInItsPlace) {
    PlayerPrefs::SetInt("AnimationHarp", 1);
    controller()->perform(InstrumentId::Harp);
    stepFrames(1);
    ASSERT_EQ(petState(), "PlayHarp");
    const auto& harp = controller()->myCharacterDetectActions->instrument(InstrumentId::Harp);
    ASSERT_TRUE(RoomContext::shown(harp.props[0]));
    dropEggOnTheHead();
    ASSERT_GT(framesUntilHit(30), 0);
    EXPECT_FALSE(RoomContext::shown(harp.props[0])) << "the harp is put away";
    waitSeconds(1.1f);
    // Idle, not "PlayHarp": the interrupted performance is not resumed.
    EXPECT_EQ(petState(), "Idle");
}

TEST_F(PlaygroundProps, TheKiteSwoopsWithItsTailFlutteringAndItsWindStopsWithIt) {
    auto* wind = at("Kite/KiteBody/Wind")->getComponent<ParticleSystem>();
    auto* tail = at("Kite/KiteBody")->getComponent<SpriteAnimator>();
    tap(at("Kite"));
    EXPECT_EQ(sounds(), std::vector<std::string>{"sounds/kiteWhoosh.wav"});
    EXPECT_TRUE(wind->isEmitting());
    stepFrames(3);
    EXPECT_TRUE(tail->bPlaying);
    tap(at("Kite"));
    // The first whoosh was already taken above, so a clip here could come only from the second
    // tap.
    EXPECT_TRUE(sounds().empty()) << "no second swoop while it flies";
    waitSeconds(1.9f);
    EXPECT_FALSE(wind->isEmitting());
    EXPECT_FALSE(tail->bPlaying);
    EXPECT_FALSE(machine("Kite/KiteBody")->GetBool("isAnimating"));
    EXPECT_EQ(PlaygroundAnimations::instance.get(),
              at("Kite")->getComponent<PlaygroundAnimations>());
}

TEST_F(PlaygroundProps, TheBucketHopsOnceForTwoQuickTaps) {
    tap(at("Bucket"));
    tap(at("Bucket"));
    // Read once after both taps, so a single entry shows that the second started nothing.
    EXPECT_EQ(sounds(), std::vector<std::string>{"sounds/toyBounce.wav"});
    // Passes with live particles or with an effect that is playing but has made none yet: 0 + 1 is
    // still above 0.
    EXPECT_GT(at("Bucket/Sand")->getComponent<ParticleSystem>()->particleCount() +
                  (at("Bucket/Sand")->getComponent<ParticleSystem>()->isPlaying() ? 1 : 0),
              0);
    waitSeconds(1.1f);
    EXPECT_FALSE(machine("Bucket/Pail")->GetBool("isJumping"));
}

}  // namespace
}  // namespace cubby::test
