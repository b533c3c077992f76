// The string tables as the game reads them: holes filled in the language's own order, plural
// forms by each language's rule, English for what a table lacks, an unknown language refused
// with one log line, the pseudo-language longer and accented with its holes kept, and content
// texts named by key filled (and filled again after a switch).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "../engine/Probe.h"
#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentLoader.h"
#include "engine/text/Language.h"
#include "engine/ui/Text.h"

namespace cubby::test {
namespace {

namespace fs = std::filesystem;

// Checks the game's texts against four small tables written to a fresh temporary folder: English,
// German, Arabic and one that is not JSON. SetUp points the content root there, puts Language back
// to its start and empties the log, so a test begins in English with no old lines waiting. The
// tests then switch language and compare the strings, codes and log lines that come back. The
// chosen language is class-wide, so TearDown resets it before the folder goes.
class LanguageTables : public ::testing::Test {
  protected:
    void SetUp() override {
        resetEngine();
        std::string pattern = (fs::temp_directory_path() / "cubby-lang-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        fs::create_directories(root_ / "text");
        write("text/en.json", R"({"$name": "English",
            "buy": {"one": "Buy the {item} for {count} coin?", "other": "Buy the {item} for {count} coins?"},
            "score": "Score: {score}", "rate us": "Rate us", "only english": "Only English",
            "Violin": "Violin", "numbers": ["zero", "one", "two"]})");
        write("text/de.json", R"({"$name": "Deutsch",
            "buy": {"one": "Möchtest du {item} für {count} Münze kaufen?",
                    "other": "Möchtest du {item} für {count} Münzen kaufen?"},
            "score": "Punkte: {score}", "rate us": "Bewerte uns", "Violin": "die Geige",
            "numbers": ["null", "eins", "zwei"]})");
        // The six plural forms start with six different letters, so the result alone tells which
        // form was picked: "t" can come only from "two".
        write("text/ar.json", R"({"$name": "العربية", "$direction": "rtl",
            "buy": {"zero": "z {count}", "one": "o", "two": "t", "few": "f {count}",
                    "many": "m {count}", "other": "x {count}"}})");
        write("text/broken.json", "{ not json");
        Assets::setContentRoot(root_);
        Language::reset();
        Log::takeNew();
    }
    void TearDown() override {
        Language::reset();
        fs::remove_all(root_);
    }
    // The stream is a temporary, closed at the end of the statement, so the bytes are written
    // before a test reads them. It makes no folders: the one in `rel` must exist already.
    void write(const std::string& rel, const std::string& bytes) {
        std::ofstream(root_ / rel) << bytes;
    }
    fs::path root_;
};

TEST_F(LanguageTables, HolesAndPluralsFollowTheLanguage) {
    // The item's name is looked up at the call, so the same lambda gives "Violin" now and "die
    // Geige" once German is set.
    auto buy = [](long n) {
        return Language::count("buy", n, {{"item", Language::text("Violin")}});
    };
    EXPECT_EQ(buy(1), "Buy the Violin for 1 coin?");
    EXPECT_EQ(buy(300), "Buy the Violin for 300 coins?");
    ASSERT_TRUE(Language::set("de_AT.UTF-8"));
    EXPECT_EQ(Language::code(), "de");
    EXPECT_EQ(buy(1), "Möchtest du die Geige für 1 Münze kaufen?");
    EXPECT_EQ(buy(300), "Möchtest du die Geige für 300 Münzen kaufen?");
    EXPECT_EQ(Language::text("score", {{"score", "7"}}), "Punkte: 7");
    EXPECT_EQ(Language::listItem("numbers", 2), "zwei");
    EXPECT_EQ(Language::listItem("numbers", 3), "");
}

// The rule is asked by code, so Spanish and French are checked without tables of their own. Arabic
// turns on the last two digits: 103 leaves 3 and is "few", while 100 and 102 are "other", since
// "zero" and "two" belong to the numbers 0 and 2 themselves.
TEST_F(LanguageTables, EachLanguagesPluralRule) {
    struct Case {
        const char* code;
        long n;
        const char* category;
    };
    const Case cases[] = {
        {"en", 0, "other"},   {"en", 1, "one"},     {"en", 2, "other"}, {"de", 1, "one"},
        {"es", 1, "one"},     {"es", 5, "other"},   {"fr", 0, "one"},   {"fr", 1, "one"},
        {"fr", 2, "other"},   {"ar", 0, "zero"},    {"ar", 1, "one"},   {"ar", 2, "two"},
        {"ar", 3, "few"},     {"ar", 10, "few"},    {"ar", 11, "many"}, {"ar", 99, "many"},
        {"ar", 100, "other"}, {"ar", 102, "other"}, {"ar", 103, "few"}, {"ar", 300, "other"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Language::pluralCategory(c.code, c.n), c.category) << c.code << " " << c.n;
    ASSERT_TRUE(Language::set("ar"));
    EXPECT_TRUE(Language::rightToLeft());
    EXPECT_EQ(Language::count("buy", 2), "t");
    EXPECT_EQ(Language::count("buy", 11), "m 11");
}

TEST_F(LanguageTables, WhatATableLacksReadsInEnglishAndSaysSoOnce) {
    ASSERT_TRUE(Language::set("de"));
    EXPECT_EQ(Language::text("only english"), "Only English");
    EXPECT_EQ(Language::text("only english"), "Only English");
    // Taken before "nowhere" is looked up, so the count covers the two reads above and nothing
    // else.
    auto lines = Log::takeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("content/text/de.json has no text \"only english\""),
              std::string::npos);
    EXPECT_EQ(Language::text("nowhere"), "nowhere");  // the key itself, never an empty card
}

TEST_F(LanguageTables, AnUnknownOrBrokenLanguageKeepsEnglish) {
    for (const char* code : {"pt-BR", "broken", "", "../en"}) {
        // Starting from German makes the fall to English visible: had a refused code left the
        // language alone, code() would still be "de".
        ASSERT_TRUE(Language::set("de"));
        Log::takeNew();
        EXPECT_FALSE(Language::set(code)) << code;
        EXPECT_EQ(Language::code(), "en") << code;
        EXPECT_EQ(Language::text("rate us"), "Rate us");
        auto lines = Log::takeNew();
        ASSERT_FALSE(lines.empty()) << code;
        EXPECT_NE(lines.back().find("the game speaks English"), std::string::npos) << code;
    }
    // The wishes are tried in order: pt and fr have no table here, de_CH finds "de", and that wins
    // over the "en" after it.
    EXPECT_EQ(Language::firstKnown({"pt_BR", "fr_CA", "de_CH", "en"}), "de");
    EXPECT_EQ(Language::firstKnown({"xx", "C"}), "en");
    auto all = Language::available();
    ASSERT_EQ(all.size(), 3u);  // the broken table is left out
    EXPECT_EQ(all[0].code, "en");
    EXPECT_EQ(all[1].ownName, "العربية");
    EXPECT_TRUE(all[1].rightToLeft);
    EXPECT_EQ(all[2].ownName, "Deutsch");
}

TEST_F(LanguageTables, ThePseudoLanguageIsLongerAccentedAndKeepsItsHoles) {
    ASSERT_TRUE(Language::set(Language::kPseudo));
    std::string s = Language::text("score", {{"score", "12"}});
    EXPECT_EQ(s.find("Score"), std::string::npos) << s;
    EXPECT_NE(s.find(": 12"), std::string::npos) << s;
    std::string english = "Do you want to buy the Violin for 300 coins?";
    std::string longer = Language::pseudo(english);
    // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, or a two-byte
    // accented letter would pass for added length.
    auto letters = [](const std::string& t) {
        size_t n = 0;
        for (unsigned char ch : t) n += (ch & 0xC0) != 0x80;
        return n;
    };
    // The sentence has 44 characters, so the pseudo text needs at least 44 * 13 / 10 = 57.
    EXPECT_GE(letters(longer), letters(english) * 13 / 10) << longer;
    EXPECT_EQ(Language::pseudo("{item} {count}"), "{item} {count}");
}

TEST_F(LanguageTables, ContentTextsByKeyAreFilledAndFollowASwitch) {
    fs::create_directories(root_ / "templates");
    write("templates/Label.json", R"({"name": "Label", "components": [
        {"type": "RectTransform"}, {"type": "Text", "textKey": "score"}]})");
    // Drops templates kept from earlier loads, so Label comes from the file just written.
    ContentLoader::clearCache();
    ASSERT_TRUE(Language::set("de"));
    GameObject* g = instantiate("Label");
    ASSERT_NE(g, nullptr);
    Text* t = g->getComponent<Text>();
    EXPECT_EQ(t->text, "Punkte: 0");  // a hole the game has not filled yet reads 0
    Language::set("en");
    // Refills the Text that already exists; the check below reads the same object, not a new
    // instance.
    Text::relanguageAll();
    EXPECT_EQ(t->text, "Score: 0");
}

}  // namespace
}  // namespace cubby::test
