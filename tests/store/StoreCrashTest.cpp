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

[[noreturn]] void saveForever(const std::filesystem::path& file) {
    Log::setEcho(false);
    Store s(file);
    int n = s.getInt("A");
    for (;;) {
        ++n;
        s.setInt("A", n);
        s.setString("C", padFor(n));
        s.setInt("B", n);
        s.save();
    }
}

TEST(StoreCrash, KilledInTheMiddleOfSavingLeavesOneWholeSave) {
    TempFolder dir;
    auto file = dir / "store.sqlite3";
    int last = 0;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(file);
        std::this_thread::sleep_for(std::chrono::milliseconds(170 + 15 * round));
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
