// The whole game, headless, hearing a child's words from a file: espeak-ng says them, sox makes
// them the microphone's file, the game runs with --mic and --audio-out, and what the mixer wrote
// is measured: when Cubby answers, how high and how long.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "VoiceFixture.h"
#include "engine/audio/AudioClip.h"

namespace cubby::test {
namespace {

namespace fs = std::filesystem;

std::vector<float> mono(const std::shared_ptr<audio::AudioClip>& clip) {
    std::vector<float> v(static_cast<size_t>(clip->samples()));
    for (int f = 0; f < clip->samples(); ++f) v[static_cast<size_t>(f)] = clip->sample(f, 0);
    return v;
}

// The median of the pitches of the voiced 40 ms windows of a stretch.
double medianPitch(const std::vector<float>& s, long from, long to) {
    std::vector<double> found;
    for (long at = from; at + 1764 < to; at += 882) {
        double sum = 0;
        for (long i = at; i < at + 1764; ++i) sum += std::fabs(s[static_cast<size_t>(i)]);
        if (sum / 1764 < 0.05) continue;  // only the voiced middle of the syllables
        if (double p = pitchOf(s, at, at + 1764); p > 0) found.push_back(p);
    }
    if (found.empty()) return 0;
    std::nth_element(found.begin(), found.begin() + static_cast<long>(found.size() / 2),
                     found.end());
    return found[found.size() / 2];
}

TEST(SpokenWords, ComeBackFromTheGameAtRaisedPitchAfterTheSilence) {
    const fs::path dir = fs::temp_directory_path() / ("cubby_spoken_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string say = (dir / "say.wav").string(), mic = (dir / "mic.wav").string();
    // Words that begin on a strong syllable: a soft onset shorter than the 83 ms between two
    // quiet checks can fall between them, and then the replay begins inside it.
    const std::string make = "espeak-ng -s 150 -w '" + say +
                             "' 'Cubby, I love you. Sing me a song!' && " + "sox '" + say +
                             "' -r 44100 -c 1 -b 16 '" + mic + "' pad 2 4";
    ASSERT_EQ(std::system(make.c_str()), 0) << "espeak-ng and sox make the spoken file";

    const int runFrames = 9 * 60;
    {
        std::ofstream script(dir / "run.cubby");
        script << "scene MainRoom\n";
        for (int i = 0; i < runFrames; ++i) script << "frames 1\nprint anim //Rig\n";
        script << "expect field //Character(Clone) VoiceRecognitionRepeating.checkingWhenToStop "
                  "= true\n";
    }
    const std::string out = (dir / "out.wav").string(), log = (dir / "run.txt").string();
    const std::string run = "SDL_AUDIODRIVER=dummy '" CUBBY_BIN_DIR "/cubby' --headless --seed 1" +
                            std::string(" --data-dir '") + (dir / "data").string() + "' --mic '" +
                            mic + "' --audio-out '" + out + "' --script '" +
                            (dir / "run.cubby").string() + "' > '" + log + "'";
    ASSERT_EQ(std::system(run.c_str()), 0) << "the run ends listening again; see " << log;

    // The frames Cubby talked on.
    std::ifstream lines(log);
    std::string line;
    int frame = 0, talkFrom = -1, talkTo = -1;
    while (std::getline(lines, line)) {
        if (line.rfind("anim ", 0) != 0) continue;
        ++frame;
        const bool talking = line.find("=Talk") != std::string::npos;
        if (talking && talkFrom < 0) talkFrom = frame;
        if (talking) talkTo = frame;
    }
    ASSERT_GT(talkFrom, 0) << "Cubby talked back";

    const std::vector<float> heard = mono(audio::AudioClip::loadWav(mic));
    auto outClip = audio::AudioClip::loadWav(out);
    ASSERT_TRUE(outClip);
    const std::vector<float> said = mono(outClip);
    auto [inFrom, inTo] = loudSpan(heard, 0.02f);
    auto [loopFrom, loopTo] = loudSpan(heard, 0.06f);  // what the loop calls loud
    ASSERT_GT(inFrom, 0);

    // The first frame of the scene is the run's frame 1; the microphone file started with it.
    const int speechEnd = static_cast<int>(loopTo / 735);
    EXPECT_GE(talkFrom - speechEnd, 56) << "the answer waits for 56 quiet frames";
    EXPECT_LE(talkFrom - speechEnd, 70) << "and the microphone's and the mix's little lag";

    // Nothing else sounds in the room (the sound switch is off; the loop does not ask it), and
    // the listening is muted: what is loud after the child's words is Cubby's answer.
    auto [outFrom, outTo] = loudSpan(said, 0.02f, loopTo + 20 * 735);
    ASSERT_GT(outFrom, 0) << "the answer is in what the mixer wrote";
    const double inLength = static_cast<double>(inTo - inFrom), outLength = double(outTo - outFrom);
    EXPECT_NEAR(outLength / inLength, 1 / 1.6, 0.03) << "every syllable, 1.6 times faster";
    const double ratio = medianPitch(said, outFrom, outTo) / medianPitch(heard, inFrom, inTo);
    EXPECT_NEAR(ratio, 1.6, 0.06) << "and 1.6 times higher";
    EXPECT_GE(talkTo * 735, outTo - 735) << "the talking state lasts as long as the words";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace cubby::test
