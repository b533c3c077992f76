// What the rooms cost: one frame of each room with the pet idle, headless (the game's step and
// the building of the draw list), the time to load each room (the scene and its set-up frame,
// which makes the pet and the room interface) once the picture cache is warm, and, when a
// display is there (run it under xvfb-run), a frame of each room in the game's window.
//
//   build/<dir>/bench/rooms_bench
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/<dir>/bench/rooms_bench --benchmark_filter=Window
//
// The headless frame also reports the heap allocations (and bytes) a steady frame makes.
// BM_RoomSounds reports the memory the room's sound registry holds in samples once the room has
// started (its clips are read on first play), and BM_FirstPlayRead the time the longest sound
// takes to be read on its first play.
// Window counters: work_ms is a frame's own time (events, the game's step, drawing, present);
// the loop is paced at 60 fps like the game's own. screens: pixels composited a frame (the
// backend's count) in screens; live_draws of draws: commands drawn over the still layer.
// CUBBY_NO_LAYER_CACHE=1 measures the window drawing every command every frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "CountingAllocator.h"
#include "character/InGameSoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"
#include "support/GameBench.h"

namespace {

const char* const kRooms[] = {"MainRoom", "BathRoom", "BedRoom", "Gym", "PlayGround"};
constexpr float kStep = 1.0f / 60.0f;

void setUp() {
    cubby::bench::resetGame();
    cubby::PlayerPrefs::SetInt("MyCoins", 100);
}

bool openRoom(benchmark::State& state, const std::string& room, int settleFrames) {
    if (!cubby::SceneManager::get().loadSceneNow(room)) {
        state.SkipWithError(("the room " + room + " did not load").c_str());
        return false;
    }
    // Past the opening fade: the pet stands idle, nothing is being set up.
    for (int i = 0; i < settleFrames; ++i) cubby::Engine::get().step(kStep);
    return true;
}

void BM_RoomFrame(benchmark::State& state) {
    const std::string room = kRooms[state.range(0)];
    state.SetLabel(room);
    setUp();
    if (!openRoom(state, room, 180)) return;
    const auto before = cubby::bench::allocationCount();
    long framesThatAllocated = 0;
    for (auto _ : state) {
        const auto at = cubby::bench::allocationCount().allocations;
        cubby::Engine::get().step(kStep);
        framesThatAllocated += cubby::bench::allocationCount().allocations != at;
    }
    const auto made = cubby::bench::allocationCount().since(before);
    // Frames that allocated at all: the voice loop renews its 50-second recording (a new clip)
    // every 51 s; every other idle frame allocates nothing.
    state.counters["frames_allocating"] = static_cast<double>(framesThatAllocated);
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(made.allocations),
                                                            benchmark::Counter::kAvgIterations);
    state.counters["bytes_per_frame"] =
        benchmark::Counter(static_cast<double>(made.bytes), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(cubby::World::get().objects().size());
    state.counters["draws"] =
        static_cast<double>(cubby::RenderModule::get().lastDrawList().commands().size());
}
BENCHMARK(BM_RoomFrame)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_RoomSounds(benchmark::State& state) {
    const std::string room = kRooms[state.range(0)];
    state.SetLabel(room);
    setUp();
    double bytes = 0;
    for (auto _ : state) {
        cubby::Assets::clear();  // a cold start: no sound read yet
        if (!openRoom(state, room, 2)) return;
        bytes = 0;
        if (auto* registry = cubby::InGameSoundManager::_instance.get())
            for (const auto& slot : cubby::InGameSoundManager::slots())
                if (const auto& clip = registry->*slot.slot)
                    bytes += static_cast<double>(clip->sampleBytes());
    }
    state.counters["registry_MB"] = bytes / 1e6;
}
BENCHMARK(BM_RoomSounds)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FirstPlayRead(benchmark::State& state) {
    const std::string path = std::string(CUBBY_BIN_DIR) + "/content/sounds/alphabetSong.wav";
    double bytes = 0;
    for (auto _ : state) {
        auto clip = cubby::audio::AudioClip::openWav(path);
        if (!clip) {
            state.SkipWithError("no sounds/alphabetSong.wav");
            return;
        }
        clip->loadAudioData();
        bytes = static_cast<double>(clip->sampleBytes());
        benchmark::DoNotOptimize(clip->pcm16().data());
    }
    state.counters["MB"] = bytes / 1e6;
}
BENCHMARK(BM_FirstPlayRead)->Unit(benchmark::kMillisecond);

void BM_RoomLoad(benchmark::State& state) {
    const std::string room = kRooms[state.range(0)];
    state.SetLabel(room);
    setUp();
    // The first load reads the pictures' sizes and the templates; later loads find them cached.
    if (!openRoom(state, room, 2)) return;
    for (auto _ : state) {
        if (!cubby::SceneManager::get().loadSceneNow(room)) {
            state.SkipWithError("the room did not load again");
            return;
        }
        cubby::Engine::get().step(kStep);  // the set-up: the pet and the room interface
    }
}
BENCHMARK(BM_RoomLoad)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_RoomWindowFrame(benchmark::State& state) {
    const std::string room = kRooms[state.range(0)];
    state.SetLabel(room);
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    setUp();
    cubby::sdl::SdlWindow window;
    std::string error;
    if (!window.open("rooms bench", error)) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    using Clock = std::chrono::steady_clock;
    auto frame = [&window] {
        window.pollEvents();
        cubby::Engine::get().step(kStep);
        window.present(cubby::RenderModule::get().lastDrawList());
    };
    if (!cubby::SceneManager::get().loadSceneNow(room)) {
        state.SkipWithError("the room did not load");
        return;
    }
    for (int i = 0; i < 120; ++i) frame();  // past the fade; every picture rasterised once
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kStep));
    double work = 0, screens = 0, live = 0;
    long frames = 0;
    auto& backend = window.backend();
    const int made = backend.layersMade();
    auto deadline = Clock::now();
    uint64_t drawAllocs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        window.pollEvents();
        cubby::Engine::get().step(kStep);
        // The backend's own drawing, apart from the game's step and the driver's present.
        const auto before = cubby::bench::allocationCount();
        backend.draw(cubby::RenderModule::get().lastDrawList());
        drawAllocs += cubby::bench::allocationCount().since(before).allocations;
        SDL_RenderPresent(window.sdlRenderer());
        backend.endFrame();
        auto t1 = Clock::now();
        work += std::chrono::duration<double>(t1 - t0).count();
        screens += backend.lastScreens();
        live += backend.lastLiveCommands();
        ++frames;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        deadline += period;
        if (deadline < t1 - period) deadline = t1;
        std::this_thread::sleep_until(deadline);
    }
    const double n = frames ? static_cast<double>(frames) : 1;
    state.counters["work_ms"] = 1000.0 * work / n;
    // Pixels filled or blended a frame, in screens (the backend's own count), the commands
    // drawn live over the still layer, against all of them, and how often the layer was made.
    state.counters["screens"] = screens / n;
    state.counters["live_draws"] = live / n;
    state.counters["draws"] =
        static_cast<double>(cubby::RenderModule::get().lastDrawList().commands().size());
    state.counters["layers_made"] = backend.layersMade() - made;
    state.counters["draw_allocs_per_frame"] = static_cast<double>(drawAllocs) / n;
    // Picture memory: the atlas pages, the pictures' own textures, the copies kept to refill
    // the atlas.
    state.counters["atlas_mb"] = static_cast<double>(backend.textures().atlas().pageBytes()) / 1e6;
    state.counters["own_mb"] = static_cast<double>(backend.textures().ownTextureBytes()) / 1e6;
    state.counters["kept_mb"] = static_cast<double>(backend.textures().keptBytes()) / 1e6;
    state.SetLabel(room + " (" + window.driverName() + ")");
    cubby::World::get().clear();
    window.close();
}
BENCHMARK(BM_RoomWindowFrame)
    ->DenseRange(0, 4)
    ->UseManualTime()
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
