// The static facade the game's components use: it reaches the store the app installed, and
// without one it still works (in memory) rather than crashing a component run on its own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"
#include "engine/store/PlayerPrefs.h"

namespace cubby {
namespace {

using test::TempFolder;

TEST(PlayerPrefs, CallsReachTheInstalledStoreAndSaveWritesItsFile) {
    TempFolder dir;
    Store store(dir / "store.sqlite3");
    PlayerPrefs::use(&store);
    PlayerPrefs::SetInt("MyCoins", 100);
    PlayerPrefs::SetString("previousLoadedLevel", "MainRoom");
    PlayerPrefs::SetInt("Gym", 0);
    PlayerPrefs::DeleteKey("Gym");
    EXPECT_EQ(store.getInt("MyCoins"), 100);
    EXPECT_EQ(PlayerPrefs::GetString("previousLoadedLevel"), "MainRoom");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "MainScene"), "MainScene");
    EXPECT_EQ(PlayerPrefs::GetInt("Score", -1), -1);
    EXPECT_FALSE(PlayerPrefs::HasKey("Gym"));
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::use(nullptr);

    Store reopened(dir / "store.sqlite3");
    EXPECT_EQ(reopened.entries(), (std::vector<std::pair<std::string, std::string>>{
                                      {"MyCoins", "100"}, {"previousLoadedLevel", "MainRoom"}}));
}

TEST(PlayerPrefs, DeleteAllForgetsEverythingInTheInstalledStore) {
    Store store;
    PlayerPrefs::use(&store);
    PlayerPrefs::SetInt("AnimationViolin", 1);
    PlayerPrefs::SetInt("MyCoins", 100);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("AnimationViolin"));
    EXPECT_EQ(PlayerPrefs::GetInt("MyCoins"), 0);
    EXPECT_TRUE(store.entries().empty());
    PlayerPrefs::use(nullptr);
}

// Run in a child process so that the first use of the stand-in is really the first.
TEST(PlayerPrefs, WithoutAStoreValuesLiveInMemoryAndTheLogSaysSoOnce) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log::setEcho(false);
        Log::takeNew();
        PlayerPrefs::use(nullptr);
        PlayerPrefs::SetInt("MyCoins", 7);
        int code = 0;
        if (PlayerPrefs::GetInt("MyCoins") != 7) code |= 1;
        if (!PlayerPrefs::Save() || PlayerPrefs::GetInt("MyCoins") != 7) code |= 2;
        auto said = test::newLogLinesWith({"PlayerPrefs", "no store"});
        if (said.size() != 1) code |= 4;
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: value lost, 2: lost on save, 4: not logged once";
}

}  // namespace
}  // namespace cubby
