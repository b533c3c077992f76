// Whole games of the jumping game played by the autopilot on the real scene.
#include "JumperFixture.h"

namespace cubby::test {
namespace {

class JumperPlay : public JumperFixture {
  protected:
    struct Trace {
        std::vector<float> tilts;
        std::vector<Vec3> positions;
        int score = 0;
    };

    /// Opens the game with the seed, presses play and plays 40 s: the autopilot's tilts when
    /// `tilts` is empty, else those tilts, one every two frames. The figure's position is taken
    /// after each.
    Trace game40s(uint64_t seed, const std::vector<float>& tilts) {
        open(seed);
        gui()->playButtonClicked();
        Trace t;
        for (size_t i = 0; i < 60 * 40 / 2 && !game()->isGameOver; ++i) {
            float tilt = tilts.empty() ? jumperbot::steer({}) : tilts[i];
            Input::setTilt(tilt);
            stepFrames(2);
            t.tilts.push_back(tilt);
            t.positions.push_back(figure()->transform().position());
        }
        t.score = game()->score;
        return t;
    }
};

// The runner's climb is a replay of tilts on a seed; it holds because the same seed and the same
// tilts on the same frames play the same game (fixed physics steps, nothing from the clock).
TEST_F(JumperPlay, ASeededGameWithTheSameTiltsPlaysTheSameWay) {
    Trace first = game40s(5, {});
    ASSERT_GT(first.score, 20) << "the autopilot should get somewhere in 40 s";
    World::get().clear();
    SetUp();
    Trace again = game40s(5, first.tilts);
    ASSERT_EQ(again.positions.size(), first.positions.size());
    for (size_t i = 0; i < first.positions.size(); ++i) {
        ASSERT_EQ(again.positions[i].x, first.positions[i].x) << "after decision " << i;
        ASSERT_EQ(again.positions[i].y, first.positions[i].y) << "after decision " << i;
    }
    EXPECT_EQ(again.score, first.score);
}

}  // namespace
}  // namespace cubby::test
