// Anchors, pivots, sizes and the canvas scaler place elements where the content means them, in
// portrait and in landscape.
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace cubby::test {
namespace {

// The tests build on an empty canvas of their own. The portrait screen is 540 by 960, the size the
// canvas is laid out for, so one canvas unit is one pixel until a test changes the orientation or
// the scaling.
class Layout : public ::testing::Test {
  protected:
    void SetUp() override {
        loadUiPanel();
        canvasObject = GameObject::create("Layout");
        canvas = canvasObject->addComponent<Canvas>();
    }
    // The orientation is a static setting, so it is put back for the tests that follow.
    void TearDown() override { Screen::setOrientation(ScreenOrientation::Portrait); }

    // Parents without keeping the world position, so only the values given here place the element.
    // No frame is stepped afterwards: corners are worked out when asked for.
    GameObject* element(Transform* parent, Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 pos, Vec2 size) {
        GameObject* g = GameObject::create("E");
        g->transform.setParent(parent, false);
        auto* rt = g->addComponent<RectTransform>();
        rt->anchorMin = aMin;
        rt->anchorMax = aMax;
        rt->pivot = pivot;
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return g;
    }
    // Corner 0 is the lower left and corner 2 the upper right. Two opposite corners are enough
    // only while the element is not turned.
    static void expectCorners(const GameObject* g, Vec2 lowerLeft, Vec2 upperRight) {
        auto q = RectTransform::screenCornersOf(g);
        EXPECT_NEAR(q[0].x, lowerLeft.x, 1e-3);
        EXPECT_NEAR(q[0].y, lowerLeft.y, 1e-3);
        EXPECT_NEAR(q[2].x, upperRight.x, 1e-3);
        EXPECT_NEAR(q[2].y, upperRight.y, 1e-3);
    }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

// The input is in canvas units and the two expected corners are in screen pixels.
struct Case {
    const char* what;
    Vec2 aMin, aMax, pivot, pos, size;
    float scale;
    Vec2 lowerLeft, upperRight;
};

TEST_F(Layout, AnchorsPivotsAndSizesPlaceElementsOnThePortraitScreen) {
    // In the first case the anchor is the screen centre (270, 480), and half of 100 by 50 on each
    // side gives 220..320 and 455..505. With stretched anchors the size is added to the parent's:
    // 540 - 40 leaves 500, a margin of 20 on each side.
    const Case cases[] = {
        {"centred point anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         1,
         {220, 455},
         {320, 505}},
        {"lower-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {20, 20},
         {100, 100},
         1,
         {20, 20},
         {120, 120}},
        {"upper-right corner, pivot there",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {200, 60},
         1,
         {330, 890},
         {530, 950}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -40},
         1,
         {20, 20},
         {520, 940}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 140}, 1, {0, 0}, {540, 140}},
        {"off-centre pivot moves the rectangle",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {0, 0},
         {100, 50},
         1,
         {270, 430},
         {370, 480}},
        {"scaled about its pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         2,
         {170, 380},
         {370, 580}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* g = element(&canvasObject->transform, c.aMin, c.aMax, c.pivot, c.pos, c.size);
        // Scaling keeps the pivot in place: 100 units at scale 2 become 200 pixels around x = 270,
        // so 170..370.
        g->transform.localScale = {c.scale, c.scale, 1};
        expectCorners(g, c.lowerLeft, c.upperRight);
        auto* rt = g->getComponent<RectTransform>();
        // The rectangle is in local units, before scaling. In the scaled case (170 - 370) / -2
        // gives 100, not 200.
        EXPECT_NEAR(rt->rect().w, (c.lowerLeft.x - c.upperRight.x) / -c.scale, 1e-3);
        EXPECT_NEAR(rt->rect().x, -c.pivot.x * rt->rect().w, 1e-3) << "rect is pivot-relative";
    }
}

TEST_F(Layout, ChildrenArePlacedInsideTheirParentsRectangle) {
    // The strip is as wide as the canvas and spans y 30..170, so its right-middle anchor is at
    // (540, 100). The button's pivot sits 20 left of that, at (520, 100).
    GameObject* strip =
        element(&canvasObject->transform, {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 140});
    GameObject* button =
        element(&strip->transform, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {100, 100});
    // Anchored to the button's lower-right corner (520, 50) and centred on it, so half of the
    // badge hangs outside the button.
    GameObject* badge = element(&button->transform, {1, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {40, 40});
    expectCorners(button, {420, 50}, {520, 150});
    expectCorners(badge, {500, 30}, {540, 70});
    // A child without a RectTransform fills its parent; turning the parent turns the child.
    GameObject* filler = GameObject::create("Filler");
    filler->transform.setParent(&button->transform, false);
    expectCorners(filler, {420, 50}, {520, 150});
    button->transform.localEulerAngles = {0, 0, 90};
    auto q = RectTransform::screenCornersOf(filler);
    // A quarter turn counter-clockwise about the pivot (520, 100): the lower-left corner,
    // 100 left of and 50 below the pivot, ends 50 right of and 100 below it.
    EXPECT_NEAR(q[0].x, 570, 1e-3);
    EXPECT_NEAR(q[0].y, 0, 1e-3);
    // The turned button covers x 470..570 and y 0..100. The first point was outside it before the
    // turn and the second was inside, so a hit test that ignored the rotation would fail both
    // checks.
    EXPECT_TRUE(button->getComponent<RectTransform>()->containsScreenPoint({560, 50}));
    EXPECT_FALSE(button->getComponent<RectTransform>()->containsScreenPoint({430, 120}));
}

TEST_F(Layout, TheScalerFitsTheReferenceResolutionToALandscapeScreen) {
    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    ASSERT_EQ(Screen::width(), 960);
    GameObject* stretched =
        element(&canvasObject->transform, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40});
    GameObject* corner =
        element(&canvasObject->transform, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 60});

    // Matching the width: 540 units across 960 pixels.
    const float wide = 960.0f / 540.0f;
    EXPECT_NEAR(canvas->effectiveScaleFactor(), wide, 1e-4);
    // The height in canvas units is what remains after scaling: 540 / 1.778 is about 303.75.
    EXPECT_NEAR(canvas->size().y, 540 / wide, 1e-2);
    expectCorners(stretched, {20 * wide, 20 * wide}, {960 - 20 * wide, 540 - 20 * wide});

    // Matching the height: 960 units down 540 pixels.
    canvas->matchWidthOrHeight = 1;
    const float tall = 540.0f / 960.0f;
    // The far edges lie 10 + 200 = 210 and 10 + 60 = 70 units from the upper-right corner. At
    // 0.5625 pixels per unit, 210 units are about 118 pixels.
    expectCorners(corner, {960 - 210 * tall, 540 - 70 * tall}, {960 - 10 * tall, 540 - 10 * tall});

    // Half way on the log scale: the geometric mean of the two.
    canvas->matchWidthOrHeight = 0.5f;
    // The two factors are reciprocal here, so their geometric mean is exactly 1.
    EXPECT_NEAR(canvas->effectiveScaleFactor(), std::sqrt(wide * tall), 1e-4);

    canvas->uiScaleMode = ScaleMode::ConstantPixelSize;
    // The reference resolution no longer counts: 210 and 70 units become 420 and 140 pixels.
    canvas->scaleFactor = 2;
    expectCorners(corner, {960 - 420, 540 - 140}, {960 - 20, 540 - 20});
}

TEST_F(Layout, AWorldCanvasStandsWhereItsTransformPutsIt) {
    canvas->renderMode = RenderMode::WorldSpace;
    auto* rt = canvasObject->addComponent<RectTransform>();
    // In world space the canvas takes its size from its own rectangle. 200 by 100 units at scale
    // 0.01 make 2 by 1 world units, centred on (1, 2).
    rt->sizeDelta = {200, 100};
    canvasObject->transform.localPosition = {1, 2, 0};
    canvasObject->transform.localScale = {0.01f, 0.01f, 1};
    auto w = rt->worldCorners();
    EXPECT_NEAR(w[0].x, 0, 1e-4);
    EXPECT_NEAR(w[0].y, 1.5f, 1e-4);
    EXPECT_NEAR(w[2].x, 2, 1e-4);
    EXPECT_NEAR(w[2].y, 2.5f, 1e-4);
    // The camera (size 8 at the origin) shows 60 pixels per unit around the screen's centre.
    auto s = rt->screenCorners();
    EXPECT_NEAR(s[0].x, 270, 1e-2);
    // The lower-left corner is 1.5 world units above the centre: 1.5 * 60 = 90 pixels over the
    // middle line at 480.
    EXPECT_NEAR(s[0].y, 480 + 90, 1e-2);
}

}  // namespace
}  // namespace cubby::test
