// The window itself on SDL's dummy video driver: it turns with the screen's orientation and
// writes screenshots as real PNG files of the letterboxed picture (at the window's pixel size:
// the dummy desktop is smaller than 540 x 960, so the window is scaled down to fit it).
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>
#include <vector>

#include "RenderKit.h"
#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/core/Application.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/SdlDriver.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlRenderTextures.h"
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
        // Counting rasterisations needs a cold start: no picture cache unless a test makes one.
        window.backend().textures().setDiskCache("");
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
    EXPECT_EQ(sw, 540) << "a screenshot is the logical picture, whatever the window's size";
    EXPECT_EQ(sh, 960);
    EXPECT_LE(ww, 540);

    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    window.logicalSize(w, h);
    EXPECT_EQ(w, 960);
    EXPECT_EQ(h, 540);
    window.windowSize(ww, wh);
    EXPECT_GT(ww, wh) << "the window turns with the picture";
    std::tie(sw, sh) = shotSize(list);
    EXPECT_EQ(sw, 960);
    EXPECT_EQ(sh, 540);

    Screen::setOrientation(ScreenOrientation::Portrait);
    window.windowSize(ww, wh);
    EXPECT_LT(ww, wh);
}

TEST_F(DummyWindow, PicturesAreRasterisedOncePerSizeStepAndShareOnePage) {
    auto& tex = window.backend().textures();
    auto badge = Assets::load<Sprite>("art/render/badge.svg");  // see-through corners
    auto png = Assets::load<Sprite>("art/render/small.png");
    ASSERT_TRUE(badge && png);
    sdl::AtlasRegion a = tex.get(*badge, {200, 100});
    EXPECT_EQ(tex.rasterCount(), 1u);
    EXPECT_FALSE(a.opaque);
    // Its quads are cut to the ellipse's box (x 2..198, y 2..98 of 200 x 100) and a texel more.
    EXPECT_NEAR(a.tx0, 1.0f / 200, 0.006f);
    EXPECT_NEAR(a.tx1, 199.0f / 200, 0.006f);
    EXPECT_NEAR(a.ty0, 1.0f / 100, 0.011f);
    EXPECT_NEAR(a.ty1, 99.0f / 100, 0.011f);
    // Drawn again, or a little smaller (within the same quarter-octave step): no new raster.
    sdl::AtlasRegion again = tex.get(*badge, {180, 90});
    EXPECT_EQ(tex.rasterCount(), 1u);
    EXPECT_EQ(again.texture, a.texture);
    EXPECT_FLOAT_EQ(again.u0, a.u0);
    // Twice the size is another raster, on the same page (grown to take it), not overlapping
    // the first.
    sdl::AtlasRegion big = tex.get(*badge, {400, 200});
    EXPECT_EQ(tex.rasterCount(), 2u);
    a = tex.get(*badge, {200, 100});
    EXPECT_EQ(big.texture, a.texture);
    EXPECT_EQ(tex.atlas().pageCount(), 1);
    bool apart = big.u0 >= a.u1 || big.u1 <= a.u0 || big.v0 >= a.v1 || big.v1 <= a.v0;
    EXPECT_TRUE(apart);
    EXPECT_NEAR((big.u1 - big.u0) / (a.u1 - a.u0), 2, 0.02);
    // A PNG is decoded, not rasterised, and packed beside them.
    EXPECT_EQ(tex.get(*png, {30, 20}).texture, a.texture);
    EXPECT_EQ(tex.rasterCount(), 2u);
    // A picture bigger than a quarter of the largest page has a texture of its own.
    sdl::AtlasRegion huge = tex.get(*badge, {2400, 1200});
    EXPECT_NE(huge.texture, a.texture);
    EXPECT_FLOAT_EQ(huge.u1, 1);
    // Flat colour draws from the same page's white block.
    EXPECT_EQ(tex.white(a.texture).texture, a.texture);
}

// A room needs a few megabytes of pictures: the first page is small and grows as pictures
// come, keeping the ones it holds in place.
TEST_F(DummyWindow, AtlasPagesStartSmallAndGrowKeepingTheirPictures) {
    auto& tex = window.backend().textures();
    auto& atlas = tex.atlas();
    auto badge = Assets::load<Sprite>("art/render/badge.svg");
    ASSERT_TRUE(badge);
    sdl::AtlasRegion small = tex.get(*badge, {100, 50});
    ASSERT_EQ(atlas.pageCount(), 1);
    EXPECT_EQ(atlas.pageSize(0), sdl::SdlRenderAtlas::kFirstPageSize);
    EXPECT_NEAR((small.u1 - small.u0) * static_cast<float>(atlas.pageSize(0)), 100, 1);
    for (Vec2 size : {Vec2{400, 200}, Vec2{450, 225}, Vec2{300, 150}})  // 512 is too small
        tex.get(*badge, size);
    EXPECT_EQ(atlas.pageCount(), 1);
    EXPECT_EQ(atlas.pageSize(0), 1024);
    EXPECT_EQ(atlas.pageBytes(), 1024u * 1024u * 4u);
    // The small one is where it was, in pixels, with no new raster.
    uint64_t rasters = tex.rasterCount();
    sdl::AtlasRegion moved = tex.get(*badge, {100, 50});
    EXPECT_EQ(tex.rasterCount(), rasters);
    EXPECT_FLOAT_EQ(moved.u0 * 1024, small.u0 * 512);
    EXPECT_FLOAT_EQ(moved.v1 * 1024, small.v1 * 512);
}

// An opaque picture (a room's background) is rasterised at the very size it is shown, not the
// next step up, and is marked opaque so that it is drawn without blending.
TEST_F(DummyWindow, OpaquePicturesAreRasterisedAtTheirExactSize) {
    auto& tex = window.backend().textures();
    auto wide = Assets::load<Sprite>("art/render/wide.svg");  // opaque everywhere
    ASSERT_TRUE(wide);
    // 540 x 270 is 2.7 times the picture: the steps would make it 2.83 times (566 x 283).
    EXPECT_EQ(sdl::SdlRenderTextures::rasterSize({200, 100}, {540, 270}).first, 566);
    sdl::AtlasRegion r = tex.get(*wide, {540, 270});
    EXPECT_TRUE(r.opaque);
    EXPECT_FLOAT_EQ(r.u1, 1) << "big opaque pictures have a texture of their own";
    int w = 0, h = 0;
    ASSERT_EQ(SDL_QueryTexture(r.texture, nullptr, nullptr, &w, &h), 0);
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 270);
    // Shown at that size again: the same texture.
    uint64_t rasters = tex.rasterCount();
    EXPECT_EQ(tex.get(*wide, {540.2f, 269.8f}).texture, r.texture);
    EXPECT_EQ(tex.rasterCount(), rasters);
    // Shown at other proportions than its own, it is made to fill that size exactly (the
    // rasteriser alone would keep its proportions, 540 x 270, and leave it to be stretched).
    int tw = 0, th = 0;
    ASSERT_EQ(SDL_QueryTexture(tex.get(*wide, {540, 300}).texture, nullptr, nullptr, &tw, &th), 0);
    EXPECT_EQ(tw, 540);
    EXPECT_EQ(th, 300);
    // A picture that keeps changing size stops being made at every exact size.
    for (int i = 1; i <= 8; ++i) tex.get(*wide, {540.0f + 10.0f * static_cast<float>(i), 270});
    EXPECT_LE(tex.rasterCount() - rasters, 6u);
}

// Rasterised pictures are kept on disk: a second start rasterises nothing; a damaged file is
// noticed and made again; a folder that cannot be written is said once and changes nothing.
TEST_F(DummyWindow, RasterisedPicturesAreKeptOnDiskAndDamageIsNoticed) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("cubby-pictures-" + std::to_string(getpid()));
    fs::remove_all(dir);
    auto badge = Assets::load<Sprite>("art/render/badge.svg");
    auto wide = Assets::load<Sprite>("art/render/wide.svg");
    ASSERT_TRUE(badge && wide);
    {
        sdl::SdlRenderTextures cold(window.sdlRenderer());
        cold.setDiskCache(dir.string());
        cold.get(*badge, {200, 100});
        cold.get(*wide, {600, 300});
        EXPECT_EQ(cold.rasterCount(), 3u) << "the opaque one is made again at its exact size";
    }
    auto files = [&] {
        std::vector<fs::path> v;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".px") v.push_back(e.path());
        return v;
    };
    ASSERT_GE(files().size(), 2u);
    {
        sdl::SdlRenderTextures warm(window.sdlRenderer());
        warm.setDiskCache(dir.string());
        sdl::AtlasRegion r = warm.get(*wide, {600, 300});
        warm.get(*badge, {200, 100});
        EXPECT_EQ(warm.rasterCount(), 0u);
        EXPECT_EQ(warm.diskHits(), 2u);
        EXPECT_TRUE(r.opaque) << "a warm start knows the picture is opaque before drawing it";
        // Packed pictures keep no copy in memory: when their page is emptied they are read
        // back from the disk.
        EXPECT_EQ(warm.keptBytes(), 0u);
        warm.atlas().dropUnused(1000000, 0);
        sdl::AtlasRegion back = warm.get(*badge, {200, 100});
        EXPECT_NE(back.texture, nullptr);
        EXPECT_EQ(warm.rasterCount(), 0u);
        EXPECT_EQ(warm.diskHits(), 3u);
    }
    // Cut one file short and flip a byte in the pixels of the others.
    for (const fs::path& f : files()) {
        if (f.string().find("200x100") != std::string::npos) {
            fs::resize_file(f, fs::file_size(f) - 7);
        } else {
            std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
            io.seekp(100);
            io.put('\x5a');
        }
    }
    {
        Log::takeNew();
        sdl::SdlRenderTextures damaged(window.sdlRenderer());
        damaged.setDiskCache(dir.string());
        EXPECT_NE(damaged.get(*badge, {200, 100}).texture, nullptr);
        EXPECT_NE(damaged.get(*wide, {600, 300}).texture, nullptr);
        EXPECT_EQ(damaged.rasterCount(), 2u);
        auto said = Log::takeNew();
        EXPECT_EQ(std::count_if(said.begin(), said.end(),
                                [](const std::string& l) {
                                    return l.find("was damaged") != std::string::npos;
                                }),
                  2);
    }
    {
        // Made again and written whole: the next start reads them back.
        sdl::SdlRenderTextures again(window.sdlRenderer());
        again.setDiskCache(dir.string());
        again.get(*badge, {200, 100});
        EXPECT_EQ(again.rasterCount(), 0u);
    }
    {
        // A plain file where the folder should be: one line, and the pictures are still drawn.
        fs::path blocked = dir / "not-a-folder";
        std::ofstream(blocked) << "x";
        Log::takeNew();
        sdl::SdlRenderTextures unwritable(window.sdlRenderer());
        unwritable.setDiskCache((blocked / "pictures").string());
        EXPECT_NE(unwritable.get(*badge, {200, 100}).texture, nullptr);
        EXPECT_NE(unwritable.get(*badge, {400, 200}).texture, nullptr);
        EXPECT_FALSE(unwritable.diskCache().enabled());
        auto said = Log::takeNew();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find("not kept on disk"), std::string::npos) << said[0];
    }
    fs::remove_all(dir);
}

TEST_F(DummyWindow, APipeInThePictureCacheIsNeverWaitedOn) {
    // A pipe where a cached picture (or its opaque mark) belongs blocked the start on a blank
    // window: the cache opened it with a plain fopen. Bounded by an alarm, so that a hang fails
    // here instead of running into the test's time-out.
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("cubby-pipes-" + std::to_string(getpid()));
    fs::remove_all(dir);
    auto badge = Assets::load<Sprite>("art/render/badge.svg");
    auto wide = Assets::load<Sprite>("art/render/wide.svg");
    ASSERT_TRUE(badge && wide);
    {
        sdl::SdlRenderTextures cold(window.sdlRenderer());
        cold.setDiskCache(dir.string());
        cold.get(*badge, {200, 100});
        cold.get(*wide, {600, 300});
    }
    size_t pipes = 0;
    for (auto& e : std::vector<fs::directory_entry>(fs::directory_iterator(dir), {})) {
        fs::remove(e.path());
        ASSERT_EQ(mkfifo(e.path().c_str(), 0644), 0);
        ++pipes;
    }
    ASSERT_GE(pipes, 3u) << "two pictures and the opaque one's mark";
    alarm(30);
    Log::takeNew();
    {
        sdl::SdlRenderTextures piped(window.sdlRenderer());
        piped.setDiskCache(dir.string());
        EXPECT_NE(piped.get(*badge, {200, 100}).texture, nullptr);
        EXPECT_NE(piped.get(*wide, {600, 300}).texture, nullptr);
        EXPECT_EQ(piped.diskHits(), 0u);
    }
    auto said = Log::takeNew();
    EXPECT_GE(std::count_if(said.begin(), said.end(),
                            [](const std::string& l) {
                                return l.find("is not a file") != std::string::npos;
                            }),
              2);
    {
        // The pipes were replaced by the pictures: the next start reads them back.
        sdl::SdlRenderTextures again(window.sdlRenderer());
        again.setDiskCache(dir.string());
        again.get(*badge, {200, 100});
        again.get(*wide, {600, 300});
        EXPECT_EQ(again.rasterCount(), 0u);
    }
    alarm(0);
    for (auto& e : fs::directory_iterator(dir)) EXPECT_TRUE(e.is_regular_file()) << e.path();
    fs::remove_all(dir);
}

namespace {
DrawCommand quadAt(float x, float y, float w, float h, Color c, const Sprite* sprite = nullptr) {
    DrawCommand q;
    q.points = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    q.color = c;
    q.sprite = sprite;
    q.rasterSize = {w, h};
    return q;
}
}  // namespace

// What stays still is drawn once into a layer and what moves is drawn over it each frame: the
// picture is the same as drawing everything, a still picture drawn above a moving one stays
// live, and a resize makes the layer again.
TEST_F(DummyWindow, TheStillLayerShowsTheSamePictureAndDrawsOnlyWhatMoves) {
    auto& backend = window.backend();
    ASSERT_TRUE(backend.layerCache()) << "the software renderer has render targets";
    auto badge = Assets::load<Sprite>("art/render/badge.svg");
    ASSERT_TRUE(badge);
    auto frame = [&](int f) {
        DrawList list;
        list.background = {0.2f, 0.3f, 0.4f, 1};
        list.add(quadAt(0, 0, 540, 960, {0.9f, 0.8f, 0.7f, 1}));  // the room
        list.add(quadAt(40, 40, 200, 100, Color::white(), badge.get()));
        DrawCommand text;
        text.kind = DrawCommand::Kind::Text;
        text.text = "250";
        text.box = {300, 40, 200, 60};
        text.color = {0.3f, 0.2f, 0.1f, 1};
        list.add(text);
        // Something moving, and a still picture above its path.
        list.add(quadAt(100.0f + 3.0f * static_cast<float>(f), 500, 120, 120,
                        {0.1f, 0.6f, 0.2f, 0.8f}, badge.get()));
        list.add(quadAt(150, 520, 200, 100, {1, 1, 1, 0.9f}, badge.get()));
        list.add(quadAt(300, 800, 200, 100, Color::white(), badge.get()));  // beside it
        return list;
    };
    auto pixels = [&](const DrawList& list) {
        backend.draw(list);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(window.sdlRenderer(), &w, &h);
        std::vector<Uint32> px(static_cast<size_t>(w) * static_cast<size_t>(h));
        EXPECT_EQ(SDL_RenderReadPixels(window.sdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                       px.data(), w * 4),
                  0);
        SDL_RenderPresent(window.sdlRenderer());
        return px;
    };
    // Half the logical size, so that the picture fills the window (no bars to clear).
    SDL_SetWindowSize(window.sdlWindow(), 270, 480);
    window.pollEvents();
    int f = 0;
    for (; f < 20; ++f) pixels(frame(f));
    EXPECT_EQ(backend.layersMade(), 1);
    auto withLayer = pixels(frame(f));
    EXPECT_EQ(backend.lastLiveCommands(), 2) << "the moving picture and the one above it";
    EXPECT_LT(backend.lastScreens(), 1.2) << "the layer and the two live pictures";
    backend.setLayerCache(false);
    auto plain = pixels(frame(f));
    EXPECT_EQ(backend.lastLiveCommands(), 6);
    EXPECT_GT(backend.lastScreens(), 1.9) << "the clear, the room and the pictures";
    EXPECT_TRUE(withLayer == plain) << "the layer changed the picture";

    // A bigger window: the layer is made again at the new size, and still shows the same.
    backend.setLayerCache(true);
    SDL_SetWindowSize(window.sdlWindow(), 405, 720);
    window.pollEvents();
    int made = backend.layersMade();
    for (int i = 0; i < 20; ++i) pixels(frame(++f));
    EXPECT_EQ(backend.layersMade(), made + 1);
    withLayer = pixels(frame(++f));
    EXPECT_EQ(backend.lastLiveCommands(), 2);
    backend.setLayerCache(false);
    plain = pixels(frame(f));
    EXPECT_TRUE(withLayer == plain) << "the layer changed the picture after the resize";
}

// A picture that is mostly empty (a few stars on a transparent sky) is drawn as the parts that
// hold anything: far fewer pixels blended, the same picture as drawing it whole.
TEST_F(DummyWindow, AMostlyEmptyPictureIsDrawnAsItsPartsWithTheSamePixels) {
    auto& backend = window.backend();
    backend.setLayerCache(false);
    auto sparse = Assets::load<Sprite>("art/render/sparse.svg");
    ASSERT_TRUE(sparse);
    SDL_SetWindowSize(window.sdlWindow(), 270, 480);
    window.pollEvents();
    SDL_Renderer* ren = window.sdlRenderer();
    const Color bg{0.2f, 0.3f, 0.4f, 1};
    DrawList list;
    list.background = bg;
    list.add(quadAt(60.5f, 200.25f, 400, 400, {1, 1, 1, 0.8f}, sparse.get()));
    auto read = [&] {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(ren, &w, &h);
        std::vector<Uint32> px(static_cast<size_t>(w) * static_cast<size_t>(h));
        EXPECT_EQ(SDL_RenderReadPixels(ren, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4), 0);
        SDL_RenderPresent(ren);
        return px;
    };
    backend.draw(list);
    const auto parts = read();
    const double screens = backend.lastScreens();

    sdl::AtlasRegion r = backend.textures().get(*sparse, {200, 200});
    ASSERT_TRUE(r.parts) << "five small dots on 400 x 400";
    float area = 0;
    for (const Rect& p : *r.parts) area += p.w * p.h;
    EXPECT_LT(area, 0.2f);
    EXPECT_LT(screens, 1 + 0.2 * 400 * 400 / (540.0 * 960)) << "the clear, and only the parts";
    // The same picture drawn whole, by hand.
    SDL_SetRenderDrawColor(ren, 51, 77, 102, 255);
    SDL_RenderClear(ren);
    const SDL_Color k{255, 255, 255, 204};
    const float x0 = 60.5f, y0 = 200.25f, x1 = 460.5f, y1 = 600.25f;
    SDL_Vertex v[4] = {{{x0, y0}, k, {r.u0, r.v0}},
                       {{x1, y0}, k, {r.u1, r.v0}},
                       {{x1, y1}, k, {r.u1, r.v1}},
                       {{x0, y1}, k, {r.u0, r.v1}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(ren, r.texture, v, 4, idx, 6);
    const auto whole = read();
    ASSERT_EQ(parts.size(), whole.size());
    size_t apart = 0;
    for (size_t i = 0; i < parts.size(); ++i) apart += parts[i] != whole[i];
    EXPECT_EQ(apart, 0u) << "pixels that the parts drew differently";
}

// A scene's pictures go when it is left, and the atlas pages with them, before the next scene's
// are made; half a second into a scene, what it drew only at first goes and a page left mostly
// empty is freed, its remaining pictures put back in a small page; a picture unused for ten
// seconds goes with its page.
TEST_F(DummyWindow, PicturesOfASceneLeftBehindAreFreedWithTheirPages) {
    auto& backend = window.backend();
    auto& tex = backend.textures();
    auto& atlas = tex.atlas();
    auto badge = Assets::load<Sprite>("art/render/badge.svg");
    ASSERT_TRUE(badge);
    std::string err;
    ASSERT_TRUE(SceneManager::get().loadBuildList(err)) << err;
    // Half the logical size: a picture's output pixels are half its logical size.
    SDL_SetWindowSize(window.sdlWindow(), 270, 480);
    window.pollEvents();
    auto frames = [&](int n, const std::vector<Vec2>& sizes) {
        for (int i = 0; i < n; ++i) {
            DrawList list;
            for (Vec2 s : sizes) list.add(quadAt(10, 10, s.x, s.y, Color::white(), badge.get()));
            backend.draw(list);
            backend.endFrame();
        }
    };
    const size_t firstPage = static_cast<size_t>(sdl::SdlRenderAtlas::kFirstPageSize) *
                             sdl::SdlRenderAtlas::kFirstPageSize * 4;
    // The first scene's pictures fill a page grown past the first size.
    ASSERT_TRUE(SceneManager::get().loadSceneNow("Boot"));
    frames(40, {{100, 50}, {840, 420}, {680, 340}, {560, 280}, {460, 230}});
    EXPECT_EQ(tex.textureCount(), 5u);
    ASSERT_EQ(atlas.pageCount(), 1);
    EXPECT_GT(atlas.pageBytes(), firstPage);
    // The next scene: the first one's pictures are freed as it loads, pages and all, before
    // any of its own is made; it shows only the smallest, from a page of the first size.
    ASSERT_TRUE(SceneManager::get().loadSceneNow("Second"));
    EXPECT_EQ(tex.textureCount(), 0u);
    EXPECT_EQ(atlas.pageBytes(), 0u);
    uint64_t textures = sdl::SdlRenderBackend::texturesMade();
    frames(sdl::SdlRenderBackend::kSceneSettleFrames + 1, {{100, 50}});
    EXPECT_EQ(tex.textureCount(), 1u);
    EXPECT_EQ(atlas.pageCount(), 1);
    EXPECT_EQ(atlas.pageBytes(), firstPage);
    EXPECT_EQ(sdl::SdlRenderBackend::texturesMade(), textures + 1) << "the new small page";
    // Half a second in, a picture drawn only in the scene's first frames goes too, and the
    // page it leaves mostly empty; what is still drawn is put back from its kept pixels.
    ASSERT_TRUE(SceneManager::get().loadSceneNow("Boot"));
    frames(1, {{100, 50}, {840, 420}});
    const uint64_t rasters = tex.rasterCount();
    frames(sdl::SdlRenderBackend::kSceneSettleFrames, {{100, 50}});
    EXPECT_EQ(tex.textureCount(), 1u);
    EXPECT_EQ(atlas.pageBytes(), firstPage);
    EXPECT_EQ(tex.rasterCount(), rasters);
    // Nothing drawn for ten seconds: no picture and no page is left.
    frames(660, {});
    EXPECT_EQ(tex.textureCount(), 0u);
    EXPECT_EQ(atlas.pageCount(), 0);
    EXPECT_EQ(atlas.pageBytes(), 0u);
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
