// What canvases add to the frame's draw list: pictures and fills as quads with the right
// corners and picture parts, texts with their box and size, group alpha, masks and fades.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiFixture.h"

namespace cubby::test {
namespace {

// Layout counts y up from the bottom of the screen, the draw list counts it down from the top. The
// expected numbers rely on a height of 960: an element 100 high at the bottom runs from 860 to 960
// in draw-list pixels.
class Draw : public ::testing::Test {
  protected:
    void SetUp() override {
        loadUiPanel();
        // Only this test's canvas draws.
        World::get().findByPath("Canvas")->setActive(false);
        World::get().findByPath("Front")->setActive(false);
        root = GameObject::create("Test Canvas");
        root->addComponent<Canvas>();
        picture = std::make_shared<Sprite>();
        picture->path = "art/ui/test.svg";
        picture->width = 120;
        picture->height = 60;
    }
    /// An element 200 x 100 at the screen's lower-left corner.
    GameObject* element(const char* name, Transform* parent = nullptr) {
        GameObject* g = GameObject::create(name);
        g->transform.setParent(parent ? parent : &root->transform, false);
        auto* rt = g->addComponent<RectTransform>();
        // With both anchors and the pivot in one corner, sizeDelta is the size itself and
        // anchoredPosition is the offset from the parent's lower-left corner.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->sizeDelta = {200, 100};
        return g;
    }
    // Rebuilds the list, so call it again after a change, and do not go on using a result from
    // before the call.
    const std::vector<DrawCommand>& draw() { return RenderModule::get().rebuild().commands(); }

    GameObject* root = nullptr;
    std::shared_ptr<Sprite> picture;
};

void expectRect(const Rect& r, Rect want, const char* what) {
    EXPECT_NEAR(r.x, want.x, 1e-4) << what;
    EXPECT_NEAR(r.y, want.y, 1e-4) << what;
    EXPECT_NEAR(r.w, want.w, 1e-4) << what;
    EXPECT_NEAR(r.h, want.h, 1e-4) << what;
}

TEST_F(Draw, LinearFillsShowTheFilledPartOfThePicture) {
    struct Case {
        const char* what;
        FillMethod method;
        int origin;
        float amount;
        Rect uv;       // picture coordinates, y down
        float x0, x1;  // draw-list pixels of the quad
        float top, bottom;
    };
    // Origin 0 is the left or bottom edge, 1 the right or top. The picture part and the quad
    // shrink together: half from the bottom shows uv y 0.5 to 1, and 100 pixels high that is 860 +
    // 50 = 910 down to 960.
    const Case cases[] = {
        {"half from the left", FillMethod::Horizontal, 0, 0.5f, {0, 0, 0.5f, 1}, 0, 100, 860, 960},
        {"a quarter from the right",
         FillMethod::Horizontal,
         1,
         0.25f,
         {0.75f, 0, 0.25f, 1},
         150,
         200,
         860,
         960},
        {"half from the bottom",
         FillMethod::Vertical,
         0,
         0.5f,
         {0, 0.5f, 1, 0.5f},
         0,
         200,
         910,
         960},
        {"three tenths from the top",
         FillMethod::Vertical,
         1,
         0.3f,
         {0, 0, 1, 0.3f},
         0,
         200,
         860,
         890},
        {"an amount past 1 is full",
         FillMethod::Horizontal,
         0,
         1.5f,
         {0, 0, 1, 1},
         0,
         200,
         860,
         960},
    };
    auto* img = element("Bar")->addComponent<Image>();
    img->sprite = picture;
    img->type = ImageType::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        const auto& cmds = draw();
        ASSERT_EQ(cmds.size(), 1u);
        const DrawCommand& q = cmds[0];
        EXPECT_EQ(q.kind, DrawCommand::Kind::Quad);
        EXPECT_EQ(q.sprite, picture.get());
        expectRect(q.uv, c.uv, "uv");
        ASSERT_EQ(q.points.size(), 4u);
        EXPECT_EQ(q.points[0], (Vec2{c.x0, c.top}));     // top-left
        EXPECT_EQ(q.points[2], (Vec2{c.x1, c.bottom}));  // bottom-right
        EXPECT_EQ(q.rasterSize, (Vec2{200, 100}))
            << "rasterised at its full size, whatever the fill";
    }
    img->fillAmount = 0;
    EXPECT_TRUE(draw().empty());
}

/// The share of the unit square a radial fill covers, and whether each piece lies in the sweep.
float coveredArea(const std::vector<Rect>& pieces) {
    // Overlaps are not looked for: a region covered twice counts twice, and the sum then exceeds
    // the amount.
    float a = 0;
    for (const Rect& p : pieces) a += p.w * p.h;
    return a;
}

TEST_F(Draw, RadialFillsSweepRoundTheCentreFromTheirOrigin) {
    struct Case {
        const char* what;
        int origin;
        bool clockwise;
        float amount;
        Rect bounds;  // the pieces' bounding box, 0..1 with y up
    };
    // Origin 0 is the bottom, 1 the right and 2 the top. The last row's bounds are the whole
    // square, as three quarters touch all four sides, so there the area check alone tells it from
    // a full circle.
    const Case cases[] = {
        {"a quarter from the top, clockwise: the upper-right quarter",
         2,
         true,
         0.25f,
         {0.5f, 0.5f, 0.5f, 0.5f}},
        {"a quarter from the top, anticlockwise: the upper-left",
         2,
         false,
         0.25f,
         {0, 0.5f, 0.5f, 0.5f}},
        {"half from the bottom, clockwise: the left half", 0, true, 0.5f, {0, 0, 0.5f, 1}},
        {"three quarters from the right, anticlockwise", 1, false, 0.75f, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pieces = Image::fillPieces(FillMethod::Radial360, c.origin, c.amount, c.clockwise, 16);
        EXPECT_NEAR(coveredArea(pieces), c.amount, 1e-5) << "quarters are exact";
        // The box starts inside out so that the first piece sets all four sides. With no pieces it
        // would stay at width -1 and fail.
        float x0 = 1, y0 = 1, x1 = 0, y1 = 0;
        for (const Rect& p : pieces) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x + p.w);
            y1 = std::max(y1, p.y + p.h);
        }
        expectRect({x0, y0, x1 - x0, y1 - y0}, c.bounds, "bounds");
    }
    // A cut through a quarter: 0.375 from the top, clockwise, ends 45 degrees below the right
    // edge. The strips approach the cut as they get finer and never stray outside the sweep.
    for (int steps : {4, 16, 64}) {
        SCOPED_TRACE(steps);
        auto pieces = Image::fillPieces(FillMethod::Radial360, 2, 0.375f, true, steps);
        // 0.375 is a whole quarter, 0.25, and half of the next, 0.125. Only the cut quarter is
        // approximated, so the allowed error is 0.125 / steps: about 0.031 for 4 strips and 0.002
        // for 64.
        EXPECT_NEAR(coveredArea(pieces), 0.375f, 0.125f / static_cast<float>(steps) + 1e-5);
        for (const Rect& p : pieces) {
            Vec2 mid = p.center();
            float angle = std::atan2(mid.y - 0.5f, mid.x - 0.5f) * kRad2Deg;
            // The sweep starts at 90 degrees and turns clockwise by 0.375 * 360 = 135, ending at
            // -45. Half a degree is left for rounding at both ends.
            EXPECT_TRUE(angle >= -45.5f && angle <= 90.5f)
                << "piece centre at " << angle << " degrees";
        }
    }
    EXPECT_TRUE(Image::fillPieces(FillMethod::Radial360, 0, 0, true, 16).empty());
}

TEST_F(Draw, ARadialFillDrawsItsPiecesWithMatchingPictureParts) {
    auto* img = element("Run")->addComponent<Image>();
    img->sprite = picture;
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Radial360;
    img->fillOrigin = 2;
    img->fillAmount = 0.6f;
    const auto& cmds = draw();
    ASSERT_GE(cmds.size(), 3u);
    float area = 0;
    for (const DrawCommand& q : cmds) {
        // Each quad's corners are exactly its picture part placed on the 200 x 100 rectangle.
        EXPECT_NEAR(q.points[0].x, q.uv.x * 200, 1e-3);
        EXPECT_NEAR(q.points[0].y, 860 + q.uv.y * 100, 1e-3);
        EXPECT_NEAR(q.points[2].x, (q.uv.x + q.uv.w) * 200, 1e-3);
        EXPECT_NEAR(q.points[2].y, 860 + (q.uv.y + q.uv.h) * 100, 1e-3);
        area += q.uv.w * q.uv.h;
    }
    // The tolerance is wider than for whole quarters because strips only approximate the slanted
    // cut.
    EXPECT_NEAR(area, 0.6f, 0.01f);
}

TEST_F(Draw, PicturesTextsAndGroupsAddWhatTheyShow) {
    GameObject* panel = element("Panel");
    auto* group = panel->addComponent<CanvasGroup>();
    group->alpha = 0.5f;
    auto* img = panel->addComponent<Image>();
    img->sprite = picture;
    img->color = {1, 0, 0, 1};
    img->preserveAspect = true;  // 120 x 60 in 200 x 100: fits exactly the 2:1 picture
    GameObject* label = element("Label", &panel->transform);
    auto* rt = label->getComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    // Anchored to opposite corners, the label takes its parent's size plus sizeDelta, so zero
    // gives the panel's 200 x 100.
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    auto* text = label->addComponent<Text>();
    text->text = "1000";
    text->fontSize = 30;
    text->alignment = TextAlign::MiddleCenter;
    GameObject* raw = element("Raw");
    raw->getComponent<RectTransform>()->anchoredPosition = {300, 0};
    auto* ri = raw->addComponent<RawImage>();
    ri->uvRect = {0.25f, 0, 0.5f, 0.5f};

    const auto& cmds = draw();
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].sprite, picture.get());
    EXPECT_EQ(cmds[0].color, (Color{1, 0, 0, 0.5f})) << "the group's alpha multiplies";
    EXPECT_EQ(cmds[1].kind, DrawCommand::Kind::Text);
    EXPECT_EQ(cmds[1].text, "1000");
    EXPECT_EQ(cmds[1].font, "fonts/DejaVuSans-Bold.ttf");
    EXPECT_FLOAT_EQ(cmds[1].fontSize, 30);
    EXPECT_EQ(cmds[1].align, TextAlign::MiddleCenter);
    expectRect(cmds[1].box, {0, 860, 200, 100}, "text box");
    EXPECT_FLOAT_EQ(cmds[1].color.a, 0.5f);
    EXPECT_EQ(cmds[2].sprite, nullptr) << "no texture: a flat rectangle";
    // The uv is flipped: y 0 and height 0.5 from the bottom become 1 - 0 - 0.5 = 0.5 from the top.
    expectRect(cmds[2].uv, {0.25f, 0.5f, 0.5f, 0.5f}, "raw image uv counts from the bottom");

    // The picture keeps its shape in a wider rectangle, placed by the pivot (left here).
    panel->getComponent<RectTransform>()->sizeDelta = {300, 100};
    // The height limits the scale: min(300 / 120, 100 / 60) times 120 is 200, so the picture ends
    // 100 pixels short of the rectangle's right edge.
    EXPECT_EQ(draw()[0].points[2], (Vec2{200, 960}));
    // Hidden groups, disabled graphics and inactive objects draw nothing.
    group->alpha = 0;
    raw->setActive(false);
    EXPECT_TRUE(draw().empty());
}

TEST_F(Draw, AMaskClipsWhatIsBelowIt) {
    GameObject* window = element("Window");
    window->addComponent<Mask>()->showMaskGraphic = false;
    window->addComponent<Image>();
    GameObject* content = element("Content", &window->transform);
    content->getComponent<RectTransform>()->anchoredPosition = {150, 0};
    content->addComponent<Image>();
    const auto& cmds = draw();
    ASSERT_EQ(cmds.size(), 1u) << "the mask's own picture is hidden";
    EXPECT_TRUE(cmds[0].clipped);
    expectRect(cmds[0].clip, {0, 860, 200, 100}, "clip");
    // The pointer is clipped too: the part of the content outside the window takes nothing.
    float order;
    auto* img = content->getComponent<Image>();
    // The content spans x 150 to 350 and the window 0 to 200, so 180 lies in both and 300 in the
    // content alone. Pointer positions have y up, unlike the clip.
    EXPECT_TRUE(img->pointerHit({180, 50}, order));
    EXPECT_FALSE(img->pointerHit({300, 50}, order));
}

TEST_F(Draw, BestFitShrinksALongTextIntoItsBox) {
    GameObject* g = element("Message");
    auto* text = g->addComponent<Text>();
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 10;
    text->resizeTextMaxSize = 60;
    text->text = "OK";
    EXPECT_EQ(text->shownFontSize(), 60);
    text->text = "Do you want to buy the Gym for 1000 coins?";
    int fitted = text->shownFontSize();
    EXPECT_LT(fitted, 60);
    // Measures with wrapping at the box width of 200, then checks the box height of 100. If the
    // chosen size fits and the next one does not, the search stopped exactly at the edge.
    auto fits = [&](int size) {
        Vec2 need = Text::estimateSize(text->text, static_cast<float>(size), 200);
        return need.x <= 200 && need.y <= 100;
    };
    EXPECT_TRUE(fits(fitted));
    EXPECT_FALSE(fits(fitted + 1));
    // Without a width the estimate is for unwrapped text, so a greater height means more lines.
    EXPECT_GT(Text::estimateSize(text->text, static_cast<float>(fitted), 200).y,
              Text::estimateSize(text->text, static_cast<float>(fitted)).y)
        << "it wrapped";
    text->text = std::string(400, 'W');
    EXPECT_EQ(text->shownFontSize(), 10) << "never below the smallest size";
}

// Best fit halves its way to the size: even the widest range allowed in code costs a few tries.
TEST_F(Draw, BestFitOverTheWidestRangeFindsTheLargestSizeThatFits) {
    GameObject* g = element("Message");
    auto* text = g->addComponent<Text>();
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 1;
    // At this range the sum of both ends does not fit an int, as 1 plus the maximum already
    // overflows, so a midpoint may not be computed from that sum.
    text->resizeTextMaxSize = std::numeric_limits<int>::max();
    auto fits = [&](int size) {
        Vec2 need = Text::estimateSize(text->text, static_cast<float>(size), 200);
        return need.x <= 200 && need.y <= 100;
    };
    for (const char* words : {"OK", "Do you want to buy the Gym for 1000 coins?"}) {
        SCOPED_TRACE(words);
        text->text = words;
        int fitted = text->shownFontSize();
        EXPECT_TRUE(fits(fitted));
        EXPECT_FALSE(fits(fitted + 1));
        // Halving is valid only if fitting is monotonic: were a smaller size to fail, the search
        // could settle on the wrong side of it.
        for (int smaller = 1; smaller < fitted; ++smaller) ASSERT_TRUE(fits(smaller)) << smaller;
    }
}

TEST_F(Draw, CrossFadesFollowGameTimeOrRealTime) {
    auto* img = element("Splash")->addComponent<Image>();
    auto* overlay = element("Fade")->addComponent<Image>();
    img->color = {1, 1, 1, 0.8f};
    // The arguments are the target alpha, the seconds and whether to ignore the time scale, which
    // is the only difference between the two fades.
    img->CrossFadeAlpha(0, 1, false);
    overlay->CrossFadeAlpha(0, 1, true);
    Time::setTimeScale(0);
    // 30 frames are half a second here, half of the one-second fade.
    stepFrames(30);
    EXPECT_FLOAT_EQ(img->rendererColor().a, 1) << "game time stands still";
    EXPECT_NEAR(overlay->rendererColor().a, 0.5f, 1e-3) << "real time goes on";
    Time::setTimeScale(1);
    stepFrames(30);
    EXPECT_NEAR(img->rendererColor().a, 0.5f, 1e-3);
    // 0.8 * 0.5 = 0.4. Splash is created first, so it is command 0.
    EXPECT_NEAR(draw()[0].color.a, 0.4f, 1e-3) << "the fade multiplies the colour's own alpha";
    EXPECT_FLOAT_EQ(img->color.a, 0.8f) << "the colour itself is kept";
    // With these it is 70 scaled frames in all, past the 60 the fade needs: it must stop at 0 and
    // not go below.
    stepFrames(40);
    EXPECT_FLOAT_EQ(img->rendererColor().a, 0);
    EXPECT_FALSE(img->isFading());
    // Duration 0 takes effect without a frame being stepped. The last argument leaves alpha out,
    // so it stays at the 0 of the finished fade although the target says 1.
    img->CrossFadeColor({0.5f, 0.5f, 0.5f, 1}, 0, true, false);
    EXPECT_EQ(img->rendererColor(), (Color{0.5f, 0.5f, 0.5f, 0})) << "at once, alpha kept";
}

}  // namespace
}  // namespace cubby::test
