// The engine core: one frame of a 500-object scene, and loading a 500-object scene file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace cubby {
namespace {

// A small component of the kind the game is made of: it reads its transform and moves a little.
class Spinner : public Component {
  public:
    float speed = 10;
    void update() override { transform().localEulerAngles.z += speed * Time::deltaTime(); }
};

}  // namespace

CUBBY_COMPONENT(Spinner) {
    b.field("speed", &Spinner::speed);
}

namespace {

std::filesystem::path makeContent(int objects) {
    auto dir = std::filesystem::temp_directory_path() / ("cubby-bench-" + std::to_string(objects));
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "build.json") << R"({ "scenes": ["Many"] })";
    std::ofstream f(dir / "scenes" / "Many.json");
    f << "{ \"objects\": [\n";
    for (int i = 0; i < objects; ++i) {
        f << "  { \"name\": \"O" << i << "\", \"position\": [" << (i % 20) << ", " << (i / 20)
          << ", 0], \"components\": [ { \"type\": \"Spinner\", \"speed\": " << (i % 7) << " } ] }"
          << (i + 1 < objects ? "," : "") << "\n";
    }
    f << "] }\n";
    return dir;
}

void setUp(int objects) {
    Log::setEcho(false);
    World::get().clear();
    SceneManager::get().reset();
    Time::reset();
    Assets::setContentRoot(makeContent(objects));
    std::string err;
    SceneManager::get().loadBuildList(err);
}

void BM_FrameStep500(benchmark::State& state) {
    setUp(500);
    SceneManager::get().loadSceneNow("Many");
    Engine::get().step(1.0f / 60);
    for (auto _ : state) Engine::get().step(1.0f / 60);
    World::get().clear();
}
BENCHMARK(BM_FrameStep500)->Unit(benchmark::kMicrosecond);

void BM_LoadScene500(benchmark::State& state) {
    setUp(500);
    for (auto _ : state) {
        SceneManager::get().loadSceneNow("Many");
        Engine::get().step(1.0f / 60);  // the switch unloads the previous copy
    }
    World::get().clear();
}
BENCHMARK(BM_LoadScene500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cubby
