// A store file the game cannot use is moved aside whole, a fresh store takes its place, and the
// log says where the old bytes went; a save that cannot reach the disk keeps every change.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <random>

#include "TempFolder.h"
#include "engine/store/Store.h"

namespace cubby {
namespace {

using test::newLogLinesWith;
using test::RawDb;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

std::string garbage(size_t size) {
    std::mt19937 rng(7);
    std::string out(size, '\0');
    for (auto& c : out) c = static_cast<char>(rng());
    return out;
}

/// A real store file with enough rows to span several pages.
void writeRealStore(const std::filesystem::path& file) {
    Store s(file);
    for (int i = 0; i < 300; ++i) s.setString("key" + std::to_string(i), std::string(100, 'v'));
    ASSERT_TRUE(s.save());
}

/// The moved-aside copies of store.sqlite3, without their side files.
std::vector<std::string> damagedCopies(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    for (auto& name : TempFolder::namesStartingWith(dir, "store.sqlite3.damaged-")) {
        bool side = false;
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            side = side || name.ends_with(suffix);
        }
        if (!side) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

struct DamageCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

const DamageCase kDamageCases[] = {
    {"random bytes", [](const auto& f) { writeBytes(f, garbage(8192)); }},
    {"zero-length file", [](const auto& f) { writeBytes(f, ""); }},
    {"one byte", [](const auto& f) { writeBytes(f, "x"); }},
    {"a text file", [](const auto& f) { writeBytes(f, std::string(600, 't')); }},
    {"another program's database",
     [](const auto& f) {
         RawDb raw(f);
         ASSERT_TRUE(raw.exec("CREATE TABLE scores(name TEXT, points INTEGER)"));
         ASSERT_TRUE(raw.exec("INSERT INTO scores VALUES('x', 1)"));
     }},
    {"prefs table of another layout",
     [](const auto& f) {
         RawDb raw(f);
         ASSERT_TRUE(raw.exec("CREATE TABLE prefs(name TEXT, value TEXT)"));
     }},
    {"store with its pages overwritten",
     [](const auto& f) {
         writeRealStore(f);
         std::string bytes = readBytes(f);
         ASSERT_GT(bytes.size(), 3 * 4096u);
         bytes.replace(4096, 2 * 4096, garbage(2 * 4096));
         writeBytes(f, bytes);
     }},
    {"store whose key index lost a row",
     [](const auto& f) {
         // The table's row for "MyCoins" says its key is a blob, so the key index (which has
         // the text) no longer finds it: a quick check passes such a file, and a save into it
         // made a second "MyCoins" row that the next start could read instead of the new one.
         {
             Store s(f);
             s.setInt("MyCoins", 100);
             ASSERT_TRUE(s.save());
         }
         std::string bytes = readBytes(f);
         size_t at = 0;
         while ((at = bytes.find("MyCoins", at + 1)) != std::string::npos)
             if (at >= 5 && bytes[at - 5] == '\x1b') break;  // text of 7 bytes, in the table
         ASSERT_NE(at, std::string::npos);
         bytes[at - 5] = '\x1a';  // a blob of 7 bytes
         writeBytes(f, bytes);
     }},
    {"store cut short",
     [](const auto& f) {
         writeRealStore(f);
         std::string bytes = readBytes(f);
         writeBytes(f, bytes.substr(0, bytes.size() / 2));
     }},
};

TEST(StoreDamage, UnusableFileIsMovedAsideAndAFreshStoreWorks) {
    Log::setEcho(false);
    for (const auto& c : kDamageCases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        auto file = dir / "store.sqlite3";
        c.make(file);
        ASSERT_TRUE(std::filesystem::exists(file));
        std::string original = readBytes(file);
        Log::takeNew();

        Store s(file);
        EXPECT_TRUE(s.entries().empty());
        auto moved = damagedCopies(dir.path());
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_TRUE(readBytes(dir / moved[0]) == original) << "the moved copy differs";
        auto said = newLogLinesWith({file.string(), "damaged", (dir / moved[0]).string()});
        EXPECT_EQ(said.size(), 1u);

        s.setInt("MyCoins", 100);
        ASSERT_TRUE(s.save());
        EXPECT_EQ(Store(file).getInt("MyCoins"), 100);
        EXPECT_TRUE(newLogLinesWith({"damaged"}).empty());  // the fresh file opens cleanly
    }
    Log::setEcho(true);
}

TEST(StoreDamage, AFileThatBreaksWhileReadIsMovedAsideKeepingTheValuesReadBeforeTheBreak) {
    // An old store (no checksums) that passes the integrity check but fails part-way through
    // being read, found by the store's fuzz target. It used to stay in use: the values saved into
    // it were lost when the next start found it damaged and started a fresh store.
    Log::setEcho(false);
    std::string input =
        readBytes(CUBBY_TEST_DATA "/../fuzz/corpus/store/regress_breaks_while_read");
    const std::string split = "\n--backup--\n";
    ASSERT_NE(input.find(split), std::string::npos);
    TempFolder dir;
    auto file = dir / "store.sqlite3";
    writeBytes(file, input.substr(0, input.find(split)));
    Log::takeNew();
    {
        Store s(file);
        EXPECT_EQ(
            newLogLinesWith({"broke while being read", "values read before the break"}).size(), 1u);
        EXPECT_EQ(damagedCopies(dir.path()).size(), 1u);
        s.setInt("MyCoins", 4321);
        ASSERT_TRUE(s.save());
    }
    Store again(file);
    EXPECT_EQ(again.getInt("MyCoins"), 4321);
    EXPECT_TRUE(newLogLinesWith({"damaged"}).empty()) << "the file written since is whole";
    Log::setEcho(true);
}

TEST(StoreDamage, SideFilesTravelWithTheDamagedFileAndEarlierCopiesAreKept) {
    Log::setEcho(false);
    TempFolder dir;
    auto file = dir / "store.sqlite3";
    writeBytes(file, garbage(4096));
    writeBytes(dir / "store.sqlite3-wal", "old log");
    { Store first(file); }
    // Damaged again within the same second: the first copy must survive.
    writeBytes(file, "second garbage");
    Store second(file);
    Log::setEcho(true);

    auto moved = damagedCopies(dir.path());
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_TRUE(readBytes(dir / moved[0]) == garbage(4096));
    EXPECT_EQ(readBytes(dir / (moved[0] + "-wal")), "old log");
    EXPECT_EQ(readBytes(dir / moved[1]), "second garbage");
    EXPECT_TRUE(second.save());
}

TEST(StoreDamage, FileThatCannotBeOpenedIsNeverMovedAndTheGameRunsInMemory) {
    Log::setEcho(false);
    TempFolder dir;
    auto file = dir / "store.sqlite3";
    std::filesystem::create_directory(file);  // a folder where the file should be
    Log::takeNew();

    Store s(file);
    EXPECT_EQ(newLogLinesWith({"cannot open", file.string()}).size(), 1u);
    s.setInt("MyCoins", 5);
    EXPECT_EQ(s.getInt("MyCoins"), 5);
    EXPECT_FALSE(s.save());
    EXPECT_TRUE(s.dirty());
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_TRUE(damagedCopies(dir.path()).empty());

    // Once the path is usable, the pending change is written.
    std::filesystem::remove(file);
    EXPECT_TRUE(s.save());
    Log::setEcho(true);
    EXPECT_EQ(Store(file).getInt("MyCoins"), 5);
}

TEST(StoreDamage, RowsTheGameCannotReadAreSkippedAndTheRestLoads) {
    Log::setEcho(false);
    TempFolder dir;
    auto file = dir / "store.sqlite3";
    {
        RawDb raw(file);
        // Our layout, but without NOT NULL, as an older or hand-edited file might have it.
        ASSERT_TRUE(raw.exec(
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, ival INTEGER, sval TEXT)"));
        ASSERT_TRUE(
            raw.exec("INSERT INTO prefs VALUES('MyCoins', 0, 250, NULL), ('Level', 1, NULL, 'Gym'),"
                     " ('Huge', 0, 4294967296, NULL), ('Odd', 7, 1, 'x'), (NULL, 0, 1, NULL),"
                     " ('NoText', 1, NULL, NULL)"));
    }
    Log::takeNew();
    Store s(file);
    Log::setEcho(true);
    EXPECT_EQ(s.entries(), (std::vector<std::pair<std::string, std::string>>{{"Level", "Gym"},
                                                                             {"MyCoins", "250"}}));
    EXPECT_EQ(newLogLinesWith({"4 entries", file.string()}).size(), 1u);
    EXPECT_TRUE(damagedCopies(dir.path()).empty());
}

// Root ignores permission bits, so the folder is made unusable by putting a plain file where it
// was: nothing can create or write the store there any more.
TEST(StoreSaveFailure, SaveIntoAFolderThatBecameUnwritableFailsAndLosesNothing) {
    Log::setEcho(false);
    TempFolder dir;
    auto folder = dir / "data";
    auto file = folder / "store.sqlite3";
    Store s(file);
    s.setInt("MyCoins", 100);
    s.setString("previousLoadedLevel", "Gym");
    ASSERT_TRUE(s.save());
    s.setInt("MyCoins", 400);
    s.setInt("Gym", 1);

    std::filesystem::rename(folder, dir / "data.old");
    writeBytes(folder, "not a folder");
    Log::takeNew();
    EXPECT_FALSE(s.save());
    EXPECT_FALSE(newLogLinesWith({"could not save", file.string()}).empty());
    EXPECT_TRUE(s.dirty());
    EXPECT_EQ(s.getInt("MyCoins"), 400);
    EXPECT_EQ(s.getInt("Gym"), 1);
    EXPECT_EQ(s.getString("previousLoadedLevel"), "Gym");
    s.setInt("Sound", 1);  // the game goes on writing meanwhile
    EXPECT_FALSE(s.save());

    // When the folder can be made again, the new file gets every value, not only the changes.
    std::filesystem::remove(folder);
    EXPECT_TRUE(s.save());
    EXPECT_FALSE(s.dirty());
    Log::setEcho(true);
    Store reopened(file);
    EXPECT_EQ(
        reopened.entries(),
        (std::vector<std::pair<std::string, std::string>>{
            {"Gym", "1"}, {"MyCoins", "400"}, {"Sound", "1"}, {"previousLoadedLevel", "Gym"}}));
}

TEST(StoreSaveFailure, StoreFileDeletedWhileRunningIsWrittenAgainInFull) {
    Log::setEcho(false);
    TempFolder dir;
    auto file = dir / "data" / "store.sqlite3";
    Store s(file);
    s.setInt("AnimationViolin", 1);
    s.setInt("MyCoins", 50);
    ASSERT_TRUE(s.save());
    std::filesystem::remove_all(dir / "data");

    s.setInt("MyCoins", 60);
    EXPECT_TRUE(s.save());
    Log::setEcho(true);
    Store reopened(file);
    EXPECT_EQ(reopened.getInt("MyCoins"), 60);
    EXPECT_TRUE(reopened.hasKey("AnimationViolin"));
}

// Another program holding the write lock (a second copy of the game, a backup tool) makes a save
// fail after a short wait; the changes are written by the next save.
TEST(StoreSaveFailure, SaveWhileAnotherProgramHoldsTheLockStaysPending) {
    Log::setEcho(false);
    TempFolder dir;
    auto file = dir / "store.sqlite3";
    Store s(file);
    s.setInt("MyCoins", 1);
    ASSERT_TRUE(s.save());

    RawDb other(file);
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
    s.setInt("MyCoins", 2);
    s.deleteAll();
    s.setInt("Score", 7);
    Log::takeNew();
    EXPECT_FALSE(s.save());
    EXPECT_FALSE(newLogLinesWith({"saving to", "failed"}).empty());
    ASSERT_TRUE(other.exec("COMMIT"));

    EXPECT_TRUE(s.save());
    Log::setEcho(true);
    EXPECT_EQ(Store(file).entries(),
              (std::vector<std::pair<std::string, std::string>>{{"Score", "7"}}));
}

}  // namespace
}  // namespace cubby
