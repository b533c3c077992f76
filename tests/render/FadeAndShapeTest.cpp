// Alpha cross-fades on game or real time, the light rule, and the flat shapes' outlines.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderKit.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace cubby::test {
namespace {

// The third argument picks the clock: false follows the time scale, true ignores it. Both fades go
// from 1 to 0 over one second, so after 30 frames of 1/60 s each alpha is 0.5.
TEST(CrossFade, ScaledFadesStopWithTheGameRealTimeFadesGoOn) {
    resetRender();
    auto* sprite = GameObject::create("Sprite")->addComponent<SpriteRenderer>();
    auto* overlay = GameObject::create("Fader")->addComponent<ScreenOverlay>();
    sprite->crossFadeAlpha(0, 1, false);
    overlay->crossFadeAlpha(0, 1, true);
    frames(30);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.02f);
    EXPECT_NEAR(overlay->color.a, 0.5f, 0.02f);
    // Only game time stops here. The overlay reaches 0.75 s, leaving alpha 0.25, while the sprite
    // holds at 0.5.
    Time::setTimeScale(0);
    frames(15);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.02f);
    EXPECT_NEAR(overlay->color.a, 0.25f, 0.02f);
    // The overlay has now had 65 frames, past its 60, so it must land exactly on 0 and report
    // itself finished. The frozen sprite still counts as fading.
    frames(20);
    EXPECT_FLOAT_EQ(overlay->color.a, 0);
    EXPECT_FALSE(overlay->isCrossFading());
    EXPECT_TRUE(sprite->isCrossFading());
    Time::setTimeScale(1);
    frames(40);
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
}

TEST(CrossFade, ZeroDurationSetsAlphaAtOnceAndANewFadeReplacesTheOld) {
    resetRender();
    auto* sprite = GameObject::create("Sprite")->addComponent<SpriteRenderer>();
    sprite->crossFadeAlpha(0, 1, false);
    frames(30);
    // A zero duration takes effect inside the call, with no frame needed. Were the old fade still
    // alive, the ten frames below would pull alpha under 0.8.
    sprite->crossFadeAlpha(0.8f, 0, true);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.8f);
    EXPECT_FALSE(sprite->isCrossFading());
    frames(10);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.8f);
    // Halfway through 0.5 s, the way from 0.8 to 0.2 gives 0.5.
    sprite->crossFadeAlpha(0.2f, 0.5f, false);  // from where it is now
    frames(15);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.02f);
}

// Brightness climbs in a straight line from the ambient glow at intensity 0 to the full light
// colour at 0.5, and is clamped outside that range. Intensity 0.1 over ambient 0.15 gives 0.15 +
// 0.85 * 0.2 = 0.32.
TEST(LightRule, BrightnessFollowsIntensityAboveTheAmbientGlow) {
    struct Case {
        float intensity, ambient;
        Color color;
        Color want;
        Color ambientColor = Color::white();
    } cases[] = {
        {0, 0.15f, Color::white(), {0.15f, 0.15f, 0.15f, 1}},
        {0.1f, 0.15f, Color::white(), {0.32f, 0.32f, 0.32f, 1}},
        {0.5f, 0.15f, Color::white(), Color::white()},
        {3, 0.15f, Color::white(), Color::white()},
        {0, 0, Color::white(), Color::black()},
        {-1, 0.2f, Color::white(), {0.2f, 0.2f, 0.2f, 1}},
        {1, 0, {1, 0.5f, 0, 1}, {1, 0.5f, 0, 1}},
        // A coloured glow tints only the dark: night blue at 0, daylight untouched at 0.5.
        {0, 0.8f, Color::white(), {0.4f, 0.56f, 0.8f, 1}, {0.5f, 0.7f, 1, 1}},
        {0.25f, 0.8f, Color::white(), {0.7f, 0.78f, 0.9f, 1}, {0.5f, 0.7f, 1, 1}},
        {0.5f, 0.8f, Color::white(), Color::white(), {0.5f, 0.7f, 1, 1}},
    };
    for (const Case& c : cases) {
        Light l;
        l.intensity = c.intensity;
        l.ambient = c.ambient;
        l.color = c.color;
        l.ambientColor = c.ambientColor;
        Color b = l.brightness();
        EXPECT_NEAR(b.r, c.want.r, 1e-5f) << c.intensity;
        EXPECT_NEAR(b.g, c.want.g, 1e-5f) << c.intensity;
        EXPECT_NEAR(b.b, c.want.b, 1e-5f) << c.intensity;
    }
}

TEST(LightRule, TheBrightestOfSeveralLightsWinsAndUncoveredLayersAreLit) {
    resetRender();
    EXPECT_EQ(Light::tintFor(0), Color::white());
    auto* dark = GameObject::create("Dark")->addComponent<Light>();
    // With its default ambient this light still gives a grey of 0.15, which is where the green
    // expected below comes from.
    dark->intensity = 0;
    dark->cullingMask = 1 << 3;
    auto* red = GameObject::create("Red")->addComponent<Light>();
    red->intensity = 1;
    red->ambient = 0;
    red->color = {1, 0, 0, 1};
    red->cullingMask = 1 << 3;
    // The brightest is taken per channel: red 1 comes from one light and green 0.15 from the
    // other. Picking a single winning light would give green 0.
    Color t = Light::tintFor(3);
    EXPECT_NEAR(t.r, 1, 1e-5f);
    EXPECT_NEAR(t.g, 0.15f, 1e-5f);
    // Neither mask has bit 4, so this layer stays white even though lights exist.
    EXPECT_EQ(Light::tintFor(4), Color::white());
}

TEST(Shapes, CirclesAndOutlinesAreDrawnAsPolygonsOutlineFirst) {
    resetRender();
    GameObject* g = GameObject::create("Ball");
    g->transform.localPosition = {1, 0, 0};
    auto* s = g->addComponent<ShapeRenderer>();
    s->shape = ShapeType::Circle;
    s->size = {2, 3};  // a circle uses the smaller side
    s->color = {0, 0, 1, 1};
    s->outlineWidth = 0.25f;
    s->outlineColor = {0.2f, 0.1f, 0, 1};
    // Commands exist only once a frame has been drawn.
    frames(1);
    auto cs = commandsOf(s);
    ASSERT_EQ(cs.size(), 2u);
    // Commands are painted in list order, so the fill covers the middle of the larger outline
    // shape and leaves a rim 0.25 wide.
    EXPECT_EQ(cs[0]->color, s->outlineColor);
    EXPECT_EQ(cs[1]->color, s->color);
    // Default camera (size 5): 96 px a unit, centre (366, 480).
    for (auto [c, r] : {std::pair{cs[0], 1.25f * 96}, std::pair{cs[1], 1.0f * 96}}) {
        ASSERT_GE(c->points.size(), 16u);
        for (Vec2 p : c->points) EXPECT_NEAR((p - Vec2{366, 480}).length(), r, 0.05f);
    }
}

TEST(Shapes, RectanglesRoundedRectanglesAndPolygonsKeepTheirSize) {
    // No object or frame is needed: outline() is called directly and its points are in local units
    // around the origin.
    ShapeRenderer s;
    s.size = {2, 1};
    auto bounds = [](const std::vector<Vec2>& pts) {
        // The limits start inside out so that the first point replaces all four.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (Vec2 p : pts) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y),
            y1 = std::max(y1, p.y);
        }
        return Rect{x0, y0, x1 - x0, y1 - y0};
    };
    s.shape = ShapeType::Rectangle;
    EXPECT_EQ(bounds(s.outline(0, 32)), (Rect{-1, -0.5f, 2, 1}));
    s.shape = ShapeType::RoundedRectangle;
    s.cornerRadius = 0.3f;
    // The first argument grows the shape on every side, so 2 x 1 becomes 2.2 x 1.2.
    Rect r = bounds(s.outline(0.1f, 32));
    EXPECT_NEAR(r.w, 2.2f, 1e-4f);
    EXPECT_NEAR(r.h, 1.2f, 1e-4f);
    s.shape = ShapeType::Polygon;
    // Polygon points are fractions of the size: x = -0.5 becomes -1, and growing by 0.1 moves it
    // to -1.1.
    s.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    r = bounds(s.outline(0.1f, 32));  // the mitre keeps square corners square
    EXPECT_NEAR(r.x, -1.1f, 1e-4f);
    EXPECT_NEAR(r.w, 2.2f, 1e-4f);
    EXPECT_NEAR(r.h, 1.2f, 1e-4f);
}

}  // namespace
}  // namespace cubby::test
