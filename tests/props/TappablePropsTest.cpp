// The rooms' still props answer a tap on the real scenes: each moves a little and back to its
// rest, with its own sound, and starts nothing else (no reaction of Cubby, no pop-up, no coins
// spent); a tap while it moves starts nothing new; the room's holds keep them still; with the
// sound off they move silently.
#include <cmath>

#include "PropsFixture.h"
#include "character/TappableProp.h"
#include "room/RoomHolds.h"

namespace cubby::test {
namespace {

enum class Moves { Turn, Lift, Squash };

struct Prop {
    const char* room;
    const char* path;
    Moves moves;
    const char* sound;
};
const Prop kProps[] = {
    {"Gym", "GymBall", Moves::Lift, "sounds/gymBallBoing.wav"},
    {"Gym", "Kettlebell", Moves::Turn, "sounds/kettlebellClonk.wav"},
    {"Gym", "Dumbbell", Moves::Turn, "sounds/dumbbellClank.wav"},
    {"BathRoom", "BathWater/RubberDuck", Moves::Lift, "sounds/toySqueak.wav"},
    {"BedRoom", "Lamp", Moves::Turn, "sounds/lampClick.wav"},
    {"PlayGround", "Rock", Moves::Turn, "sounds/rockKnock.wav"},
    {"MainRoom", "Picture", Moves::Turn, "sounds/pictureCreak.wav"},
    {"MainRoom", "Sofa", Moves::Squash, "sounds/sofaPoof.wav"},
};

struct Pose {
    Vec3 localPosition, localEulerAngles, localScale;
    explicit Pose(const Transform& t)
        : localPosition(t.localPosition),
          localEulerAngles(t.localEulerAngles),
          localScale(t.localScale) {}
};

// How far the prop is from where it rests, in the property its movement uses.
float offRest(GameObject* g, Moves m, const Pose& rest) {
    const Transform& t = g->transform;
    switch (m) {
        case Moves::Turn:
            return std::fabs(t.localEulerAngles.z - rest.localEulerAngles.z);
        case Moves::Lift:
            return std::fabs(t.localPosition.y - rest.localPosition.y);
        case Moves::Squash:
            return std::fabs(t.localScale.y - rest.localScale.y);
    }
    return 0;
}

class TappableProps : public PropsFixture {
  protected:
    // Taps the prop and follows it for `seconds`: the largest distance from its rest.
    float tapAndFollow(const Prop& p, float seconds) {
        GameObject* g = at(p.path);
        const Pose rest(g->transform);
        tap(g);
        float most = offRest(g, p.moves, rest);
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            stepFrames(1);
            most = std::max(most, offRest(g, p.moves, rest));
        }
        return most;
    }
};

TEST_F(TappableProps, EachPropMovesAndSoundsThenRestsAndNothingElseStarts) {
    for (const Prop& p : kProps) {
        SCOPED_TRACE(std::string(p.room) + " " + p.path);
        openWithSound(p.room);
        GameObject* g = at(p.path);
        ASSERT_NE(g, nullptr);
        ASSERT_NE(g->getComponent<TappableProp>(), nullptr);
        const Pose rest(g->transform);
        const std::string before = petState();

        const float most = tapAndFollow(p, 0.4f);
        EXPECT_GT(most, p.moves == Moves::Turn ? 2.0f : 0.02f) << "it moved";
        EXPECT_EQ(sounds(), std::vector<std::string>{p.sound});

        waitSeconds(1.0f);
        EXPECT_EQ(offRest(g, p.moves, rest), 0.0f) << "back exactly where it rests";
        EXPECT_EQ(g->transform.localPosition, rest.localPosition);
        EXPECT_EQ(g->transform.localScale, rest.localScale);
        // The tap was the prop's alone: Cubby did not react, no pop-up, nothing bought.
        EXPECT_EQ(petState(), before);
        EXPECT_EQ(popupCount(), 0);
        EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 250);
        EXPECT_EQ(scene(), p.room);
    }
}

TEST_F(TappableProps, ATapWhileItMovesStartsNothingNew) {
    openWithSound("MainRoom");
    const Prop& sofa = kProps[7];
    tap(at(sofa.path));
    EXPECT_EQ(sounds().size(), 1u);
    tap(at(sofa.path));
    EXPECT_TRUE(sounds().empty()) << "one answer at a time";
    waitSeconds(1.0f);
    tap(at(sofa.path));
    EXPECT_EQ(sounds(), std::vector<std::string>{sofa.sound}) << "and again once it rests";
}

TEST_F(TappableProps, TheRoomsHoldsKeepThemStill) {
    struct Hold {
        const char* what;
        void (*set)();
    };
    const Hold holds[] = {
        {"a pop-up", [] { RoomHolds::popupPanelActive = true; }},
        {"the coins panel", [] { RoomHolds::coinsPanelActive = true; }},
        {"Cubby dancing", [] { AnimationHandler::_instance->Dance(); }},
    };
    const Prop& ball = kProps[0];
    for (const Hold& h : holds) {
        SCOPED_TRACE(h.what);
        openWithSound(ball.room);
        h.set();
        sounds();
        EXPECT_EQ(tapAndFollow(ball, 0.4f), 0.0f);
        EXPECT_TRUE(sounds().empty());
    }
}

TEST_F(TappableProps, WithTheSoundOffTheyMoveSilently) {
    openWithSound("PlayGround", false);
    EXPECT_GT(tapAndFollow(kProps[5], 0.4f), 2.0f);
    EXPECT_TRUE(sounds().empty());
}

}  // namespace
}  // namespace cubby::test
