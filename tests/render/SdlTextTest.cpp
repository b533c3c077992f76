// Texts in the window, drawn glyph by glyph from the atlas, on SDL's software renderer drawing
// into a picture at one output pixel a logical pixel: the same pixels as SDL2_ttf's rendering of
// the whole text, a counter that changes every frame renders and makes nothing new once its
// digits are in, and a text in a script whose letters join is rendered whole.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "RenderKit.h"
#include "engine/content/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/SdlRenderBackend.h"

namespace cubby::test {
namespace {

constexpr int kW = 420, kH = 240;

class SoftwareText : public ::testing::Test {
  protected:
    void SetUp() override {
        resetRender();
        // The game's font (the build copies it into its content).
        Assets::setContentRoot(std::string(CUBBY_BIN_DIR) + "/content");
        target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
        if (!renderer) GTEST_SKIP() << "no software renderer: " << SDL_GetError();
        backend = std::make_unique<sdl::SdlRenderBackend>(renderer);
    }
    void TearDown() override {
        backend.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
        resetRender();
    }
    /// White text on black in the box (x, y, w, h).
    DrawList textAt(const std::string& text, float size, TextAlign align, float x, float y,
                    float w = 1, float h = 1) {
        DrawList list;
        list.background = {0, 0, 0, 1};
        DrawCommand c;
        c.kind = DrawCommand::Kind::Text;
        c.text = text;
        c.fontSize = size;
        c.align = align;
        c.box = {x, y, w, h};
        c.color = Color::white();
        list.add(c);
        return list;
    }
    Uint8 red(int x, int y) const {
        return static_cast<const Uint8*>(target->pixels)[y * target->pitch + x * 4];
    }
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<sdl::SdlRenderBackend> backend;
};

TEST_F(SoftwareText, GlyphsDrawTheSamePixelsAsTheWholeTextRenderedAtOnce) {
    TTF_Init();
    std::string file = Assets::fileOf(sdl::SdlTextCache::kDefaultFont).string();
    struct Case {
        const char* text;
        int size;
        int justify;  // 0 left, 1 centre, 2 right
    };
    const Case cases[] = {
        {"250", 31, 0},
        {"Score: 1234", 20, 0},
        {"jump jig", 12, 0},              // a glyph that reaches left of the pen, first and inside
        {"Wärme, ça £5", 24, 0},          // letters outside ASCII
        {"two  spaces ", 18, 0},          // spaces only move the pen
        {"Best 205 m\nCoins 12", 20, 1},  // lines centred in the widest, rounding half up
        {"Best 205 m\nCoins 12", 20, 2},
        {"ab\ncdefgh\nij", 12, 0},  // the last line's descender sets the height
        {"Über\n\nÉté", 27, 1},     // an empty line, capitals with accents
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        TTF_Font* font = TTF_OpenFont(file.c_str(), k.size);
        ASSERT_TRUE(font) << TTF_GetError();
        TTF_SetFontWrappedAlign(font, k.justify == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                      : k.justify == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_LEFT);
        SDL_Surface* run = TTF_RenderUTF8_Blended_Wrapped(font, k.text, {255, 255, 255, 255}, 0);
        ASSERT_TRUE(run);
        ASSERT_TRUE(run->w < kW - 20 && run->h < kH - 20);
        const auto align = static_cast<TextAlign>(k.justify);  // upper left, centre, right
        // In a box of the run's own size: a text of the same size lands at its corner.
        backend->draw(textAt(k.text, static_cast<float>(k.size), align, 10, 10,
                             static_cast<float>(run->w), static_cast<float>(run->h)));
        int apart = 0, worst = 0;
        for (int y = 0; y < kH; ++y)
            for (int xx = 0; xx < kW; ++xx) {
                int want = 0;
                int rx = xx - 10, ry = y - 10;
                if (rx >= 0 && ry >= 0 && rx < run->w && ry < run->h)
                    want = static_cast<const Uint8*>(
                        run->pixels)[ry * run->pitch + rx * 4 + 3];  // alpha of white text
                int d = std::abs(red(xx, y) - want);
                if (d > 1) ++apart;
                worst = std::max(worst, d);
            }
        EXPECT_EQ(apart, 0) << "pixels more than 1 apart (worst " << worst << ")";
        SDL_FreeSurface(run);
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TEST_F(SoftwareText, ACounterChangingEveryFrameRendersAndMakesNothingNewOnceItsDigitsAreIn) {
    auto& texts = backend->texts();
    auto frame = [&](int n) {
        backend->draw(
            textAt("Height: " + std::to_string(n) + " m", 28, TextAlign::UpperLeft, 20, 20));
        backend->endFrame();
    };
    // Every digit and letter of the counter once.
    for (int n = 0; n < 10; ++n) frame(n * 1111111);
    const uint64_t rendered = texts.renderCount();
    const uint64_t textures = sdl::SdlRenderBackend::texturesMade();
    EXPECT_GT(rendered, 10u);
    for (int n = 0; n < 3000; ++n) frame(n * 7 + 13);  // 50 s of a new number every frame
    EXPECT_EQ(texts.renderCount(), rendered) << "a glyph was rendered again";
    EXPECT_EQ(sdl::SdlRenderBackend::texturesMade(), textures) << "a texture was made";
    EXPECT_EQ(backend->textures().atlas().pageCount(), 1);
    // And the last number is on the picture: "Height: 21006 m" has ink where the digits are.
    int ink = 0;
    for (int y = 20; y < 60; ++y)
        for (int x = 150; x < 260; ++x) ink += red(x, y) > 128;
    EXPECT_GT(ink, 100);

    // A driver that lost its targets: the glyphs are rendered again and drawn.
    backend->renderReset(false);
    frame(42);
    EXPECT_GT(texts.renderCount(), rendered);
    ink = 0;
    for (int y = 20; y < 60; ++y)
        for (int x = 150; x < 200; ++x) ink += red(x, y) > 128;
    EXPECT_GT(ink, 50);
}

TEST_F(SoftwareText, TextsInScriptsWhoseLettersJoinAreRenderedWhole) {
    struct Case {
        const char* text;
        bool shaped;
    };
    const Case cases[] = {
        {"Score 250", false},
        {"Été à Noël £5 €", false},                          // precomposed accents need no shaping
        {"\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7", true},  // Arabic
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", true},          // Hebrew
        {"e\xCC\x81t\xC3\xA9", true},                        // e and a combining acute
        {"coins: \xD9\xA5", true},                           // an Arabic digit in a Latin text
        {"\xFF\xFE broken", false},                          // bytes that are no UTF-8
    };
    for (const Case& k : cases)
        EXPECT_EQ(sdl::SdlTextCache::needsShaping(k.text), k.shaped) << k.text;

    auto& texts = backend->texts();
    const std::string arabic = cases[2].text;
    const sdl::SdlTextCache::Layout* t = texts.get("", 30, 0, arabic);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->pieces.size(), 1u) << "one picture of the whole run";
    EXPECT_EQ(t->pieces[0].picture->w, t->width);
    uint64_t rendered = texts.renderCount();
    for (int i = 0; i < 10; ++i) {
        backend->draw(textAt(arabic, 30, TextAlign::UpperLeft, 20, 20));
        backend->endFrame();
    }
    EXPECT_EQ(texts.renderCount(), rendered) << "a run is rendered once";
    int ink = 0;
    for (int y = 20; y < 60; ++y)
        for (int x = 20; x < 20 + t->width; ++x) ink += red(x, y) > 128;
    EXPECT_GT(ink, 50);
}

}  // namespace
}  // namespace cubby::test
