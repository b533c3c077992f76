// Damage SQLite cannot see: a flipped bit inside a value reads as another valid value. Every row
// carries a checksum, checked on open; the failing value comes back from the newest backup that
// holds it whole, and the log says so. Old files gain checksums with their values kept.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/store/Store.h"

namespace cubby {
namespace {

using test::newLogLinesWith;
using test::RawDb;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

/// Saves the values, then opens the file once more so that a backup of that state is made.
void saveAndBackUp(const std::filesystem::path& file,
                   const std::vector<std::pair<std::string, int>>& values) {
    {
        Store s(file);
        for (const auto& [k, v] : values) s.setInt(k, v);
        ASSERT_TRUE(s.save());
    }
    Store again(file);
}

/// Flips the lowest bit of the byte right after `key`'s text followed by `after` in the file.
void flipBitAfter(const std::filesystem::path& file, const std::string& pattern) {
    std::string bytes = readBytes(file);
    size_t at = bytes.find(pattern);
    ASSERT_NE(at, std::string::npos) << "the record is not in the file";
    bytes[at + pattern.size() - 1] ^= 1;
    writeBytes(file, bytes);
}

TEST(StoreChecksum, AFlippedBitInTheCoinsIsRestoredFromTheNewestBackup) {
    Log::setEcho(false);
    TempFolder dir;
    auto file = dir / "store.sqlite3";
    saveAndBackUp(file, {{"MyCoins", 12345}, {"Gym", 1}});
    ASSERT_TRUE(std::filesystem::exists(dir / "store.sqlite3.backup-1"));
    // 12345 is stored as the two bytes 0x30 0x39 right after the key.
    flipBitAfter(file, "MyCoins\x30\x39");
    EXPECT_EQ(RawDb(file).one("SELECT ival FROM prefs WHERE key = 'MyCoins'"), "12344")
        << "SQLite itself sees nothing wrong";
    Log::takeNew();

    Store s(file);
    EXPECT_EQ(s.getInt("MyCoins"), 12345);
    EXPECT_EQ(s.getInt("Gym"), 1);
    EXPECT_EQ(newLogLinesWith({"\"MyCoins\"", "failed its check", "restored it from",
                               (dir / "store.sqlite3.backup-1").string(), "12345"})
                  .size(),
              1u);
    // The file itself was mended.
    EXPECT_EQ(RawDb(file).one("SELECT ival FROM prefs WHERE key = 'MyCoins'"), "12345");
    Log::setEcho(true);
}

TEST(StoreChecksum, AValueNoBackupHoldsReadsAbsentAndTheRestLoads) {
    Log::setEcho(false);
    TempFolder dir;
    auto file = dir / "store.sqlite3";
    {
        Store s(file);
        s.setInt("MyCoins", 12345);
        s.setString("previousLoadedLevel", "Gym");
        ASSERT_TRUE(s.save());
    }
    ASSERT_FALSE(std::filesystem::exists(dir / "store.sqlite3.backup-1"));
    flipBitAfter(file, "MyCoins\x30\x39");
    Log::takeNew();
    Store s(file);
    EXPECT_FALSE(s.hasKey("MyCoins"));
    EXPECT_EQ(s.getString("previousLoadedLevel"), "Gym");
    EXPECT_EQ(newLogLinesWith({"\"MyCoins\"", "no backup holds it whole"}).size(), 1u);
    Log::setEcho(true);
}

TEST(StoreChecksum, AStoreWithoutChecksumsKeepsItsValuesAndGainsThem) {
    Log::setEcho(false);
    TempFolder dir;
    auto file = dir / "store.sqlite3";
    {
        RawDb raw(file);
        ASSERT_TRUE(raw.exec(
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival "
            "INTEGER, sval TEXT)"));
        ASSERT_TRUE(raw.exec(
            "INSERT INTO prefs VALUES('MyCoins', 0, 250, NULL), ('previousLoadedLevel', 1, NULL, "
            "'Gym'), ('AnimationViolin', 0, 1, NULL)"));
    }
    Log::takeNew();
    {
        Store s(file);
        EXPECT_EQ(
            s.entries(),
            (std::vector<std::pair<std::string, std::string>>{
                {"AnimationViolin", "1"}, {"MyCoins", "250"}, {"previousLoadedLevel", "Gym"}}));
        EXPECT_EQ(newLogLinesWith({"older version", "checksums"}).size(), 1u);
    }
    EXPECT_EQ(RawDb(file).one("SELECT count(*) FROM prefs WHERE sum IS NOT NULL"), "3");
    Log::takeNew();
    Store again(file);
    EXPECT_EQ(again.getInt("MyCoins"), 250);
    EXPECT_TRUE(Log::takeNew().empty()) << "the second open finds nothing to say";
    Log::setEcho(true);
}

TEST(StoreChecksum, AWhollyDamagedFileIsReplacedByTheNewestWholeBackup) {
    Log::setEcho(false);
    TempFolder dir;
    auto file = dir / "store.sqlite3";
    saveAndBackUp(file, {{"MyCoins", 700}});
    writeBytes(file, std::string(8192, 'x'));
    Log::takeNew();
    Store s(file);
    EXPECT_EQ(s.getInt("MyCoins"), 700);
    EXPECT_EQ(newLogLinesWith({"damaged", "restored the store from the backup"}).size(), 1u);
    Log::setEcho(true);
}

TEST(StoreBackups, ThreeDifferentSavesAreKeptNewestFirstAndCanBeRestored) {
    Log::setEcho(false);
    TempFolder dir;
    auto file = dir / "store.sqlite3";
    for (int coins : {100, 200, 300, 400, 500}) saveAndBackUp(file, {{"MyCoins", coins}});
    // Opening without a change since makes no new backup.
    { Store unchanged(file); }
    auto list = Store::backups(file);
    ASSERT_EQ(list.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list[static_cast<size_t>(i)].number, i + 1);
        EXPECT_TRUE(list[static_cast<size_t>(i)].whole);
        EXPECT_EQ(list[static_cast<size_t>(i)].coins, 500 - 100 * i);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "store.sqlite3.backup-4"));

    std::string report;
    ASSERT_TRUE(Store::restoreBackup(file, 3, report)) << report;
    EXPECT_NE(report.find("replaced-"), std::string::npos) << report;
    EXPECT_EQ(Store(file).getInt("MyCoins"), 300);
    EXPECT_EQ(TempFolder::namesStartingWith(dir.path(), "store.sqlite3.replaced-").size(), 1u);
    EXPECT_FALSE(Store::restoreBackup(file, 7, report));
    Log::setEcho(true);
}

TEST(StoreBackups, RestoringBackupTwoOfThreeRestoresItsValuesAndSaysWhatChanged) {
    Log::setEcho(false);
    TempFolder dir;
    auto file = dir / "store.sqlite3";
    for (int coins : {100, 200, 300}) saveAndBackUp(file, {{"MyCoins", coins}});
    {
        Store s(file);  // the saved game now: 400 coins and the gym, newer than every backup
        s.setInt("MyCoins", 400);
        s.setInt("Gym", 1);
        ASSERT_TRUE(s.save());
    }
    ASSERT_EQ(Store::backups(file).at(1).coins, 200);

    std::string report;
    ASSERT_TRUE(Store::restoreBackup(file, 2, report)) << report;
    EXPECT_NE(report.find("from backup 2"), std::string::npos) << report;
    EXPECT_NE(report.find("MyCoins = 200 (was 400)"), std::string::npos) << report;
    EXPECT_NE(report.find("Gym: removed (it was 1"), std::string::npos) << report;
    for (int start = 0; start < 2; ++start) {  // the first start after makes a backup of it
        Store s(file);
        EXPECT_EQ(s.getInt("MyCoins"), 200);
        EXPECT_FALSE(s.hasKey("Gym"));
    }

    // The replaced saved game is listed after the backups and can be put back the same way.
    auto replaced = Store::replacedStores(file);
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0].number, 4);
    EXPECT_EQ(replaced[0].coins, 400);
    ASSERT_TRUE(Store::restoreBackup(file, 4, report)) << report;
    EXPECT_NE(report.find("MyCoins = 400 (was 200)"), std::string::npos) << report;
    EXPECT_NE(report.find("Gym = 1 (new)"), std::string::npos) << report;
    Store back(file);
    EXPECT_EQ(back.getInt("MyCoins"), 400);
    EXPECT_EQ(back.getInt("Gym"), 1);
    EXPECT_EQ(Store::replacedStores(file).size(), 2u) << "each restore keeps what it replaced";
    Log::setEcho(true);
}

TEST(StoreBackups, ABackupHoldingDamagedAValueTheSavedGameHoldsWholeIsRefused) {
    // Restoring it would make the value read as absent (the title would start the coins over)
    // or bring it back quietly from another backup.
    Log::setEcho(false);
    TempFolder dir;
    auto file = dir / "store.sqlite3";
    saveAndBackUp(file, {{"MyCoins", 12345}, {"Sound", 1}});
    {
        Store s(file);
        s.setInt("MyCoins", 500);
        ASSERT_TRUE(s.save());
    }
    flipBitAfter(dir / "store.sqlite3.backup-1", "MyCoins\x30\x39");
    const std::string before = readBytes(file);

    std::string report;
    EXPECT_FALSE(Store::restoreBackup(file, 1, report));
    EXPECT_NE(report.find("\"MyCoins\" (500)"), std::string::npos) << report;
    EXPECT_NE(report.find("would lose"), std::string::npos) << report;
    EXPECT_TRUE(readBytes(file) == before) << "the saved game is untouched";
    EXPECT_TRUE(Store::replacedStores(file).empty());
    EXPECT_EQ(Store(file).getInt("MyCoins"), 500);
    Log::setEcho(true);
}

}  // namespace
}  // namespace cubby
