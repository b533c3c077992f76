// The jumper's own sound switch governs the jumper only: the whole game runs headless with
// --audio-out, the switch is turned off in the jumper, the player goes back to the house and
// plays the guitar there, and what the mixer wrote is measured.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"

namespace cubby::test {
namespace {

namespace fs = std::filesystem;

/// The loudness (root mean square) of the last `seconds` of a clip's first channel.
double tailRms(const audio::AudioClip& clip, double seconds) {
    const int n = clip.samples();
    const int from = std::max(0, n - static_cast<int>(seconds * clip.frequency()));
    double sum = 0;
    for (int f = from; f < n; ++f)
        sum += static_cast<double>(clip.sample(f, 0)) * clip.sample(f, 0);
    return n > from ? std::sqrt(sum / (n - from)) : 0;
}

TEST(JumperSound, LeavingTheJumperGivesTheHouseItsOwnSoundBack) {
    const fs::path dir =
        fs::temp_directory_path() / ("cubby-jumper-sound-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream s(dir / "run.cubby");
        s << "store set Sound 1\n"
             "store set MyCoins 100\n"
             "store set AnimationGuitar 1\n"
             "scene Main\n"
             "frames 2\n"
             "tap \"Canvas/MainScreenPanel/Button - Sound\"\n"
             "expect static GUIManager.isSoundOn = false\n"
             "expect store Sound = 1\n"
             "back\n"  // the main panel's back key leaves for the hub
             "frames 3\n"
             "expect scene = MiniGamesScene\n"
             "scene MainRoom\n"
             "wait 1.5\n"
             "tap \"EpicBasicButtonCanvas(Clone)/Charachter Animations/Button - Animation "
             "Guitar\"\n"
             "expect anim //Rig = PlayGuitar\n"
             "wait 2\n";
    }
    const std::string out = (dir / "out.wav").string(), log = (dir / "run.txt").string();
    const std::string run = "SDL_AUDIODRIVER=dummy '" CUBBY_BIN_DIR "/cubby' --headless --seed 1" +
                            std::string(" --data-dir '") + (dir / "data").string() +
                            "' --audio-out '" + out + "' --script '" +
                            (dir / "run.cubby").string() + "' > '" + log + "' 2>&1";
    ASSERT_EQ(std::system(run.c_str()), 0) << "see " << log;
    auto clip = audio::AudioClip::loadWav(out);
    ASSERT_TRUE(clip);
    // The guitar plays through the last two seconds: the house's "Sound" is 1, so it is heard.
    EXPECT_GT(tailRms(*clip, 1.9), 0.01) << "the house is silent after the jumper";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace cubby::test
