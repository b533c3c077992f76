// The window's cost, run under xvfb-run: the gallery scene in the game's window at 60 fps next
// to a bare SDL program drawing as many textured quads (bare_sdl.cpp), and the cost of
// rasterising a pet part's SVG, with counts that show a picture is rasterised once per size,
// not every frame; and the whole game at its main room beside the bare window program
// (bare_window.cpp), each under an Xvfb of its own (BM_MainRoomBesideBare, which starts its
// own servers and needs no xvfb-run).
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/<dir>/bench/window_bench
//
// Counters: work_ms is a frame's own time (events, the game's step, drawing, present), without
// the sleep; frame_ms is the whole frame (1/60 s when paced); cpu_pct is process CPU time over
// wall time (100 = one core; the GL driver's threads included).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "Twin.h"
#include "bare_sdl.h"
#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlRenderTextures.h"
#include "engine/sdl/SdlWindow.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 600;  // 10 s at 60 fps
const std::string kContent = std::string(CUBBY_BIN_DIR) + "/content";

double cpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// The screen area a command covers (texts estimated from their size and length).
double areaOf(const cubby::DrawCommand& c) {
    if (c.kind == cubby::DrawCommand::Kind::Text) {
        double lines = 1, longest = 0, run = 0;
        for (char ch : c.text) {
            if (ch == '\n') {
                ++lines;
                run = 0;
            } else if ((static_cast<unsigned char>(ch) & 0xc0) != 0x80) {
                longest = std::max(longest, ++run);
            }
        }
        return 0.6 * c.fontSize * longest * 1.2 * c.fontSize * lines;
    }
    double a = 0;
    for (size_t i = 0; i < c.points.size(); ++i) {
        const auto& p = c.points[i];
        const auto& q = c.points[(i + 1) % c.points.size()];
        a += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::fabs(a) / 2;
}

void setUpContent() {
    cubby::Log::setEcho(false);
    cubby::World::get().clear();
    cubby::Assets::clear();
    cubby::Assets::setContentRoot(kContent);
    std::string err;
    cubby::SceneManager::get().loadBuildList(err);
}

struct GalleryRun {
    bool ok = false;
    std::string error, driver;
    double work = 0, wall = 0, cpu = 0;      // per frame (s), per frame (s), CPU s per wall s
    double step = 0, draw = 0, present = 0;  // per frame (s): the game's step, drawing, present
    double pixels = 0;
    int draws = 0;
    uint64_t rasterWarmUp = 0, rasterTimed = 0;
};

/// The gallery in the game's window for `frames` frames at 60 fps, after a warm-up that takes
/// it past the opening fade.
GalleryRun runGallery(int frames) {
    GalleryRun r;
    setUpContent();
    cubby::sdl::SdlWindow window;
    if (!window.open("gallery bench", r.error)) return r;
    if (!cubby::SceneManager::get().loadSceneNow("Gallery")) {
        auto log = cubby::Log::recent(3);
        r.error = "the Gallery scene did not load: " + (log.empty() ? "" : log.back());
        return r;
    }
    r.driver = window.driverName();
    // The window loop's frame, timed in its three parts.
    double stepT = 0, drawT = 0, presentT = 0;
    auto frame = [&] {
        auto t0 = Clock::now();
        window.pollEvents();
        cubby::Engine::get().step(1.0f / 60);
        auto t1 = Clock::now();
        window.backend().draw(cubby::RenderModule::get().lastDrawList());
        auto t2 = Clock::now();
        SDL_RenderPresent(window.sdlRenderer());
        window.backend().endFrame();
        auto t3 = Clock::now();
        stepT += std::chrono::duration<double>(t1 - t0).count();
        drawT += std::chrono::duration<double>(t2 - t1).count();
        presentT += std::chrono::duration<double>(t3 - t2).count();
    };
    for (int i = 0; i < 90; ++i) frame();
    stepT = drawT = presentT = 0;
    auto& textures = window.backend().textures();
    r.rasterWarmUp = textures.rasterCount();
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    double c0 = cpuSeconds(), work = 0, pixels = 0;
    long draws = 0;
    auto start = Clock::now(), deadline = start;
    for (int f = 0; f < frames; ++f) {
        auto t0 = Clock::now();
        frame();
        work += std::chrono::duration<double>(Clock::now() - t0).count();
        const auto& list = cubby::RenderModule::get().lastDrawList();
        draws += static_cast<long>(list.size());
        for (const auto& c : list.commands()) pixels += areaOf(c);
        deadline += period;
        auto now = Clock::now();
        if (deadline < now - period) deadline = now;
        std::this_thread::sleep_until(deadline);
    }
    double wall = std::chrono::duration<double>(Clock::now() - start).count();
    double n = frames;
    r.ok = true;
    r.work = work / n;
    r.wall = wall / n;
    r.cpu = (cpuSeconds() - c0) / wall;
    r.step = stepT / n;
    r.draw = drawT / n;
    r.present = presentT / n;
    r.pixels = pixels / n;
    r.draws = static_cast<int>(draws / frames);
    r.rasterTimed = textures.rasterCount() - r.rasterWarmUp;
    cubby::World::get().clear();
    window.close();
    return r;
}

/// The bare program matched to a gallery run: as many quads, covering as many pixels.
bench::BareResult runMatchedBare(const GalleryRun& g, int frames) {
    int quads = std::max(1, g.draws);
    auto side = static_cast<float>(std::sqrt(g.pixels / quads));
    return bench::runBareSdl(quads, side, frames, kContent + "/art/props/star.svg");
}

GalleryRun gLastGallery;

void BM_GalleryWindow(benchmark::State& state) {
    GalleryRun r;
    for (auto _ : state) {
        r = runGallery(kFrames);
        if (!r.ok) {
            state.SkipWithError(("no gallery window: " + r.error).c_str());
            return;
        }
        state.SetIterationTime(r.work * kFrames);
    }
    gLastGallery = r;
    state.counters["work_ms"] = r.work * 1e3;
    state.counters["step_ms"] = r.step * 1e3;
    state.counters["draw_ms"] = r.draw * 1e3;
    state.counters["present_ms"] = r.present * 1e3;
    state.counters["frame_ms"] = r.wall * 1e3;
    state.counters["cpu_pct"] = r.cpu * 100;
    state.counters["draws"] = r.draws;
    state.counters["kpixels"] = r.pixels / 1e3;
    state.counters["raster_warmup"] = static_cast<double>(r.rasterWarmUp);
    state.counters["raster_timed"] = static_cast<double>(r.rasterTimed);
    state.SetLabel(r.driver);
}
BENCHMARK(BM_GalleryWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The bare program alone. Arg 0: as many 60-pixel squares as the gallery draws; arg 1: squares
// sized so that together they cover as many pixels as the gallery's draws (under Xvfb the
// software rasteriser spends most of a frame filling pixels).
void BM_BareSdl(benchmark::State& state) {
    GalleryRun g = gLastGallery;
    if (g.draws == 0) g = {true, "", "", 0, 0, 0, 0, 0, 0, 80 * 3600.0, 80, 0, 0};
    bench::BareResult r;
    for (auto _ : state) {
        r = state.range(0) == 1
                ? runMatchedBare(g, kFrames)
                : bench::runBareSdl(g.draws, 60, kFrames, kContent + "/art/props/star.svg");
        if (!r.ok) {
            state.SkipWithError(("no window: " + r.error).c_str());
            return;
        }
        state.SetIterationTime(r.workPerFrame * kFrames);
    }
    state.counters["work_ms"] = r.workPerFrame * 1e3;
    state.counters["frame_ms"] = r.wallPerFrame * 1e3;
    state.counters["cpu_pct"] = r.cpuShare * 100;
    state.counters["draws"] = g.draws;
    state.counters["kpixels"] = state.range(0) == 1 ? g.pixels / 1e3 : g.draws * 3.6;
    state.SetLabel(r.driver);
}
BENCHMARK(BM_BareSdl)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The comparison itself: the gallery and the matched bare program take turns, five rounds of
// 5 s each, so that a busy machine slows both alike; the figures are the rounds' medians.
// Target: work_ratio and cpu_ratio at or under 1.2.
void BM_GalleryBesideBare(benchmark::State& state) {
    std::vector<double> gw, bw, gc, bc, rw, rc;
    std::string driver;
    for (auto _ : state) {
        for (int round = 0; round < 5; ++round) {
            GalleryRun g = runGallery(300);
            if (!g.ok) {
                state.SkipWithError(("no gallery window: " + g.error).c_str());
                return;
            }
            bench::BareResult b = runMatchedBare(g, 300);
            if (!b.ok) {
                state.SkipWithError(("no window: " + b.error).c_str());
                return;
            }
            driver = g.driver;
            gw.push_back(g.work);
            bw.push_back(b.workPerFrame);
            gc.push_back(g.cpu);
            bc.push_back(b.cpuShare);
            rw.push_back(g.work / b.workPerFrame);
            rc.push_back(g.cpu / b.cpuShare);
        }
        state.SetIterationTime(median(gw) * 300);
    }
    state.counters["gallery_work_ms"] = median(gw) * 1e3;
    state.counters["bare_work_ms"] = median(bw) * 1e3;
    state.counters["gallery_cpu_pct"] = median(gc) * 100;
    state.counters["bare_cpu_pct"] = median(bc) * 100;
    state.counters["work_ratio"] = median(rw);
    state.counters["cpu_ratio"] = median(rc);
    state.SetLabel(driver);
}
BENCHMARK(BM_GalleryBesideBare)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Rasterising the pet's head (2.8 x 4.7 units) at its size on the room screen, 60 px a unit.
void BM_RasterisePetHead(benchmark::State& state) {
    std::string text, err;
    cubby::Assets::setContentRoot(kContent);
    if (!cubby::Assets::readText("art/cubby/honey/head.svg", text, err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    auto [w, h] = cubby::sdl::SdlRenderTextures::rasterSize(
        {280, 470}, {168 * static_cast<float>(state.range(0)) / 100,
                     282 * static_cast<float>(state.range(0)) / 100});
    for (auto _ : state) {
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
        benchmark::DoNotOptimize(s);
        SDL_FreeSurface(s);
    }
    state.counters["px_w"] = w;
    state.counters["px_h"] = h;
}
BENCHMARK(BM_RasterisePetHead)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------------
// The game beside the bare window program (bare_window.cpp), as whole programs: each under an
// Xvfb server of its own, started at the same moment, so that a busy machine slows both alike.
// Launch: from the start of the process to its first presented frame (the game's log line, the
// bare program's "first frame"), warm (a first untimed start fills the picture cache and the
// saved game). Then both run at 60 fps for 10 s after 3 s of settling: CPU time of all their
// threads (the GL driver's included) per wall second, from /proc, and peak resident memory
// (VmHWM). The game starts at the main room: cubby --scene MainRoom --ads off, with no sound
// device (SDL_AUDIODRIVER as the environment has it). CUBBY_BENCH_GAME and CUBBY_BENCH_CONTENT
// run another build of the game (the one before a change, say) against the same yardstick.
namespace twin {

using Clock = std::chrono::steady_clock;
using bench::twin::Child;
using bench::twin::drain;
using bench::twin::sample;
using bench::twin::spawn;
using bench::twin::stop;

struct Pair {
    bool ok = false;
    std::string error;
    double gameLaunch = 0, bareLaunch = 0;  // seconds
    double gameCpu = 0, bareCpu = 0;        // CPU s per wall s
    long gamePeakKb = 0, barePeakKb = 0;
};

/// Both programs started together; `seconds` of steady running measured after 3 s (0: launch
/// only).
Pair runPair(int displays[2], double seconds) {
    Pair r;
    const char* game = std::getenv("CUBBY_BENCH_GAME");
    const char* content = std::getenv("CUBBY_BENCH_CONTENT");
    std::string bin = CUBBY_BIN_DIR;
    std::vector<std::string> gameArgs = {game && *game ? game : bin + "/cubby",
                                         "--scene",
                                         "MainRoom",
                                         "--ads",
                                         "off",
                                         "--data-dir",
                                         bin + "/bench-pair/data"};
    if (content && *content) {
        gameArgs.push_back("--content");
        gameArgs.push_back(content);
    }
    std::string cache = bin + "/bench-pair/cache";
    auto t0 = Clock::now();
    Child g = spawn(gameArgs, displays[0], cache);
    Child b = spawn({bin + "/bench/bare_window"}, displays[1], cache);
    bool gameUp = false, bareUp = false;
    while ((!gameUp || !bareUp) && Clock::now() - t0 < std::chrono::seconds(60)) {
        drain(g);
        drain(b);
        auto now = std::chrono::duration<double>(Clock::now() - t0).count();
        if (!gameUp && g.seen.find("The first frame was shown") != std::string::npos) {
            gameUp = true;
            r.gameLaunch = now;
        }
        if (!bareUp && b.seen.find("first frame") != std::string::npos) {
            bareUp = true;
            r.bareLaunch = now;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!gameUp || !bareUp) {
        r.error = !gameUp ? "the game showed no frame: " + g.seen.substr(0, 400)
                          : "the bare program showed no frame: " + b.seen.substr(0, 400);
        stop(g);
        stop(b);
        return r;
    }
    if (seconds > 0) {
        auto wait = [&](double s) {
            auto until = Clock::now() + std::chrono::duration<double>(s);
            while (Clock::now() < until) {
                drain(g);
                drain(b);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        };
        wait(3);
        double g0 = 0, b0 = 0, g1 = 0, b1 = 0;
        long unused = 0;
        auto w0 = Clock::now();
        sample(g.pid, g0, unused);
        sample(b.pid, b0, unused);
        wait(seconds);
        sample(g.pid, g1, r.gamePeakKb);
        sample(b.pid, b1, r.barePeakKb);
        double wall = std::chrono::duration<double>(Clock::now() - w0).count();
        r.gameCpu = (g1 - g0) / wall;
        r.bareCpu = (b1 - b0) / wall;
    }
    stop(g);
    stop(b);
    r.ok = true;
    return r;
}

}  // namespace twin

void BM_MainRoomBesideBare(benchmark::State& state) {
    int displays[2] = {-1, -1};
    pid_t servers[2] = {bench::twin::startXvfb(displays[0]), bench::twin::startXvfb(displays[1])};
    auto stopServers = [&] {
        for (pid_t p : servers) bench::twin::stopServer(p);
    };
    if (servers[0] < 0 || servers[1] < 0) {
        stopServers();
        state.SkipWithError("could not start two Xvfb servers (is Xvfb installed?)");
        return;
    }
    std::vector<double> gl, bl, rl, gc, bc, rc, rm;
    long gm = 0, bm = 0;
    for (auto _ : state) {
        twin::Pair warm = twin::runPair(displays, 0);  // fills the caches
        if (!warm.ok) {
            state.SkipWithError(warm.error.c_str());
            break;
        }
        for (int round = 0; round < 5; ++round) {
            twin::Pair p = twin::runPair(displays, round < 3 ? 10 : 0);
            if (!p.ok) {
                state.SkipWithError(p.error.c_str());
                break;
            }
            gl.push_back(p.gameLaunch);
            bl.push_back(p.bareLaunch);
            rl.push_back(p.gameLaunch / p.bareLaunch);
            if (round < 3) {
                gc.push_back(p.gameCpu);
                bc.push_back(p.bareCpu);
                rc.push_back(p.gameCpu / p.bareCpu);
                rm.push_back(static_cast<double>(p.gamePeakKb) / static_cast<double>(p.barePeakKb));
                gm = std::max(gm, p.gamePeakKb);
                bm = std::max(bm, p.barePeakKb);
            }
        }
        state.SetIterationTime(1);
    }
    stopServers();
    if (rc.empty()) return;
    state.counters["game_launch_ms"] = median(gl) * 1e3;
    state.counters["bare_launch_ms"] = median(bl) * 1e3;
    state.counters["launch_ratio"] = median(rl);
    state.counters["game_cpu_pct"] = median(gc) * 100;
    state.counters["bare_cpu_pct"] = median(bc) * 100;
    state.counters["cpu_ratio"] = median(rc);
    state.counters["game_peak_mb"] = static_cast<double>(gm) / 1024;
    state.counters["bare_peak_mb"] = static_cast<double>(bm) / 1024;
    state.counters["memory_ratio"] = median(rm);
}
BENCHMARK(BM_MainRoomBesideBare)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// A picture that grows from 5% to full size over two seconds, drawn every frame in the window:
// how many rasterisations the raster cache's size steps cost, against 120 frames.
void BM_GrowingSpriteRasterisations(benchmark::State& state) {
    setUpContent();
    cubby::sdl::SdlWindow window;
    std::string err;
    if (!window.open("raster bench", err)) {
        state.SkipWithError(("no window: " + err).c_str());
        return;
    }
    cubby::GameObject* cam = cubby::GameObject::create("Main Camera");
    cam->transform.localPosition = {0, 0, -10};
    cam->addComponent<cubby::Camera>()->orthographicSize = 8;
    cubby::GameObject* head = cubby::GameObject::create("Head");
    auto* sr = head->addComponent<cubby::SpriteRenderer>();
    sr->sprite = cubby::Assets::load<cubby::Sprite>("art/cubby/honey/head.svg");
    auto& textures = window.backend().textures();
    uint64_t before = textures.rasterCount();
    int frames = 0;
    for (auto _ : state) {
        float s = 0.05f + 0.95f * static_cast<float>(frames % 120) / 119.0f;
        head->transform.localScale = {s, s, 1};
        cubby::Engine::get().step(1.0f / 60);
        window.present(cubby::RenderModule::get().lastDrawList());
        ++frames;
    }
    state.counters["frames"] = frames;
    state.counters["rasterisations"] = static_cast<double>(textures.rasterCount() - before);
    cubby::World::get().clear();
    window.close();
}
BENCHMARK(BM_GrowingSpriteRasterisations)->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace
