// What a frame would draw, read from the render module's last draw list: where sprites land and
// how big, flips and turns, the drawing order, culling, lights, 3D text, placeholders and the
// full-screen overlay.
#include <gtest/gtest.h>

#include <algorithm>

#include "RenderKit.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"

namespace cubby::test {
namespace {

template <class T>
T* comp(const std::string& path) {
    GameObject* g = object(path);
    return g ? g->getComponent<T>() : nullptr;
}

// Throws where a test would ASSERT, because ASSERT needs a function returning void and this one
// returns a reference. The test framework reports the exception as a failure. The reference points
// into the current list, so it is taken again after another frame.
const DrawCommand& only(const Drawable* d) {
    auto cs = commandsOf(d);
    if (cs.size() != 1)
        throw std::runtime_error("expected one command, got " + std::to_string(cs.size()));
    return *cs[0];
}

void expectPoint(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
}

class FixtureScene : public ::testing::Test {
  protected:
    // Each test begins with one frame already drawn; time-based tests have to count it.
    void SetUp() override {
        resetRender();
        ASSERT_TRUE(loadFixture("RenderFixture"));
        list = &frames(1);
    }
    const DrawList* list = nullptr;
};

TEST_F(FixtureScene, SpriteSizeAndPlaceComeFromThePictureAndTheCamera) {
    // Camera size 5 on 960 logical pixels: 96 pixels a unit; the 200 x 100 picture is 2 x 1
    // units, centred on (1, 2) -> screen (366, 288) with y down.
    const DrawCommand& c = only(comp<SpriteRenderer>("Sprite"));
    ASSERT_EQ(c.kind, DrawCommand::Kind::Quad);
    ASSERT_EQ(c.points.size(), 4u);
    // The middle of the 540 x 960 screen is (270, 480). One unit right and two up gives (366,
    // 288), and half the picture, 96 by 48 pixels, to each side gives 270 to 462 across and 240 to
    // 336 down. Points run clockwise from the top-left.
    expectPoint(c.points[0], {270, 240}, "top-left");
    expectPoint(c.points[1], {462, 240}, "top-right");
    expectPoint(c.points[2], {462, 336}, "bottom-right");
    expectPoint(c.points[3], {270, 336}, "bottom-left");
    EXPECT_NEAR(c.rasterSize.x, 192, 0.01f);
    EXPECT_NEAR(c.rasterSize.y, 96, 0.01f);
    ASSERT_TRUE(c.sprite);
    EXPECT_EQ(c.sprite->path, "art/render/wide.svg");
    EXPECT_EQ(list->background, (Color{0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1}));
}

// The points name corners of the picture, not of the screen. A flip therefore swaps their x
// values, 270 and 78, and leaves the rectangle where it was.
TEST_F(FixtureScene, FlipXMirrorsThePictureInPlace) {
    const DrawCommand& c = only(comp<SpriteRenderer>("Flipped"));
    // Centred on (-1, -2) -> (174, 672): the picture's left edge now lies on the right.
    expectPoint(c.points[0], {270, 624}, "picture top-left");
    expectPoint(c.points[1], {78, 624}, "picture top-right");
    expectPoint(c.points[2], {78, 720}, "picture bottom-right");
    expectPoint(c.points[3], {270, 720}, "picture bottom-left");
}

// Half the width is 96 pixels. The cosine of 60 degrees is 0.5 and leaves 48 to each side; that of
// 120 degrees is -0.5, the same width with left and right exchanged. Height is untouched: 480 - 48
// = 432.
TEST_F(FixtureScene, ATurnAboutYSqueezesByItsCosineAndMirrorsPast90Degrees) {
    const DrawCommand& t60 = only(comp<SpriteRenderer>("Turned60"));
    EXPECT_NEAR(t60.points[0].x, 270 - 48, 0.05f);
    EXPECT_NEAR(t60.points[1].x, 270 + 48, 0.05f);
    EXPECT_NEAR(t60.points[0].y, 432, 0.05f);
    const DrawCommand& t120 = only(comp<SpriteRenderer>("Turned120"));
    EXPECT_NEAR(t120.points[0].x, 270 + 48, 0.05f);
    EXPECT_NEAR(t120.points[1].x, 270 - 48, 0.05f);
    // The picture is rasterised at its own size, whatever the turn.
    EXPECT_NEAR(t60.rasterSize.x, 192, 0.05f);
    EXPECT_NEAR(t120.rasterSize.x, 192, 0.05f);
}

TEST_F(FixtureScene, DrawsBySortingOrderThenFarthestFirstThenFileOrder) {
    std::vector<std::string> order;
    for (const DrawCommand& c : list->commands()) {
        // A command knows its drawable but not the object's name, so each one is traced back
        // through the components of all objects.
        for (auto& o : World::get().objects())
            for (auto& comp : o->components())
                if (auto* d = dynamic_cast<Drawable*>(comp.get()); d && d == c.source) {
                    // Neighbouring commands of one object count once, such as the five particles
                    // of "Sparks". An object drawn in two separate places would still appear twice
                    // and fail the comparison.
                    if (order.empty() || order.back() != o->name) order.push_back(o->name);
                }
    }
    const std::vector<std::string> want = {"Back", "Sprite", "Flipped", "Turned60", "Turned120",
                                           "Dim",  "Sign",   "Missing", "Sparks",   "Far",
                                           "Near", "Front",  "Fader"};
    EXPECT_EQ(order, want);
}

TEST_F(FixtureScene, LayersTheCameraDoesNotShowAreNotDrawn) {
    EXPECT_TRUE(commandsOf(comp<ShapeRenderer>("Hidden")).empty());
    // A mask of -1 has all bits set, so no layer is left out and the same object, otherwise
    // unchanged, now draws.
    Camera::main()->cullingMask = -1;
    frames(1);
    EXPECT_EQ(commandsOf(comp<ShapeRenderer>("Hidden")).size(), 1u);
}

TEST_F(FixtureScene, ALightDimsOnlyTheLayersItCovers) {
    // Intensity 0.1: 0.15 ambient + 0.85 * 0.2 = 0.32 of the colour; alpha stays.
    const DrawCommand& dim = only(comp<ShapeRenderer>("Dim"));
    EXPECT_NEAR(dim.color.r, 0.32f, 1e-4f);
    EXPECT_NEAR(dim.color.g, 0.32f, 1e-4f);
    EXPECT_NEAR(dim.color.a, 1, 1e-6f);
    // "Far" stays exactly white under the same weak light, which shows that dimming goes by layer
    // and not by scene.
    EXPECT_EQ(only(comp<ShapeRenderer>("Far")).color, Color::white());
    // Switching the light up to 0.5 is full daylight; a light switched off leaves it lit too.
    comp<Light>("Room Light")->intensity = 0.5f;
    frames(1);
    EXPECT_EQ(only(comp<ShapeRenderer>("Dim")).color, Color::white());
    // Intensity 0 leaves just the ambient share, 0.15. That differs from a disabled light below,
    // which dims nothing at all.
    comp<Light>("Room Light")->intensity = 0;
    frames(1);
    EXPECT_NEAR(only(comp<ShapeRenderer>("Dim")).color.r, 0.15f, 1e-4f);
    comp<Light>("Room Light")->setEnabled(false);
    frames(1);
    EXPECT_EQ(only(comp<ShapeRenderer>("Dim")).color, Color::white());
}

TEST_F(FixtureScene, TextMeshDrawsItsTextAroundItsAnchor) {
    TextMesh* t = comp<TextMesh>("Sign");
    const DrawCommand& c = only(t);
    ASSERT_EQ(c.kind, DrawCommand::Kind::Text);
    EXPECT_EQ(c.text, "Hello");
    EXPECT_EQ(t->displayedText(), "Hello");
    // fontSize 10 at characterSize 1 is one world unit: 96 pixels.
    EXPECT_NEAR(c.fontSize, 96, 0.01f);
    EXPECT_EQ(c.align, TextAlign::MiddleCenter);
    Vec2 centre = c.box.center();
    // World (0, -3): three units of 96 pixels below the middle, 480 + 288 = 768. With
    // middle-centre alignment the centre of the box is the anchor itself.
    expectPoint(centre, {270, 768}, "anchor point");
    t->text = "";
    frames(1);
    // An empty text yields no command, not a command with nothing in it.
    EXPECT_TRUE(commandsOf(t).empty());
}

TEST_F(FixtureScene, AMissingPictureDrawsAsAPlaceholderAndSaysSo) {
    const DrawCommand& c = only(comp<SpriteRenderer>("Missing"));
    ASSERT_TRUE(c.sprite);
    EXPECT_TRUE(c.sprite->placeholder);
    EXPECT_NEAR(c.points[1].x - c.points[0].x, 96, 0.01f);  // one unit square
    bool logged = false;
    // Looks through the last 50 log lines for the path, so the message has to name the file that
    // could not be found.
    for (auto& l : Log::recent(50))
        logged = logged || l.find("art/render/nothere.svg") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(FixtureScene, TheScreenOverlayCoversTheWholeScreenLast) {
    const DrawCommand& c = only(comp<ScreenOverlay>("Fader"));
    // Compares addresses, which works because only() hands back the command inside the list and
    // not a copy.
    EXPECT_EQ(&c, &list->commands().back());
    expectPoint(c.points[0], {0, 0}, "top-left");
    expectPoint(c.points[2], {540, 960}, "bottom-right");
    EXPECT_FLOAT_EQ(c.color.a, 0.5f);
    comp<ScreenOverlay>("Fader")->setEnabled(false);
    frames(1);
    EXPECT_TRUE(commandsOf(comp<ScreenOverlay>("Fader")).empty());
}

TEST_F(FixtureScene, HiddenObjectsAndDisabledRenderersDrawNothingUntilShownAgain) {
    auto* s = comp<SpriteRenderer>("Sprite");
    s->setEnabled(false);
    frames(1);
    EXPECT_TRUE(commandsOf(s).empty());
    s->setEnabled(true);
    // Two separate switches, the renderer's and the object's. The renderer is on again before the
    // object is hidden, so each is shown to be enough alone.
    object("Sprite")->setActive(false);
    frames(1);
    EXPECT_TRUE(commandsOf(s).empty());
    object("Sprite")->setActive(true);
    frames(1);
    EXPECT_EQ(commandsOf(s).size(), 1u);
}

TEST_F(FixtureScene, ParticlesFromABurstDrawUntilTheyDie) {
    auto* p = comp<ParticleSystem>("Sparks");
    EXPECT_EQ(commandsOf(p).size(), 5u);
    // With the frame from SetUp this is frame 51, or 0.85 s. Twelve more make 63 frames, 1.05 s,
    // just past the lifetime.
    frames(50);  // 0.85 s: still alive
    EXPECT_EQ(commandsOf(p).size(), 5u);
    EXPECT_TRUE(p->isPlaying());
    frames(12);  // past the 1 s lifetime
    EXPECT_TRUE(commandsOf(p).empty());
    EXPECT_FALSE(p->isPlaying());
}

// A drawable that is not a component, like an interface canvas: its layer puts it over the
// world whatever its order.
struct Canvasish : Drawable {
    int layer = DrawLayer::Canvas;
    float order = -100;
    bool removeOther = false;
    Drawable* other = nullptr;
    int drawn = 0;
    int drawLayer() const override { return layer; }
    float drawOrder() const override { return order; }
    void draw(DrawList& list, const Camera&) override {
        ++drawn;
        if (removeOther) RenderModule::removeDrawable(other);
        DrawCommand c;
        c.points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        list.add(c);
    }
};

TEST_F(FixtureScene, ACanvasLayerDrawsOverTheWorldAndUnderTheOverlay) {
    Canvasish canvas;
    RenderModule::addDrawable(&canvas);
    RenderModule::addDrawable(&canvas);  // twice is once
    frames(1);
    int at = indexOf(&canvas);
    EXPECT_EQ(canvas.drawn, 1);
    EXPECT_GT(at, indexOf(comp<ShapeRenderer>("Front")));
    EXPECT_LT(at, indexOf(comp<ScreenOverlay>("Fader")));
    // The render module holds a plain pointer to this local object, so it must be taken out before
    // the test returns. One removal has to undo both registrations above.
    RenderModule::removeDrawable(&canvas);
    frames(1);
    EXPECT_EQ(indexOf(&canvas), -1);
}

TEST(RenderModule, ADrawableRemovedWhileTheFrameDrawsIsSkipped) {
    resetRender();
    Canvasish first, second;
    // Both share a layer, so the higher order makes the second draw later, after the first has
    // removed it. With the order reversed, it would already have been drawn.
    second.order = 1;
    first.removeOther = true;
    first.other = &second;
    RenderModule::addDrawable(&first);
    RenderModule::addDrawable(&second);
    frames(1);
    EXPECT_EQ(first.drawn, 1);
    EXPECT_EQ(second.drawn, 0);
    // Just the first is left to take out; its own draw has removed the second.
    RenderModule::removeDrawable(&first);
}

TEST(RenderModule, WithoutACameraOverlaysStillDrawOnBlack) {
    resetRender();
    Canvasish canvas;
    RenderModule::addDrawable(&canvas);
    // No scene is loaded after the reset, so there is no camera to give a background colour. The
    // canvas must still be drawn, as the first command in the list.
    const DrawList& l = frames(1);
    EXPECT_EQ(l.background, Color::black());
    EXPECT_EQ(indexOf(&canvas), 0);
    RenderModule::removeDrawable(&canvas);
}

}  // namespace
}  // namespace cubby::test
