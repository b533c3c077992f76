// The game's words in the player's language. Every text a person reads is an entry of a string
// table, content/text/<code>.json, one file per language, keyed by a few English words
// ("rate us"). Values are whole sentences with named holes ("Do you want to buy the {item} for
// {price} coins?"), so a language puts the parts in its own order; a value may instead be the
// plural forms of a counted text ({"one": "{count} coin", "other": "{count} coins"}), chosen by
// the language's own rule. Keys starting with "$" describe the table itself ("$name", the
// language's own name; "$direction", "rtl" for a language written right to left).
//
// English is the default and the fallback: an entry another table lacks reads in English, with
// one log line. The pseudo-language "xx" is English with an accent on every letter and about
// 40 % more length, for finding texts that overflow their boxes or are cut.
//
//   Language::text("rate us")
//   Language::text("buy item question", {{"item", name}, {"price", std::to_string(price)}})
//   Language::count("ninja misses", misses)       // {count} is the number
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace cubby {

/// A named hole of a text and what goes into it.
struct TextHole {
    std::string_view name;
    std::string value;
};

class Language {
  public:
    /// The code of the pseudo-language.
    static constexpr const char* kPseudo = "xx";
    /// The store key of the language a grown-up chose.
    static constexpr const char* kStoreKey = "Language";

    struct Info {
        std::string code;     ///< "de"
        std::string ownName;  ///< "Deutsch"
        bool rightToLeft = false;
    };
    /// The languages content has tables for, English first, then by code (not the pseudo one).
    static std::vector<Info> available();

    /// Switches to `code` ("de", "de-AT" and "de_AT.UTF-8" all mean German). An unknown code
    /// keeps English with one log line and returns false.
    static bool set(std::string_view code);
    /// The first of `preferred` (most wanted first) that has a table, or "en".
    static std::string firstKnown(const std::vector<std::string>& preferred);
    static const std::string& code();
    static bool rightToLeft();
    /// Goes up at every switch, so that texts made from keys know to look again.
    static uint64_t generation();

    /// The entry `key` in the language now, its holes filled.
    static std::string text(std::string_view key, std::initializer_list<TextHole> holes = {});
    /// The entry `key` as content shows it before the game fills it in: every hole reads 0
    /// ("Score: {score}" -> "Score: 0").
    static std::string contentText(std::string_view key);
    /// The plural form of `key` for `n` (also the hole {count}).
    static std::string count(std::string_view key, long n,
                             std::initializer_list<TextHole> holes = {});
    /// Item `index` of an entry that is a list (the number words), "" when there is none.
    static std::string listItem(std::string_view key, size_t index);
    /// The plural category of `n` in a language: "zero", "one", "two", "few", "many", "other".
    static const char* pluralCategory(std::string_view code, long n);
    /// English made longer with accents, the holes kept as they are.
    static std::string pseudo(std::string_view english);

    /// Forgets every table read (tests, or a new content folder) and goes back to English.
    static void reset();
};

}  // namespace cubby
