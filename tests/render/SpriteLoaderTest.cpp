// Picture sizes come from the files themselves, so a headless run lays sprites out exactly as
// the window does; a picture that can't be used still loads, as a placeholder, with a log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderKit.h"
#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/render/SpriteLoader.h"

namespace cubby::test {
namespace {

// The svg text is just the opening tag, plus any prolog; svgSize must find a size without a
// closing tag. The expected width and height are in CSS pixels, 96 to the inch.
struct SvgCase {
    const char* svg;
    float width, height;
};

TEST(SvgSize, ReadsTheRootElementsLengthsOrItsViewBox) {
    // A missing side follows the viewBox's proportions: width 50 with a 200 by 100 box gives 50 *
    // 100 / 200 = 25. Percentages count as no length, so the box decides. Units convert through
    // inches: 72pt, 25.4mm and 2.54cm are each one inch, hence 96.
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
        // Stops the test on failure, since the sizes compared below mean nothing if none was read.
        ASSERT_TRUE(SpriteLoader::svgSize(c.svg, w, h, err)) << c.svg << ": " << err;
        EXPECT_FLOAT_EQ(w, c.width) << c.svg;
        EXPECT_FLOAT_EQ(h, c.height) << c.svg;
    }
}

TEST(SvgSize, RefusesDocumentsWithoutASize) {
    // One length without a viewBox leaves the other side unknown, and a tag that never reaches its
    // closing bracket is refused even with both lengths. In the last case the height would be
    // 1e-30 * 1e-30 / 1e30 = 1e-90, which is zero as a float.
    const char* cases[] = {
        "<html></html>", "<svg>", R"(<svg width="10">)", R"(<svg viewBox="0 0 0 0">)",
        R"(<svg width="100%" height="100%">)", "<svg width=\"10\" height=\"10\"",
        // beyond float, or scaled by the viewBox to no size at all
        R"(<svg width="1e39" height="32">)", R"(<svg width="1e-30" viewBox="0 0 1e30 1e-30">)"};
    for (const char* c : cases) {
        float w = 0, h = 0;
        std::string err;
        EXPECT_FALSE(SpriteLoader::svgSize(c, w, h, err)) << c;
        EXPECT_FALSE(err.empty()) << c;
    }
}

TEST(PngSize, ReadsTheHeaderAndRefusesOtherFiles) {
    // The explicit length is needed because the header contains zero bytes, which would end a
    // plain C string early. The 24 bytes are the 8-byte signature, the chunk's length and type,
    // then width and height as big-endian 32-bit numbers: 0x012c is 300 and 0x14 is 20.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\0\x14", 24);
    float w = 0, h = 0;
    std::string err;
    ASSERT_TRUE(SpriteLoader::pngSize(png, w, h, err)) << err;
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 20);
    // This text is long enough to hold a header, so it is the signature that must refuse it.
    EXPECT_FALSE(SpriteLoader::pngSize("GIF89a....................", w, h, err));
    // Twenty bytes end right after the width, before the height.
    EXPECT_FALSE(SpriteLoader::pngSize(png.substr(0, 20), w, h, err));
}

TEST(PngSize, RefusesHeadersClaimingMoreThan4096ASideOr16Megapixels) {
    // Appends both sides most significant byte first, so 4097 becomes 00 00 10 01.
    auto header = [](uint32_t w, uint32_t h) {
        std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(v >> shift);
        return png;
    };
    struct Case {
        uint32_t w, h;
        bool ok;
    };
    // The limit itself passes: 4096 * 4096 is 16,777,216 pixels. 65536 * 65536 is 2^32, which
    // wraps to zero in 32-bit arithmetic, so a check on the product alone could miss it.
    // 0xffffffff would turn into -1 if read as signed.
    const Case cases[] = {{4096, 4096, true},    {1, 4096, true},       {4097, 1, false},
                          {1, 4097, false},      {65536, 65536, false}, {16000, 16000, false},
                          {0xffffffff, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        float w = 0, h = 0;
        std::string err;
        EXPECT_EQ(SpriteLoader::pngSize(header(c.w, c.h), w, h, err), c.ok) << err;
        if (!c.ok) {
            EXPECT_NE(err.find("at most 4096"), std::string::npos) << err;
        }
    }
}

TEST(SvgNumbers, NumbersThatWouldOverflowTheRasteriserAreRefused) {
    struct Case {
        const char* svg;
        bool ok;
    };
    // The x delimiter keeps the )" after scale(1e39) from ending the raw string. The percentage is
    // judged as written: 3.4e39 is refused though a hundredth of it would fit a float. The bound
    // is also far below float's maximum, as -2000000 fails in a path while 1000000 and -1e6 pass
    // as attributes.
    const Case cases[] = {
        {R"x(<linearGradient x1="3.4e39%" x2="100%">)x", false},
        {R"x(<g transform="scale(1e39)">)x", false},
        {R"x(<radialGradient r="1e39">)x", false},
        {R"x(<path d="M0 0L-2000000 5"/>)x", false},
        {R"x(<rect width="1e999"/>)x", false},
        {R"x(<path d="M1e39 0"/>)x", false},
        {R"x(<style>.a{stroke-width:1e40px}</style>)x", false},
        {R"x(<rect width="1000000" x="-1e6" opacity="0.200000000000003"/>)x", true},
        // Colours, names and comments are not numbers.
        {R"x(<rect fill="#1e9999" id="g1e99"/><!-- 1e999 --><use href="#a9e99"/>)x", true},
        {R"x(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg">)x", true},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(SpriteLoader::svgNumbersInRange(c.svg, err), c.ok) << c.svg << ": " << err;
        if (!c.ok) {
            EXPECT_NE(err.find("out of range"), std::string::npos) << err;
        }
    }
}

TEST(SvgNumbers, EveryPictureOfTheGamePassesTheChecks) {
    size_t checked = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(CUBBY_TEST_DATA) / ".." / "content" / "art")) {
        if (e.path().extension() != ".svg") continue;
        std::ifstream in(e.path(), std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string err;
        EXPECT_TRUE(SpriteLoader::svgNumbersInRange(text, err)) << e.path() << ": " << err;
        ++checked;
    }
    // Without this, a folder holding no pictures would pass with nothing checked.
    EXPECT_GT(checked, 10u);
}

TEST(SpriteLoading, GivesFilePicturesTheirOwnSize) {
    resetRender();
    auto svg = Assets::load<Sprite>("art/render/wide.svg");
    ASSERT_TRUE(svg);
    EXPECT_FALSE(svg->placeholder);
    EXPECT_EQ(svg->width, 200);
    EXPECT_EQ(svg->height, 100);
    // 200 pixels come out as 2 world units, so 100 pixels make one unit.
    EXPECT_FLOAT_EQ(svg->worldSize().x, 2);
    auto png = Assets::load<Sprite>("art/render/small.png");
    ASSERT_TRUE(png);
    EXPECT_FALSE(png->placeholder);
    EXPECT_EQ(png->width, 30);
    EXPECT_EQ(png->height, 20);
    EXPECT_TRUE(Log::takeNew().empty());
}

TEST(SpriteLoading, MissingOrBrokenPicturesBecomePlaceholdersWithALogLine) {
    const char* cases[] = {"art/render/nothere.svg",
                           "art/render/broken.svg",
                           "art/render/wide.gif",
                           "art/render/gradient-out-of-range.svg",
                           "art/render/radius-out-of-range.svg",
                           "art/render/transform-out-of-range.svg",
                           "art/render/claims-huge.png"};
    for (const char* path : cases) {
        resetRender();
        auto s = Assets::load<Sprite>(path);
        ASSERT_TRUE(s) << path;
        EXPECT_TRUE(s->placeholder) << path;
        EXPECT_EQ(s->path, path);
        // A placeholder is one world unit wide whatever the file claimed.
        EXPECT_FLOAT_EQ(s->worldSize().x, 1);
        auto log = Log::takeNew();
        // Must stop here on a mismatch, because log[0] is read next.
        ASSERT_EQ(log.size(), 1u) << path;
        EXPECT_NE(log[0].find(path), std::string::npos) << log[0];
        EXPECT_NE(log[0].find("placeholder"), std::string::npos) << log[0];
        // Loaded once: asking again neither reloads nor logs again.
        EXPECT_EQ(Assets::load<Sprite>(path), s);
        // The call above already took the first load's line, so anything found here would come
        // from the second request.
        EXPECT_TRUE(Log::takeNew().empty());
    }
}

}  // namespace
}  // namespace cubby::test
