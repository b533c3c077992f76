// Picture sizes come from the files themselves, so a headless run lays sprites out exactly as
// the window does; a picture that can't be used still loads, as a placeholder, with a log line.
#include <gtest/gtest.h>

#include "RenderKit.h"
#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/render/SpriteLoader.h"

namespace cubby::test {
namespace {

struct SvgCase {
    const char* svg;
    float width, height;
};

TEST(SvgSize, ReadsTheRootElementsLengthsOrItsViewBox) {
    const SvgCase cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="570" viewBox="0 0 300 570">)",
         300, 570},
        {R"(<svg width="120px" height="80px">)", 120, 80},
        {R"(<svg viewBox="0 0 64 32">)", 64, 32},
        {R"(<svg viewBox="0,0,64,32" width="100%" height="100%">)", 64, 32},
        {R"(<svg viewBox="10 10 200 100" width="50">)", 50, 25},
        {R"(<svg viewBox="0 0 200 100" height="10">)", 20, 10},
        {R"(<svg width="72pt" height="1in">)", 96, 96},
        {R"(<svg width='25.4mm' height='2.54cm'>)", 96, 96},
        // The prolog, a comment and a DOCTYPE come first; "stroke-width" is not "width".
        {"<?xml version=\"1.0\"?>\n<!-- <svgish> -->\n<!DOCTYPE svg>\n"
         "<svg\n  stroke-width=\"9\"\n  width=\"40\" height=\"30\">",
         40, 30},
    };
    for (const SvgCase& c : cases) {
        float w = 0, h = 0;
        std::string err;
        ASSERT_TRUE(SpriteLoader::svgSize(c.svg, w, h, err)) << c.svg << ": " << err;
        EXPECT_FLOAT_EQ(w, c.width) << c.svg;
        EXPECT_FLOAT_EQ(h, c.height) << c.svg;
    }
}

TEST(SvgSize, RefusesDocumentsWithoutASize) {
    const char* cases[] = {"<html></html>",
                           "<svg>",
                           R"(<svg width="10">)",
                           R"(<svg viewBox="0 0 0 0">)",
                           R"(<svg width="100%" height="100%">)",
                           "<svg width=\"10\" height=\"10\""};
    for (const char* c : cases) {
        float w = 0, h = 0;
        std::string err;
        EXPECT_FALSE(SpriteLoader::svgSize(c, w, h, err)) << c;
        EXPECT_FALSE(err.empty()) << c;
    }
}

TEST(PngSize, ReadsTheHeaderAndRefusesOtherFiles) {
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x14", 24);
    float w = 0, h = 0;
    std::string err;
    ASSERT_TRUE(SpriteLoader::pngSize(png, w, h, err)) << err;
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 20);
    EXPECT_FALSE(SpriteLoader::pngSize("GIF89a....................", w, h, err));
    EXPECT_FALSE(SpriteLoader::pngSize(png.substr(0, 20), w, h, err));
}

TEST(SpriteLoading, GivesFilePicturesTheirOwnSize) {
    resetRender();
    auto svg = Assets::load<Sprite>("art/render/wide.svg");
    ASSERT_TRUE(svg);
    EXPECT_FALSE(svg->placeholder);
    EXPECT_EQ(svg->width, 200);
    EXPECT_EQ(svg->height, 100);
    EXPECT_FLOAT_EQ(svg->worldSize().x, 2);
    auto png = Assets::load<Sprite>("art/render/small.png");
    ASSERT_TRUE(png);
    EXPECT_FALSE(png->placeholder);
    EXPECT_EQ(png->width, 30);
    EXPECT_EQ(png->height, 20);
    EXPECT_TRUE(Log::takeNew().empty());
}

TEST(SpriteLoading, MissingOrBrokenPicturesBecomePlaceholdersWithALogLine) {
    const char* cases[] = {"art/render/nothere.svg", "art/render/broken.svg",
                           "art/render/wide.gif"};
    for (const char* path : cases) {
        resetRender();
        auto s = Assets::load<Sprite>(path);
        ASSERT_TRUE(s) << path;
        EXPECT_TRUE(s->placeholder) << path;
        EXPECT_EQ(s->path, path);
        EXPECT_FLOAT_EQ(s->worldSize().x, 1);
        auto log = Log::takeNew();
        ASSERT_EQ(log.size(), 1u) << path;
        EXPECT_NE(log[0].find(path), std::string::npos) << log[0];
        EXPECT_NE(log[0].find("placeholder"), std::string::npos) << log[0];
        // Loaded once: asking again neither reloads nor logs again.
        EXPECT_EQ(Assets::load<Sprite>(path), s);
        EXPECT_TRUE(Log::takeNew().empty());
    }
}

}  // namespace
}  // namespace cubby::test
