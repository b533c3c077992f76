// A copy of the saved game in a file and reading it back: the same values come back, and a copy
// that is not a whole saved game (changed on the way, another file, empty) is refused with a
// reason and leaves the store as it was.
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/store/SaveCopy.h"
#include "engine/store/Store.h"

namespace cubby::test {
namespace {

// Each test gets its own temp folder and a freshly filled store of three values, so counts and
// comparisons in the tests start from this known set. Log echo is global state, which is why it is
// switched off before each test and back on after it.
class SaveCopyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setEcho(false);
        game.setInt("MyCoins", 1234);
        game.setString("previousLoadedLevel", "BedRoom");
        game.setInt("MusicVolume", 40);
    }
    void TearDown() override { Log::setEcho(true); }
    TempFolder dir;
    Store game;  // in memory: the saved game being copied
};

TEST_F(SaveCopyTest, ACopyReadsBackAsTheSameValuesAndReplacesTheOldOnes) {
    std::string why;
    ASSERT_TRUE(SaveCopy::write(game, dir / "copy.cubbysave", why)) << why;
    EXPECT_EQ(TempFolder::namesStartingWith(dir.path(), "copy"),
              std::vector<std::string>{"copy.cubbysave"})
        << "one plain file, no side files or parts left";
    // This store starts with a different MyCoins and with a Gym entry the copy lacks. Equality
    // with the game's values afterwards therefore proves replacement: a merge would leave Gym
    // behind and make four values.
    Store other(dir / "store.sqlite3");
    other.setInt("MyCoins", 7);
    other.setInt("Gym", 1);
    size_t n = 0;
    ASSERT_TRUE(SaveCopy::read(other, dir / "copy.cubbysave", why, &n)) << why;
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(other.values(), game.values());
    EXPECT_FALSE(other.dirty()) << "read back and saved";
    // Writing over an earlier copy replaces it.
    game.setInt("MyCoins", 99);
    ASSERT_TRUE(SaveCopy::write(game, dir / "copy.cubbysave", why)) << why;
    ASSERT_TRUE(SaveCopy::read(other, dir / "copy.cubbysave", why)) << why;
    EXPECT_EQ(other.getInt("MyCoins"), 99);
}

TEST_F(SaveCopyTest, ACopyThatIsNotAWholeSavedGameIsRefusedAndChangesNothing) {
    std::string why;
    ASSERT_TRUE(SaveCopy::write(game, dir / "copy.cubbysave", why)) << why;
    std::filesystem::copy_file(dir / "copy.cubbysave", dir / "changed.cubbysave");
    {
        // Editing through raw SQL bypasses Store, so nothing renews the check. 999999 is a valid
        // integer to SQLite, and only the check can tell it from the saved 1234.
        RawDb raw(dir / "changed.cubbysave");
        ASSERT_TRUE(raw.exec("UPDATE prefs SET ival = 999999 WHERE key = 'MyCoins'"));
    }
    // The temporary stream closes at the end of this statement, so the text is on file before it
    // is read below.
    std::ofstream(dir / "text.cubbysave") << "a shopping list";
    {
        Store empty(dir / "empty.cubbysave");
        empty.save();
    }
    {
        // A sound SQLite database without a prefs table must be refused just like plain text.
        RawDb raw(dir / "foreign.cubbysave");
        ASSERT_TRUE(raw.exec("CREATE TABLE notes(x TEXT); INSERT INTO notes VALUES('hi')"));
    }
    struct Case {
        const char* file;
        const char* says;
    };
    for (const Case& c : {Case{"changed.cubbysave", "fails its check"},
                          Case{"text.cubbysave", "is not a saved game"},
                          Case{"empty.cubbysave", "holds no saved game"},
                          Case{"foreign.cubbysave", "is not a saved game"},
                          Case{"missing.cubbysave", "there is no file"}}) {
        Store mine;
        mine.setInt("MyCoins", 5);
        auto before = mine.values();
        // Without clearing, a reason left by the previous case could satisfy the search below.
        why.clear();
        EXPECT_FALSE(SaveCopy::read(mine, dir / c.file, why)) << c.file;
        EXPECT_NE(why.find(c.says), std::string::npos) << c.file << ": " << why;
        EXPECT_EQ(mine.values(), before) << c.file;
    }
}

TEST_F(SaveCopyTest, ACopyThatCannotBeWrittenSaysWhyAndLeavesNoPart) {
    std::string why;
    // The target here is an existing folder; the second call instead fails on a parent folder that
    // does not exist.
    EXPECT_FALSE(SaveCopy::write(game, dir.path(), why));
    EXPECT_NE(why.find("is a folder"), std::string::npos) << why;
    EXPECT_FALSE(SaveCopy::write(game, dir / "no-such-folder" / "copy.cubbysave", why));
    EXPECT_FALSE(why.empty());
    EXPECT_TRUE(TempFolder::namesStartingWith(dir.path(), "copy").empty());
}

}  // namespace
}  // namespace cubby::test
