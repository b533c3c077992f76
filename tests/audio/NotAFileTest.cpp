// A sound or microphone path that names no regular file (a folder, "./", an empty name, a pipe)
// is refused at once with a line that says what it is; it never sizes a buffer from the stream's
// position or waits for a pipe's writer.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/headless/FileCapture.h"

namespace cubby {
namespace {

namespace fs = std::filesystem;

class NotAFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "cubby-notafile-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        ASSERT_EQ(mkfifo((dir_ / "pipe.wav").c_str(), 0600), 0);
        Log::setEcho(false);
    }
    void TearDown() override {
        Log::setEcho(true);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(NotAFile, SoundAndMicrophonePathsThatAreNoFileAreRefusedWithTheReason) {
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {dir_.string(), "folder"},
        {"./", "folder"},
        {"", "empty"},
        {(dir_ / "pipe.wav").string(), "pipe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.path + "\"");
        Log::takeNew();
        EXPECT_FALSE(audio::AudioClip::loadWav(c.path));
        auto said = Log::takeNew();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find(c.reason), std::string::npos) << said[0];

        headless::FileCapture mic;
        std::string why;
        EXPECT_FALSE(mic.play(c.path, &why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_EQ(mic.remaining(), 0);
        said = Log::takeNew();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find("Microphone file"), std::string::npos) << said[0];
    }
}

TEST_F(NotAFile, ContentPathsNamingAFolderOrAPipeAreRefused) {
    fs::path saved = Assets::contentRoot();
    Assets::setContentRoot(dir_);
    fs::create_directory(dir_ / "sounds");
    for (const char* path : {"sounds", "", "pipe.wav"}) {
        SCOPED_TRACE(path);
        std::string text, error;
        EXPECT_FALSE(Assets::readText(path, text, error));
        EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
    }
    Assets::setContentRoot(saved);
}

}  // namespace
}  // namespace cubby
