// Frame after frame the render module keeps its drawing order and the draw list keeps its
// commands' storage. The order must follow every change of a sorting key at once (ties keep the
// order the renderers came in), and a command made from an old one's storage starts fresh.
#include <gtest/gtest.h>

#include "RenderKit.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace cubby::test {
namespace {

TEST(DrawOrder, FollowsEveryChangeOfOrderDepthAndMembershipBetweenFrames) {
    resetRender();
    std::vector<ShapeRenderer*> shapes;
    for (const char* name : {"A", "B", "C", "D"}) {
        auto* s = GameObject::create(name)->addComponent<ShapeRenderer>();
        s->shape = ShapeType::Rectangle;
        shapes.push_back(s);
    }
    auto* a = shapes[0];
    auto* b = shapes[1];
    auto* c = shapes[2];
    auto* d = shapes[3];
    auto order = [&] {
        std::string out;
        for (const DrawCommand& cmd : RenderModule::get().lastDrawList().commands())
            for (ShapeRenderer* s : shapes)
                if (cmd.source == static_cast<const Drawable*>(s)) out += s->gameObject()->name;
        return out;
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* expected;
    };
    const Step steps[] = {
        {"ties keep the order they came in", [] {}, "ABCD"},
        {"a higher sorting order goes on top", [&] { a->sortingOrder = 2; }, "BCDA"},
        {"nothing changed, nothing moves", [] {}, "BCDA"},
        {"the farther is drawn first", [&] { c->transform().localPosition.z = 5; }, "CBDA"},
        {"an order back to a tie returns to the coming order", [&] { a->sortingOrder = 0; },
         "CABD"},
        {"a renderer switched off leaves", [&] { b->setEnabled(false); }, "CAD"},
        {"and comes back in its place among ties", [&] { b->setEnabled(true); }, "CADB"},
        {"a lower order goes first", [&] { d->sortingOrder = -1; }, "DCAB"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        frames(1);
        EXPECT_EQ(order(), s.expected);
        frames(1);
        EXPECT_EQ(order(), s.expected) << "and the next frame agrees";
    }
}

TEST(DrawListStorage, ACommandMadeFromAnOldOneStartsFresh) {
    DrawList list;
    Sprite sprite;
    DrawCommand& first = list.emplace();
    first.kind = DrawCommand::Kind::Text;
    first.points = {{1, 2}, {3, 4}, {5, 6}};
    first.text = "a text long enough to live outside the string itself";
    first.font = "fonts/Other.ttf";
    first.sprite = &sprite;
    first.clipped = true;
    first.clip = {1, 2, 3, 4};
    first.color = {1, 0, 0, 0.5f};
    first.source = &list;
    list.emplace().text = "second";
    list.clear();
    EXPECT_EQ(list.size(), 0u);

    const DrawCommand fresh;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const DrawCommand& c = list.emplace();
        EXPECT_EQ(c.kind, fresh.kind);
        EXPECT_TRUE(c.points.empty());
        EXPECT_TRUE(c.text.empty());
        EXPECT_TRUE(c.font.empty());
        EXPECT_EQ(c.sprite, nullptr);
        EXPECT_FALSE(c.clipped);
        EXPECT_EQ(c.color, fresh.color);
        EXPECT_EQ(c.source, nullptr);
        EXPECT_EQ(c.fontSize, fresh.fontSize);
        EXPECT_EQ(c.align, fresh.align);
    }
    EXPECT_EQ(list.size(), 3u);
    // The first command of a frame gets the first command's storage back: no new buffer.
    list.clear();
    DrawCommand& again = list.emplace();
    EXPECT_GE(again.text.capacity(), std::string("a text long enough to live outside").size());
    EXPECT_GE(again.points.capacity(), 3u);
}

}  // namespace
}  // namespace cubby::test
