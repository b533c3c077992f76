// What a reader sees after each kind of write, both straight from memory and after the values went
// through the file and back.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "TempFolder.h"
#include "engine/store/Store.h"

namespace cubby {
namespace {

using test::RawDb;
using test::TempFolder;

// One row of the table: writes to key "k" and what each reader must then return. The fallbacks -7
// and "none" also mark "no value of this type", so a row must never store either of them as a real
// value: expectReads would then expect 0 or an empty string from the plain readers.
struct ReadCase {
    const char* name;
    std::function<void(Store&)> writes;
    bool present;
    int asInt;             // getInt("k", -7)
    std::string asString;  // getString("k", "none")
};

// Both StoreReads tests run these rows. The name is more than a label: a row that calls deleteAll
// must have "delete all" in its name, because the reopening test looks for those words to decide
// whether the neighbour key should be gone.
const ReadCase kReadCases[] = {
    {"absent key", [](Store&) {}, false, -7, "none"},
    {"int", [](Store& s) { s.setInt("k", 42); }, true, 42, "none"},
    {"zero is still present", [](Store& s) { s.setInt("k", 0); }, true, 0, "none"},
    {"int extremes", [](Store& s) { s.setInt("k", INT_MIN); }, true, INT_MIN, "none"},
    {"string", [](Store& s) { s.setString("k", "BedRoom"); }, true, -7, "BedRoom"},
    {"empty string is still present", [](Store& s) { s.setString("k", ""); }, true, -7, ""},
    {"string replaces int",
     [](Store& s) {
         s.setInt("k", 5);
         s.setString("k", "x");
     },
     true, -7, "x"},
    {"int replaces string",
     [](Store& s) {
         s.setString("k", "x");
         s.setInt("k", INT_MAX);
     },
     true, INT_MAX, "none"},
    {"deleted key",
     [](Store& s) {
         s.setInt("k", 5);
         s.deleteKey("k");
     },
     false, -7, "none"},
    {"delete all",
     [](Store& s) {
         s.setString("k", "x");
         s.deleteAll();
     },
     false, -7, "none"},
    {"written again after delete all",
     [](Store& s) {
         s.setString("k", "x");
         // The clear and the new value wait for the same save, so their order counts. Clearing
         // after writing would lose the 3; skipping the clear would leave the neighbour in the
         // file.
         s.deleteAll();
         s.setInt("k", 3);
     },
     true, 3, "none"},
};

void expectReads(const Store& s, const ReadCase& c, const char* when) {
    SCOPED_TRACE(std::string(c.name) + " (" + when + ")");
    EXPECT_EQ(s.hasKey("k"), c.present);
    EXPECT_EQ(s.getInt("k", -7), c.asInt);
    EXPECT_EQ(s.getString("k", "none"), c.asString);
    // The plain readers fall back to 0 and empty.
    EXPECT_EQ(s.getInt("k"), c.asInt == -7 ? 0 : c.asInt);
    EXPECT_EQ(s.getString("k"), c.asString == "none" ? "" : c.asString);
}

TEST(StoreReads, EachWriteReadsTheSameInMemoryAndAfterReopening) {
    for (const auto& c : kReadCases) {
        TempFolder dir;
        {
            Store s(dir / "store.sqlite3");
            s.setString("other", "kept");  // a neighbour that no case touches
            // Saved before the case runs, so deleteAll has to remove a row that is already in the
            // file, not just a pending change.
            ASSERT_TRUE(s.save());
            c.writes(s);
            expectReads(s, c, "in memory");
            ASSERT_TRUE(s.save());
        }
        // The first store is destroyed by now, so these values come from the file and not from its
        // memory.
        Store reopened(dir / "store.sqlite3");
        expectReads(reopened, c, "reopened");
        bool cleared = std::string(c.name).find("delete all") != std::string::npos;
        EXPECT_EQ(reopened.hasKey("other"), !cleared) << c.name;
    }
}

TEST(StoreReads, MemoryOnlyStoreFollowsTheSameRules) {
    for (const auto& c : kReadCases) {
        Store s;
        c.writes(s);
        expectReads(s, c, "memory only");
        // With no file behind it, save still reports success and must leave the values as they
        // were.
        EXPECT_TRUE(s.save());
        expectReads(s, c, "memory only, saved");
    }
}

TEST(StorePersistence, EverythingSavedComesBackAfterReopening) {
    TempFolder dir;
    // Keys and values that would break SQL built from text.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"it's; DROP TABLE prefs;--", "O'Brien \"quoted\""},
        {"previousLoadedLevel", "BathRoom"},
        {"unicode", "Cubby \xF0\x9F\x90\xBB h\xC3\xA9"},
        {"nul inside", std::string("a\0b", 3)},
    };
    {
        Store s(dir / "deep" / "folders" / "store.sqlite3");  // parent folders are created
        // The value with a nul inside was built with an explicit length of 3. It comes back whole
        // only if its length travels with it; reading up to the nul would give just "a".
        for (const auto& [k, v] : strings) s.setString(k, v);
        s.setInt("MyCoins", 100);
        s.setInt("Sound", 1);
        EXPECT_TRUE(s.dirty());
        ASSERT_TRUE(s.save());
        EXPECT_FALSE(s.dirty());
        s.setInt("not saved", 1);  // dropped with the store, never written
    }
    Store s(dir / "deep" / "folders" / "store.sqlite3");
    for (const auto& [k, v] : strings) EXPECT_EQ(s.getString(k), v) << k;
    EXPECT_EQ(s.getInt("MyCoins"), 100);
    EXPECT_EQ(s.getInt("Sound"), 1);
    EXPECT_FALSE(s.hasKey("not saved"));
    // Four strings and two ints make 6 entries; a leftover or duplicated key would raise the
    // count.
    EXPECT_EQ(s.entries().size(), strings.size() + 2);
    EXPECT_FALSE(s.dirty());
}

TEST(StorePersistence, DeleteAllThenSaveLeavesOnlyWhatCameAfter) {
    TempFolder dir;
    auto file = dir / "store.sqlite3";
    {
        Store s(file);
        s.setInt("Gym", 1);
        s.setInt("MyCoins", 900);
        s.setString("previousLoadedLevel", "Gym");
        ASSERT_TRUE(s.save());
        s.deleteAll();
        s.setInt("MyCoins", 10000);
        ASSERT_TRUE(s.save());
    }
    {
        Store s(file);
        EXPECT_EQ(s.entries(),
                  (std::vector<std::pair<std::string, std::string>>{{"MyCoins", "10000"}}));
        // A clear with no write after it is a change too, and the next save has to carry it to the
        // file.
        s.deleteAll();
        ASSERT_TRUE(s.save());
    }
    Store s(file);
    EXPECT_TRUE(s.entries().empty());
    EXPECT_EQ(RawDb(file).one("SELECT count(*) FROM prefs"), "0");
}

TEST(StorePersistence, EntriesListEveryKeySortedWithItsValueAsText) {
    Store s;
    s.setString("b", "two");
    s.setInt("a", -1);
    s.setInt("c", 3);
    s.deleteKey("c");
    EXPECT_EQ(s.entries(),
              (std::vector<std::pair<std::string, std::string>>{{"a", "-1"}, {"b", "two"}}));
}

// Another connection edits rows behind the store's back: a save that rewrote more than what
// changed would overwrite those edits.
TEST(StoreSave, WritesOnlyTheKeysChangedSinceTheLastSave) {
    TempFolder dir;
    auto file = dir / "store.sqlite3";
    Store s(file);
    s.setInt("A", 1);
    s.setInt("B", 2);
    s.setString("C", "three");
    s.setInt("D", 4);
    ASSERT_TRUE(s.save());

    RawDb raw(file);
    ASSERT_TRUE(raw.exec("UPDATE prefs SET ival = 99 WHERE key = 'B'"));
    ASSERT_TRUE(raw.exec("UPDATE prefs SET sval = 'edited' WHERE key = 'C'"));
    // data_version changes on a connection only when another connection commits. It is read after
    // raw's own edits, so from here on a new value means that the store wrote.
    std::string version = raw.one("PRAGMA data_version");

    EXPECT_TRUE(s.save());  // nothing changed: no transaction at all
    EXPECT_EQ(raw.one("PRAGMA data_version"), version);

    s.setInt("A", 3);
    s.deleteKey("D");
    ASSERT_TRUE(s.save());
    EXPECT_NE(raw.one("PRAGMA data_version"), version);
    // coalesce takes ival unless it is null, then sval. B was 2 and C "three" in the store, so 99
    // and "edited" show that the save left both rows alone.
    EXPECT_EQ(raw.column("SELECT key || '=' || coalesce(ival, sval) FROM prefs ORDER BY key"),
              (std::vector<std::string>{"A=3", "B=99", "C=edited"}));
    EXPECT_EQ(raw.one("SELECT kind FROM prefs WHERE key = 'C'"), "1");
}

}  // namespace
}  // namespace cubby
