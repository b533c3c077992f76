// The jumper's restart advert, in the whole game headless: the splash makes the advert manager,
// the jumper's restart asks for its advert (the counter set so that one is due), and the new
// game stands still under it (tilts included) and goes straight into play once it is closed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace cubby::test {
namespace {

namespace fs = std::filesystem;

/// The values of the printed lines that start with `prefix`, in order.
std::vector<double> printed(const fs::path& log, const std::string& prefix, size_t field) {
    std::vector<double> out;
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) != 0) continue;
        std::string rest = line.substr(prefix.size());
        for (char& c : rest)
            if (c == '(' || c == ')' || c == ',') c = ' ';
        std::istringstream words(rest);
        std::string w;
        for (size_t i = 0; i <= field && (words >> w); ++i)
            if (i == field) out.push_back(std::stod(w));
    }
    return out;
}

TEST(JumperAdvert, TheGameStandsStillUnderTheRestartAdvert) {
    const fs::path dir =
        fs::temp_directory_path() / ("cubby-jumper-advert-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream s(dir / "run.cubby");
        s << "scene Splash\n"
             "wait 6.1\n"
             "tap SplashCanvas/NextButton\n"
             "wait 6\n"
             "tap \"HouseAdvert(Clone)/Button - Close\"\n"
             "wait 1\n"
             "store set prefadcounter1minigame 2\n"  // the next restart's advert is due
             "scene Main\n"
             "frames 2\n"
             "tap \"Canvas/MainScreenPanel/Button - Play\"\n"
             "wait 0.5\n"
             "call @GameManager GameManager.endGame\n"
             "wait 1.5\n"
             "tap \"Canvas/EndScreenPanel/Button - Restart\"\n"
             "frames 3\n"
             "expect scene = Main\n"
             "expect active \"HouseAdvert(Clone)\" = true\n"
             "print transform Player\n"
             "print field @GameManager GameManager.score\n"
             "tilt 0.4\n"  // a child tilting the phone under the advert steers nothing
             "wait 3\n"
             "print transform Player\n"
             "print field @GameManager GameManager.score\n"
             "wait 3\n"
             "tap \"HouseAdvert(Clone)/Button - Close\"\n"
             "wait 2\n"
             "expect absent \"HouseAdvert(Clone)\"\n"
             "expect active Canvas/IngameScreenPanel = true\n"  // straight into play
             "expect active Canvas/MainScreenPanel = false\n"
             "print transform Player\n"
             "print field @GameManager GameManager.score\n";
    }
    const fs::path log = dir / "run.txt";
    const std::string run = "SDL_AUDIODRIVER=dummy '" CUBBY_BIN_DIR "/cubby' --headless --seed 1" +
                            std::string(" --data-dir '") + (dir / "data").string() +
                            "' --script '" + (dir / "run.cubby").string() + "' > '" + log.string() +
                            "' 2>&1";
    ASSERT_EQ(std::system(run.c_str()), 0) << "see " << log;
    const auto y = printed(log, "transform Player=position ", 1);
    const auto score = printed(log, "field @GameManager GameManager.score=", 0);
    ASSERT_EQ(y.size(), 3u) << "see " << log;
    ASSERT_EQ(score.size(), 3u);
    EXPECT_NEAR(y[1], y[0], 0.01) << "Cubby moved under the advert";
    EXPECT_EQ(score[1], score[0]) << "the game climbed under the advert";
    EXPECT_GT(std::abs(y[2] - y[1]), 0.5) << "the game goes on once the advert is closed";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace cubby::test
