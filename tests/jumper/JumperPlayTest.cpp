// Whole games of the jumping game played by the autopilot on the real scene.
#include <cstdlib>
#include <fstream>

#include "JumperFixture.h"

namespace cubby::test {
namespace {

class JumperPlay : public JumperFixture {
  protected:
    /// Opens the game, waits `menuFrames` on its menu, presses play and climbs with the
    /// autopilot to `metres` (or the end of the game). True when it got there.
    bool climb(uint64_t seed, int menuFrames, int metres) {
        script.clear();
        open(seed);
        stepFrames(menuFrames);
        gui()->playButtonClicked();
        if (menuFrames) script.push_back("frames " + std::to_string(menuFrames));
        script.push_back("call Canvas GUIManager.playButtonClicked");
        play(
            {{0, 1, 3}}, [&] { return game()->score >= metres; }, 60 * 300, 2);
        return game()->score >= metres;
    }
};

TEST_F(JumperPlay, TheAutopilotClimbsPastTwoHundredMetres) {
    store->setInt("MyCoins", 100);
    EXPECT_TRUE(climb(3, 0, 205)) << "reached " << game()->score << " m";
    EXPECT_FALSE(game()->isGameOver);
}

// Writes the end-to-end climb: the same game the runner plays with --seed 1, found by trying a
// few waits on the menu (they shift when the enemies come). Run by hand:
//   JUMPER_SCRIPT_OUT=/tmp/climb.txt test_jumper --gtest_filter=*WritesTheClimbScript*
TEST_F(JumperPlay, WritesTheClimbScript) {
    const char* out = std::getenv("JUMPER_SCRIPT_OUT");
    if (!out) GTEST_SKIP() << "set JUMPER_SCRIPT_OUT to write the script";
    for (int wait = 0; wait <= 600; wait += 20) {
        World::get().clear();
        resetEngine();
        SetUp();
        if (!climb(1, wait, 205)) continue;
        std::ofstream f(out);
        for (auto& l : script) f << l << "\n";
        std::printf("menu wait %d frames: %d m\n", wait, game()->score);
        return;
    }
    FAIL() << "no wait on the menu gave a climb past 205 m";
}

}  // namespace
}  // namespace cubby::test
