// A disk with no room left: the store cannot make SQLite's side files, so it reads the saved
// values without them, says once that saving is paused and keeps changes in memory; a write past
// the file-size limit (ulimit -f) fails instead of killing the game with SIGXFSZ.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"
#include "engine/store/Store.h"

namespace cubby {
namespace {

using test::newLogLinesWith;
using test::TempFolder;

/// Runs `body` in a child process whose files may not grow past `limitBytes`; returns its exit
/// code, or -signal when it was killed.
template <class F>
int underFileSizeLimit(rlim_t limitBytes, F body) {
    pid_t child = fork();
    if (child == 0) {
        Log::setEcho(false);
        rlimit limit{limitBytes, limitBytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

TEST(StoreNoRoom, WithNoRoomForSideFilesTheSavedValuesShowAndSavingPausesOnce) {
    TempFolder dir;
    auto file = dir / "store.sqlite3";
    {
        Store s(file);
        s.setInt("MyCoins", 1234);
        s.setInt("Gym", 1);
        ASSERT_TRUE(s.save());
    }
    ASSERT_FALSE(std::filesystem::exists(dir / "store.sqlite3-shm"));
    int code = underFileSizeLimit(0, [&] {
        Log::takeNew();
        Store s(file);
        int fails = 0;
        if (s.getInt("MyCoins") != 1234 || !s.hasKey("Gym")) fails |= 1;
        if (!s.savingPaused()) fails |= 2;
        s.setInt("MyCoins", 1000);
        if (s.save() || s.save() || s.getInt("MyCoins") != 1000) fails |= 4;
        if (newLogLinesWith({"saving is paused"}).size() != 1) fails |= 8;
        return fails;
    });
    EXPECT_EQ(code, 0) << "1: balance lost, 2: not paused, 4: save, 8: not said exactly once";
    Log::setEcho(false);
    EXPECT_EQ(Store(file).getInt("MyCoins"), 1234) << "nothing reached the file";
    Log::setEcho(true);
}

TEST(StoreNoRoom, AWritePastTheFileSizeLimitFailsAndTheGameLives) {
    TempFolder dir;
    auto file = dir / "store.sqlite3";
    int code = underFileSizeLimit(64 * 1024, [&] {
        Store s(file);
        s.setInt("MyCoins", 5);
        if (!s.save()) return 1;
        s.setString("Big", std::string(1024 * 1024, 'b'));
        if (s.save()) return 2;
        return s.getString("Big").size() == 1024 * 1024 && s.getInt("MyCoins") == 5 ? 0 : 3;
    });
    EXPECT_EQ(code, 0) << (code < 0 ? "killed by a signal" : "the save did not fail cleanly");
}

}  // namespace
}  // namespace cubby

#include "engine/store/DataFolderLock.h"

namespace cubby {
namespace {

TEST(DataFolderLock, OneHolderAtATimeAndItEndsWithTheHolder) {
    test::TempFolder dir;
    auto folder = dir / "data";
    DataFolderLock first, second;
    std::string why;
    ASSERT_TRUE(first.acquire(folder, why)) << why;
    EXPECT_FALSE(second.acquire(folder, why));
    EXPECT_NE(why.find("another copy of the game"), std::string::npos) << why;
    // Another process sees it held too, and gets it once the holder is gone.
    pid_t child = fork();
    if (child == 0) {
        DataFolderLock other;
        std::string w;
        _exit(other.acquire(folder, w) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a second process took the held folder";
    first.release();
    EXPECT_TRUE(second.acquire(folder, why)) << why;
}

}  // namespace
}  // namespace cubby
