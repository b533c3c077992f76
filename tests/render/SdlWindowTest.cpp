// The window itself on SDL's dummy video driver: it turns with the screen's orientation and
// writes screenshots as real PNG files of the letterboxed picture (at the window's pixel size:
// the dummy desktop is smaller than 540 x 960, so the window is scaled down to fit it).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "RenderKit.h"
#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/core/Application.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/sdl/SdlDriver.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"

namespace cubby::test {
namespace {

class DummyWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        resetRender();
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string err;
        if (!window.open("test", err)) GTEST_SKIP() << "no window: " << err;
        before = Application::setDriver(&driver);
    }
    void TearDown() override {
        Screen::setOrientation(ScreenOrientation::Portrait);
        Application::setDriver(before);
        window.close();
    }
    /// Takes a screenshot and returns the PNG's size read from the file.
    std::pair<float, float> shotSize(const DrawList& list) {
        auto file = std::filesystem::temp_directory_path() /
                    ("cubby-shot-" + std::to_string(getpid()) + ".png");
        std::string err;
        EXPECT_TRUE(window.screenshot(list, file.string(), err)) << err;
        std::ifstream in(file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::filesystem::remove(file);
        float w = 0, h = 0;
        EXPECT_TRUE(SpriteLoader::pngSize(ss.str(), w, h, err)) << err;
        return {w, h};
    }
    sdl::SdlWindow window;
    sdl::SdlDriver driver{window};
    Driver* before = nullptr;
};

TEST_F(DummyWindow, TurnsWithTheScreenAndScreenshotsTheLogicalPicture) {
    int w, h;
    window.logicalSize(w, h);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    DrawList list;
    list.background = {1, 0, 0, 1};
    DrawCommand quad;
    quad.points = {{10, 10}, {100, 10}, {100, 100}, {10, 100}};
    list.add(quad);
    auto [sw, sh] = shotSize(list);
    int ww, wh;
    window.windowSize(ww, wh);
    EXPECT_NEAR(sw / sh, 540.0f / 960, 0.01f);
    EXPECT_LE(sw, static_cast<float>(ww));
    EXPECT_LE(sh, static_cast<float>(wh));

    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    window.logicalSize(w, h);
    EXPECT_EQ(w, 960);
    EXPECT_EQ(h, 540);
    window.windowSize(ww, wh);
    EXPECT_GT(ww, wh) << "the window turns with the picture";
    std::tie(sw, sh) = shotSize(list);
    EXPECT_NEAR(sw / sh, 960.0f / 540, 0.01f);

    Screen::setOrientation(ScreenOrientation::Portrait);
    window.windowSize(ww, wh);
    EXPECT_LT(ww, wh);
}

TEST_F(DummyWindow, PicturesAreRasterisedOncePerSizeStepAndShareOnePage) {
    auto& tex = window.backend().textures();
    auto wide = Assets::load<Sprite>("art/render/wide.svg");
    auto png = Assets::load<Sprite>("art/render/small.png");
    ASSERT_TRUE(wide && png);
    sdl::AtlasRegion a = tex.get(*wide, {200, 100});
    EXPECT_EQ(tex.rasterCount(), 1u);
    // Drawn again, or a little smaller (within the same quarter-octave step): no new raster.
    sdl::AtlasRegion again = tex.get(*wide, {180, 90});
    EXPECT_EQ(tex.rasterCount(), 1u);
    EXPECT_EQ(again.texture, a.texture);
    EXPECT_FLOAT_EQ(again.u0, a.u0);
    // Twice the size is another raster, on the same page, not overlapping the first.
    sdl::AtlasRegion big = tex.get(*wide, {400, 200});
    EXPECT_EQ(tex.rasterCount(), 2u);
    EXPECT_EQ(big.texture, a.texture);
    bool apart = big.u0 >= a.u1 || big.u1 <= a.u0 || big.v0 >= a.v1 || big.v1 <= a.v0;
    EXPECT_TRUE(apart);
    EXPECT_NEAR((big.u1 - big.u0) / (a.u1 - a.u0), 2, 0.02);
    // A PNG is decoded, not rasterised, and packed beside them.
    EXPECT_EQ(tex.get(*png, {30, 20}).texture, a.texture);
    EXPECT_EQ(tex.rasterCount(), 2u);
    // A picture bigger than half a page has a texture of its own.
    sdl::AtlasRegion huge = tex.get(*wide, {2400, 1200});
    EXPECT_NE(huge.texture, a.texture);
    EXPECT_FLOAT_EQ(huge.u1, 1);
    // Flat colour draws from the same page's white block.
    EXPECT_EQ(tex.white(a.texture).texture, a.texture);
}

// The backend checks pictures itself before SDL_image sees them, even when a sprite was not sized
// by the loader (made in code, or the file changed since).
TEST_F(DummyWindow, PicturesWithNumbersOutOfRangeOrAHugeSizeDrawTheChecker) {
    auto& tex = window.backend().textures();
    Sprite missing;
    missing.placeholder = true;
    sdl::AtlasRegion checker = tex.get(missing, {100, 100});
    for (const char* path :
         {"art/render/gradient-out-of-range.svg", "art/render/radius-out-of-range.svg",
          "art/render/transform-out-of-range.svg", "art/render/claims-huge.png"}) {
        SCOPED_TRACE(path);
        Sprite s;
        s.path = path;
        s.width = 100;
        s.height = 100;
        Log::takeNew();
        sdl::AtlasRegion r = tex.get(s, {100, 100});
        EXPECT_EQ(r.texture, checker.texture);
        EXPECT_FLOAT_EQ(r.u0, checker.u0);
        EXPECT_FLOAT_EQ(r.v0, checker.v0);
        auto said = Log::takeNew();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find(path), std::string::npos) << said[0];
    }
    EXPECT_EQ(tex.rasterCount(), 0u);
}

TEST_F(DummyWindow, AScreenshotIntoAMissingFolderFailsWithAReason) {
    DrawList list;
    std::string err;
    EXPECT_FALSE(window.screenshot(list, "/nonexistent-folder/shot.png", err));
    EXPECT_NE(err.find("/nonexistent-folder/shot.png"), std::string::npos) << err;
}

TEST_F(DummyWindow, TheScreenTurnsTheWindowOnlyThroughTheDriverInUse) {
    EXPECT_EQ(Application::urlOpener(), &driver.urlOpener());
    Application::setDriver(nullptr);
    EXPECT_EQ(Application::urlOpener(), nullptr);
    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    int w, h;
    window.logicalSize(w, h);
    EXPECT_EQ(w, 540) << "with no driver the orientation is only a setting";
    Screen::setOrientation(ScreenOrientation::Portrait);
    Application::setDriver(&driver);
}

}  // namespace
}  // namespace cubby::test
