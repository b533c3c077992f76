// Physics costs: one 50 Hz step of the jumper's load (100 dynamic bodies among the tiles, solid
// or as triggers), a camera ray cast against 50 room colliders (the pet's touch test), and the
// pointer's hit test over 50 colliders (every press).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace cubby {
namespace {

GameObject* object(const std::string& name, Vec3 at) {
    GameObject* g = GameObject::create(name);
    g->transform.localPosition = at;
    return g;
}

Camera* camera() {
    GameObject* g = object("Main Camera", {0, 0, -10});
    g->tag = "MainCamera";
    auto* cam = g->addComponent<Camera>();
    cam->orthographicSize = 5;
    return cam;
}

// Forty tiles in a staggered column, the way the jumper places them, and 100 bodies above.
void buildJumper(bool triggerTiles) {
    // The benchmarks share one world, so what an earlier one left must go first.
    World::get().clear();
    for (int i = 0; i < 40; ++i) {
        GameObject* tile =
            object("Tile" + std::to_string(i), {std::sin(i * 1.7f) * 2.5f, i * 1.2f, 0});
        auto* rb = tile->addComponent<Rigidbody2D>();
        // Trigger tiles are dynamic bodies: with gravity they would fall out of their column.
        rb->gravityScale = 0;
        rb->bodyType = triggerTiles ? RigidbodyType2D::Dynamic : RigidbodyType2D::Static;
        auto* box = tile->addComponent<BoxCollider2D>();
        box->size = {1.4f, 0.3f};
        box->isTrigger = triggerTiles;
    }
    GameObject* floor = object("Floor", {0, -2, 0});
    floor->addComponent<BoxCollider2D>()->size = {12, 1};
    for (int i = 0; i < 100; ++i) {
        // Ten columns 0.6 apart and ten rows 3 apart, i / 10 being a whole-number division. Body
        // 57 is in column 7, row 5: x = -3 + 7 * 0.6 = 1.2, y = 2 + 5 * 3 = 17.
        GameObject* b =
            object("Player" + std::to_string(i), {-3 + (i % 10) * 0.6f, 2 + (i / 10) * 3.0f, 0});
        b->addComponent<Rigidbody2D>();
        // With ten bodies to a row, i and its column are odd or even together, so each column
        // holds a single shape.
        if (i % 2)
            b->addComponent<CircleCollider2D>()->radius = 0.25f;
        else
            b->addComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
    }
    // Let them land and pile up before measuring.
    for (int i = 0; i < 150; ++i) PhysicsModule::get().fixedStep(0.02f);
}

// The pile is built and settled outside the timed loop, and each timed step goes on from where the
// last one left the bodies. The pair count is read once, after the last step, so it is no average.
void BM_JumperStep(benchmark::State& state) {
    bool triggers = state.range(0) != 0;
    buildJumper(triggers);
    for (auto _ : state) PhysicsModule::get().fixedStep(0.02f);
    state.counters["pairs"] = static_cast<double>(PhysicsModule::get().contacts().pairCount());
    state.SetLabel(triggers ? "trigger tiles" : "solid tiles");
    World::get().clear();
}
BENCHMARK(BM_JumperStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Fifty room colliders of the three kinds spread over the view, a few on the touch layer.
Camera* buildRoom() {
    World::get().clear();
    Camera* cam = camera();
    for (int i = 0; i < 50; ++i) {
        GameObject* g =
            object("Zone" + std::to_string(i),
                   {std::sin(i * 2.3f) * 2.5f, std::cos(i * 1.1f) * 4.5f, (i % 5) * 0.3f});
        // Layer and shape both follow i % 3, so layer 8 holds exactly the 17 boxes (0, 3, up to
        // 48). Changing either choice changes what the masked ray cast measures.
        g->layer = i % 3 == 0 ? 8 : 0;
        switch (i % 3) {
            case 0:
                g->addComponent<BoxCollider>()->size = {0.8f, 0.8f, 0.8f};
                break;
            case 1:
                g->addComponent<SphereCollider>()->radius = 0.4f;
                break;
            default:
                g->addComponent<CapsuleCollider>()->height = 1.2f;
                break;
        }
    }
    return cam;
}

void BM_CameraRayCast(benchmark::State& state) {
    Camera* cam = buildRoom();
    // One bit stands for one layer: 1 << 8 is 256, layer 8 alone.
    int mask = state.range(0) ? 1 << 8 : Physics::AllLayers;
    int i = 0, hits = 0;
    for (auto _ : state) {
        // Steps of 37 and 91 spread the points over 540 by 960 with little work inside the timing:
        // (0, 0), then (37, 91), and at i = 15 both wrap to (15, 405).
        Vec2 screen{static_cast<float>((i * 37) % 540), static_cast<float>((i * 91) % 960)};
        ++i;
        RaycastHit hit;
        hits += Physics::Raycast(cam->screenPointToRay(screen), hit, 100, mask) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    // The max keeps the divisor above zero if no cast has run.
    state.counters["hit rate"] = static_cast<double>(hits) / std::max(1, i);
    state.SetLabel(state.range(0) ? "layer 8 only" : "all layers");
    World::get().clear();
}
BENCHMARK(BM_CameraRayCast)->Arg(0)->Arg(1);

// Takes the same colliders and points as BM_CameraRayCast, so the two times can be compared.
// hitTest is given only the screen point, so the camera that buildRoom returns is not used here.
void BM_PointerHitTest(benchmark::State& state) {
    buildRoom();
    int i = 0;
    for (auto _ : state) {
        Vec2 screen{static_cast<float>((i * 37) % 540), static_cast<float>((i * 91) % 960)};
        ++i;
        benchmark::DoNotOptimize(Input::hitTest(screen));
    }
    World::get().clear();
}
BENCHMARK(BM_PointerHitTest);

}  // namespace
}  // namespace cubby
