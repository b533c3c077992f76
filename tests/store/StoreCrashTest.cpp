// A game killed in the middle of saving (the phone's task killer, a flat battery) must find on the
// next start either the state before that save or the state after it, never a mix.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "TempFolder.h"
#include "engine/store/Store.h"

namespace cubby {
namespace {

using test::RawDb;
using test::TempFolder;

/// Long enough to spill onto overflow pages, so one save touches several pages of the file.
std::string padFor(int n) {
    return std::string(3000 + n % 97, 'p') + std::to_string(n);
}

/// Saves in a loop; after the first whole save it tells the parent through `ready`, so that the
/// kill always falls among saves, however slow the machine is.
[[noreturn]] void saveForever(const std::filesystem::path& file, int ready) {
    Log::setEcho(false);
    Store s(file);
    int n = s.getInt("A");
    bool told = false;
    for (;;) {
        ++n;
        s.setInt("A", n);
        s.setString("C", padFor(n));
        s.setInt("B", n);
        s.save();
        if (!told) {
            char c = 1;
            if (write(ready, &c, 1) != 1) _exit(3);
            told = true;
        }
    }
}

TEST(StoreCrash, KilledInTheMiddleOfSavingLeavesOneWholeSave) {
    TempFolder dir;
    auto file = dir / "store.sqlite3";
    int last = 0;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            saveForever(file, pipeFds[1]);
        }
        close(pipeFds[1]);
        char c = 0;
        ASSERT_EQ(read(pipeFds[0], &c, 1), 1) << "the child never finished a first save";
        close(pipeFds[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 15 * round));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        Log::takeNew();
        Store s(file);
        EXPECT_TRUE(Log::takeNew().empty()) << "the store opened with complaints";
        int a = s.getInt("A");
        EXPECT_GT(a, last) << "the child never finished a save";
        EXPECT_EQ(s.getInt("B"), a);
        EXPECT_EQ(s.getString("C"), padFor(a));
        last = a;
        EXPECT_EQ(RawDb(file).one("PRAGMA integrity_check"), "ok");
    }
    EXPECT_TRUE(TempFolder::namesStartingWith(dir.path(), "store.sqlite3.damaged-").empty());
}

}  // namespace
}  // namespace cubby
