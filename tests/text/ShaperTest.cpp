// Texts in the fonts the game ships: a line that mixes directions is cut into runs seen in the
// right order, each run in the font that has its letters; Arabic is joined (HarfBuzz shaping
// on); and every letter of every string table is drawn by the font the game would pick for it.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/sdl/SdlTextShaper.h"

namespace cubby::test {
namespace {

namespace fs = std::filesystem;
using sdl::SdlTextShaper;

const fs::path kContent = CUBBY_BIN_DIR "/content";

class Fonts : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }
    void TearDown() override {
        for (auto& [path, f] : open_) TTF_CloseFont(f);
    }
    TTF_Font* font(const std::string& path) {
        auto& f = open_[path];
        if (!f) f = TTF_OpenFont((kContent / path).string().c_str(), 24);
        return f;
    }
    SdlTextShaper::FontOf opener() {
        return [this](const std::string& p) { return font(p); };
    }
    TTF_Font* main() { return font("fonts/DejaVuSans-Bold.ttf"); }
    TTF_Font* arabic() { return font(SdlTextShaper::fallbackFonts().front()); }
    std::map<std::string, TTF_Font*> open_;
};

std::string utf8(const std::vector<uint32_t>& cps) {
    std::string s;
    for (uint32_t c : cps) {
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return s;
}

TEST_F(Fonts, ALineIsCutIntoRunsSeenInTheirOrderEachInItsFont) {
    ASSERT_NE(main(), nullptr);
    ASSERT_NE(arabic(), nullptr) << "the Arabic font is not in the built content";
    struct Case {
        const char* line;
        bool rightToLeft;
        // Each piece as seen from the left: its letters, whether it runs right to left, and
        // whether it is in the Arabic font.
        std::vector<std::tuple<std::string, bool, bool>> seen;
    };
    const Case cases[] = {
        {"Score: 12", false, {{"Score: 12", false, false}}},
        {"بيت كابي", true, {{"بيت كابي", true, true}}},
        // An English name inside an Arabic sentence: the name stands at the left of the words
        // that come before it, and keeps its own direction.
        {"شراء Violin الآن",
         true,
         {{"الآن", true, true}, {" Violin ", false, false}, {"شراء", true, true}}},
        // Arabic inside an English sentence: it stays where it is read, drawn right to left.
        {"Say مرحبا now",
         false,
         {{"Say ", false, false}, {"مرحبا", true, true}, {" now", false, false}}},
    };
    for (const Case& c : cases) {
        auto pieces =
            SdlTextShaper::pieces(main(), opener(), SdlTextShaper::decode(c.line), c.rightToLeft);
        std::vector<std::tuple<std::string, bool, bool>> seen;
        for (const auto& p : pieces)
            seen.emplace_back(utf8(p.text), p.rightToLeft, p.font == arabic());
        // Spaces between runs may go to either side, or stand alone: compare the letters.
        auto trimmed = [](std::vector<std::tuple<std::string, bool, bool>> v) {
            std::vector<std::tuple<std::string, bool, bool>> out;
            for (auto& [t, r, a] : v) {
                while (!t.empty() && t.front() == ' ') t.erase(0, 1);
                while (!t.empty() && t.back() == ' ') t.pop_back();
                if (!t.empty()) out.emplace_back(t, r, a);
            }
            return out;
        };
        EXPECT_EQ(trimmed(seen), trimmed(c.seen)) << c.line;
    }
}

TEST_F(Fonts, ArabicLettersAreJoined) {
    // Joined, the letters of a word take their connected forms and the word is narrower than
    // the same letters drawn one by one in their standing-alone forms.
    std::string word = "سلام";
    SDL_Surface* whole = SdlTextShaper::render(main(), opener(), word, 0, true);
    ASSERT_NE(whole, nullptr);
    int apart = 0;
    for (const char* letter : {"س", "ل", "ا", "م"}) {
        SDL_Surface* s = SdlTextShaper::render(main(), opener(), letter, 0, true);
        ASSERT_NE(s, nullptr);
        apart += s->w;
        SDL_FreeSurface(s);
    }
    EXPECT_LT(whole->w, apart);
    SDL_FreeSurface(whole);
    // Plain Latin text never needs this path; Arabic and a letter DejaVu lacks do.
    EXPECT_FALSE(SdlTextShaper::needed(main(), "Do you want to buy the Violin?"));
    EXPECT_FALSE(SdlTextShaper::needed(main(), "Möchtest du die Geige für 300 Münzen kaufen?"));
    EXPECT_TRUE(SdlTextShaper::needed(main(), "بيت كابي"));
}

/// Every letter of `table` that the font the game picks for it does not draw, with its key.
std::vector<std::string> undrawn(TTF_Font* main, const SdlTextShaper::FontOf& open,
                                 const nlohmann::json& table) {
    std::vector<std::string> out;
    std::function<void(const std::string&, const nlohmann::json&)> walk =
        [&](const std::string& key, const nlohmann::json& v) {
            if (v.is_string()) {
                for (uint32_t c : SdlTextShaper::decode(v.get<std::string>())) {
                    if (c == '\n') continue;
                    TTF_Font* f = SdlTextShaper::fontFor(main, open, c);
                    if (!TTF_GlyphIsProvided32(f, c)) {
                        char code[16];
                        std::snprintf(code, sizeof code, "U+%04X", c);
                        out.push_back("\"" + key + "\": " + code);
                    }
                }
            } else if (v.is_object() || v.is_array()) {
                for (auto& [k, item] : v.items()) walk(v.is_object() ? k : key, item);
            }
        };
    walk("", table);
    return out;
}

TEST_F(Fonts, EveryLetterOfEveryTableIsDrawn) {
    int tables = 0;
    for (const auto& e : fs::directory_iterator(kContent / "text")) {
        if (e.path().extension() != ".json") continue;
        ++tables;
        auto table = nlohmann::json::parse(std::ifstream(e.path()));
        for (const std::string& miss : undrawn(main(), opener(), table))
            ADD_FAILURE() << "content/text/" << e.path().filename().string() << ": " << miss
                          << " is drawn by none of the game's fonts (DejaVu Sans Bold, "
                          << SdlTextShaper::fallbackFonts().front()
                          << "): write it another way, or add a font that has it";
    }
    EXPECT_GE(tables, 2);
    // The check itself, on planted letters: a Chinese character and an emoji.
    auto planted =
        nlohmann::json::parse(R"({"ok": "Café ¿qué? بيت", "bad": "猫 and 🦖"})");
    EXPECT_EQ(undrawn(main(), opener(), planted),
              (std::vector<std::string>{"\"bad\": U+732B", "\"bad\": U+1F996"}));
}

}  // namespace
}  // namespace cubby::test
