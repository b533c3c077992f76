// Cubby's small life on the real rooms: blinks of his own at uneven moments (never asleep), the
// idle timer taking turns between looking around, a yawn and a stretch (never over a
// performance), and his head turned to the TV while the alphabet plays.
#include <set>

#include "RealRoom.h"
#include "character/CubbyLife.h"
#include "shop/RoomUIManager.h"

namespace cubby::test {
namespace {

class Life : public RealRoom {
  protected:
    CubbyLife* life() const { return pet->getComponentInChildren<CubbyLife>(true); }
    GameObject* part(const std::string& p) const { return find("//" + p); }
    bool eyesShut() const {
        return part("eyeLClosed")->activeSelf() && !part("eyeL")->activeSelf();
    }
};

TEST_F(Life, HeBlinksOfHisOwnAtUnevenMomentsButNeverInHisSleep) {
    open(Scenes::MAIN_ROOM);
    ASSERT_NE(life(), nullptr);
    ah->actionTimeout = 1000;  // only the idle clip and the blinks
    std::vector<int> starts;
    int shutFrames = 0;
    bool was = false;
    for (int f = 0; f < 25 * 60; ++f) {
        stepFrames(1);
        const bool now = life()->blinking();
        if (now) {
            EXPECT_TRUE(eyesShut()) << "a blink shows shut eyes, frame " << f;
            ++shutFrames;
        }
        if (now && !was) starts.push_back(f);
        was = now;
    }
    ASSERT_GE(starts.size(), 4u) << "every 3 to 7 s, sometimes twice";
    std::set<int> gaps;
    for (size_t i = 1; i < starts.size(); ++i) gaps.insert((starts[i] - starts[i - 1]) / 10);
    EXPECT_GE(gaps.size(), 3u) << "not like a metronome";
    EXPECT_LE(shutFrames, static_cast<int>(starts.size()) * 8) << "each is a blink, not a nap";

    // Asleep his eyes stay shut: no blink opens or closes them.
    open(Scenes::BED_ROOM);
    tap(find("RoomSpecificCanvas/Button - LightToggleButton"));
    run(1);
    ASSERT_EQ(state(), "Sleep");
    for (int f = 0; f < 10 * 60; ++f) {
        stepFrames(1);
        ASSERT_FALSE(life()->blinking());
        ASSERT_TRUE(eyesShut());
    }
}

TEST_F(Life, WithNobodyPlayingHeLooksAroundYawnsLooksAroundAndStretchesInTurn) {
    open(Scenes::MAIN_ROOM);
    ah->actionTimeout = 1;
    std::vector<std::string> seen;
    for (int f = 0; f < 16 * 60; ++f) {
        stepFrames(1);
        if (state() != "Idle" && (seen.empty() || seen.back() != state())) seen.push_back(state());
    }
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 4),
              (std::vector<std::string>{"LookAround", "Yawn", "LookAround", "Stretch"}));

    // Over a performance the timer stands still: no yawn cuts into his dance.
    ah->Dance();
    for (int f = 0; f < 4 * 60; ++f) {
        stepFrames(1);
        ASSERT_EQ(state(), "Dance");
    }
}

TEST_F(Life, HeTurnsToWatchTheTvWhileTheAlphabetPlaysAndBackWhenItStops) {
    open(Scenes::MAIN_ROOM);
    ah->actionTimeout = 1000;
    GameObject* head = part("head");
    GameObject* eyes = part("Eyes");
    // The idle clip alone tilts the head between -1.5 and 4 degrees, the eyes -0.04 .. 0.
    tap(find("TV"));
    run(2);
    for (int f = 0; f < 3 * 60; ++f) {
        stepFrames(1);
        ASSERT_EQ(life()->watching(), 1.0f);
        ASSERT_GT(head->transform.localEulerAngles.z, 6.0f) << "towards the TV, at his left";
        ASSERT_LT(eyes->transform.localPosition.x, -0.07f);
    }
    tap(find("TV"));
    run(2);
    EXPECT_EQ(life()->watching(), 0.0f);
    for (int f = 0; f < 2 * 60; ++f) {
        stepFrames(1);
        ASSERT_LE(head->transform.localEulerAngles.z, 4.01f) << "back to the clip's own tilt";
        ASSERT_GE(eyes->transform.localPosition.x, -0.041f);
    }
}

}  // namespace
}  // namespace cubby::test
