// What the game's window makes while it is played, run under xvfb-run: textures (every one the
// drawing makes: atlas pages and their growth, big pictures and texts, the still layer), text
// pictures rendered (glyphs and whole runs) and SVG rasterisations, frame by frame, with the
// process's resident memory. The whole game runs in this process as `cubby --script` would run
// it in the window (its session, its window and driver, the script runner), frames unpaced.
//
//   SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" build/<dir>/bench/textures_bench
//
// BM_SteadyPlay/<game>: a mini-game played by a script (the e2e replays up to their game over,
// where there is one) and the main room with its coin counter going up every tenth of a second.
// Counters, for the scene loaded that was played longest: what was made in its first 3 s
// (`*_start`) and after them (`*_after`, 0 in steady play), and the peak resident memory.
// BM_JumperReplayMemory: the jumper's tilt replay played again and again for
// CUBBY_BENCH_MINUTES minutes of game time (10 by default); resident memory after the first
// replay and at the end, and its largest value.
// BM_EverySceneThreeTimes: every scene of the game visited three times over, 5 s each; resident
// memory after each round, beside the peak of bench/bare_window started on the same display.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameLoop.h"
#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "catalogue/Wallet.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/SdlDriver.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sound/AudioSystem.h"

extern char** environ;

namespace {

const std::string kBin = CUBBY_BIN_DIR;
const std::string kSource = CUBBY_SOURCE_DIR;

long residentKb(pid_t pid, const char* field) {
    std::ifstream status(pid ? "/proc/" + std::to_string(pid) + "/status" : "/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
    return 0;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// What the drawing had made by the end of a frame.
struct Sample {
    uint64_t textures = 0, texts = 0, rasters = 0;
    long rssKb = 0;
    size_t pictureBytes = 0;
    std::string scene;
    int loads = 0;  // scenes loaded so far (a scene loaded again starts afresh too)
};

/// The game in its window in this process, driven by scripts.
class WindowGame {
  public:
    bool open(std::string& error) {
        cubby::Log::setEcho(false);
        std::filesystem::path data = kBin + "/bench-textures/data";
        std::filesystem::remove_all(data);
        options_.dataDir = data.string();
        options_.ads = "off";
        options_.grownUpGate = "off";
        options_.seed = 1;
        session_ = std::make_unique<cubby::GameSession>(options_);
        if (!session_->boot()) {
            error = "the game did not boot";
            return false;
        }
        if (!window_.open("textures bench", error)) return false;
        driver_ = std::make_unique<cubby::sdl::SdlDriver>(window_);
        driver_->setPaced(false);
        if (!driver_->start(cubby::AudioSystem::mixer(), error)) return false;
        before_ = cubby::Application::setDriver(driver_.get());
        listener_ =
            cubby::SceneManager::get().addSceneLoaded([this](cubby::SceneInfo&) { ++loads_; });
        return true;
    }
    ~WindowGame() {
        cubby::SceneManager::get().removeSceneLoaded(listener_);
        if (session_) session_->shutdown();
        if (driver_) {
            driver_->stop();
            cubby::Application::setDriver(before_);
        }
        window_.close();
    }
    /// Runs the script; every frame's sample goes to `samples`, and `eachFrame` runs before it.
    int play(const std::string& script, std::vector<Sample>& samples,
             const std::function<void(size_t)>& eachFrame = {}) {
        cubby::RunnerHooks hooks;
        hooks.stepFrame = [&] {
            if (eachFrame) eachFrame(samples.size());
            cubby::runFrame(*driver_, driver_->nextFrame());
            auto& b = window_.backend();
            samples.push_back({cubby::sdl::SdlRenderBackend::texturesMade(),
                               b.texts().renderCount(), b.textures().rasterCount(),
                               residentKb(0, "VmRSS:"), b.pictureBytes(),
                               cubby::SceneManager::get().activeSceneName()});
        };
        hooks.takeSounds = [] { return cubby::AudioSystem::takeStartedClips(); };
        std::ostringstream out, err;
        cubby::ScriptRunner runner(hooks, out, err);
        std::istringstream in(script);
        int code = runner.run(in, "bench");
        if (code != 0) std::cerr << "textures_bench: the script stopped: " << err.str() << "\n";
        return code;
    }

  private:
    cubby::AppOptions options_;
    std::unique_ptr<cubby::GameSession> session_;
    cubby::sdl::SdlWindow window_;
    std::unique_ptr<cubby::sdl::SdlDriver> driver_;
    cubby::Driver* before_ = nullptr;
    int listener_ = -1;
    int loads_ = 0;
};

/// Runs `body` with the game in its window, as the benchmark's one iteration; false (the
/// benchmark skipped with the reason) when the window did not open or `body` gave a reason.
bool withGame(benchmark::State& state, const std::function<const char*(WindowGame&)>& body) {
    for (auto _ : state) {
        WindowGame game;
        std::string err;
        if (!game.open(err)) {
            state.SkipWithError(("no game window: " + err).c_str());
            return false;
        }
        if (const char* why = body(game)) {
            state.SkipWithError(why);
            return false;
        }
    }
    return true;
}

long peakKb(const std::vector<Sample>& samples, size_t from, size_t to) {
    long peak = 0;
    for (size_t i = from; i < to; ++i) peak = std::max(peak, samples[i].rssKb);
    return peak;
}

/// A replay from tests/e2e without its checks (it is played in this process, perhaps again and
/// again, where another run before it may have drawn from the game's random numbers), up to the
/// line holding `until` when given (the end of the play, before the results are shown).
std::string replay(const std::string& name, const std::string& until = "") {
    std::istringstream in(fileText(kSource + "/tests/e2e/" + name));
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (!until.empty() && line.find(until) != std::string::npos) break;
        if (line.rfind("expect", 0) != 0) out += line + "\n";
    }
    return out;
}

/// Taps over the ninja garden's holes (landscape screen points) for `seconds`.
std::string ninjaTaps(int seconds) {
    const char* points[] = {"300 260", "480 260", "660 260", "820 260",
                            "220 420", "480 420", "740 420"};
    std::string s;
    for (int i = 0; i < seconds * 3; ++i) s += std::string("tap ") + points[i % 7] + "\nwait 0.3\n";
    return s;
}

std::string ninjaMode(const std::string& button) {
    return "store set MyCoins 10\nscene MenuScene\nwait 1\ntap btn-play\nwait 0.5\ntap " + button +
           "\nwait 0.5\n" + ninjaTaps(40);
}

struct Game {
    const char* name;
    std::function<std::string()> script;
    bool coins = false;  // the balance goes up while it is played
};

const std::vector<Game>& games() {
    static const std::vector<Game> list = {
        {"jumper", [] { return replay("jumper-climb.cubby", "isGameOver = true"); }},
        {"ninja-normal", [] { return ninjaMode("btn-modes-normal"); }},
        {"ninja-timer", [] { return ninjaMode("btn-modes-timer"); }},
        {"ninja-hostage", [] { return ninjaMode("btn-modes-hostage"); }},
        {"fairy", [] { return replay("fairy-climb.cubby", "isGameOver = true"); }},
        {"bubble-pop",
         [] {
             std::string s = replay("minigame2-bubbles.cubby");
             for (int i = 0; i < 60; ++i)
                 s += "tap //Bubble" + std::to_string(1 + i % 6) + "\nwait 0.5\n";
             return s;
         }},
        {"room-coins", [] { return std::string("scene MainRoom\nwait 40\n"); }, true},
    };
    return list;
}

constexpr size_t kStartFrames = 180;  // the scene's first 3 s

void BM_SteadyPlay(benchmark::State& state, size_t which) {
    const Game& g = games()[which];
    std::vector<Sample> samples;
    bool ran = withGame(state, [&](WindowGame& game) -> const char* {
        int code = game.play(g.script(), samples, [&](size_t frame) {
            if (g.coins && frame > 0 && frame % 6 == 0) cubby::Wallet::credit(1, "bench");
        });
        return code != 0 ? "the script did not run to its end" : nullptr;
    });
    if (!ran || samples.empty()) return;
    // The scene played longest (a menu before the game is not the game), from its last load.
    size_t start = 0, end = 0;
    for (size_t i = 0, from = 0; i <= samples.size(); ++i)
        if (i == samples.size() || samples[i].loads != samples[from].loads ||
            samples[i].scene != samples[from].scene) {
            if (i - from > end - start) {
                start = from;
                end = i;
            }
            from = i;
        }
    const size_t settled = std::min(end - 1, start + kStartFrames);
    const Sample &a = samples[start], &b = samples[settled], &e = samples[end - 1];
    const long peak = peakKb(samples, start, end);
    state.counters["frames"] = static_cast<double>(end - start);
    state.counters["textures_start"] = static_cast<double>(b.textures - a.textures);
    state.counters["textures_after"] = static_cast<double>(e.textures - b.textures);
    state.counters["texts_start"] = static_cast<double>(b.texts - a.texts);
    state.counters["texts_after"] = static_cast<double>(e.texts - b.texts);
    state.counters["rasters_after"] = static_cast<double>(e.rasters - b.rasters);
    state.counters["peak_rss_mb"] = static_cast<double>(peak) / 1024;
    state.counters["pictures_mb"] = static_cast<double>(e.pictureBytes) / (1 << 20);
    state.SetLabel(a.scene);
}

/// The floor: bench/bare_window on this display for 4 s, its peak resident memory (kB).
long bareWindowPeakKb() {
    std::string program = kBin + "/bench/bare_window";
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return 0;
    std::this_thread::sleep_for(std::chrono::seconds(4));
    long peak = residentKb(pid, "VmHWM:");
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return peak;
}

void BM_JumperReplayMemory(benchmark::State& state) {
    const char* m = std::getenv("CUBBY_BENCH_MINUTES");
    const double minutes = m && *m ? std::atof(m) : 10;
    const std::string jumper = replay("jumper-climb.cubby");
    std::vector<Sample> samples;
    long afterFirst = 0;
    int replays = 0;
    auto t0 = std::chrono::steady_clock::now();
    bool ran = withGame(state, [&](WindowGame& game) -> const char* {
        while (static_cast<double>(samples.size()) < minutes * 3600) {
            if (game.play(jumper, samples) != 0) return "the replay did not run to its end";
            if (++replays == 1) afterFirst = samples.back().rssKb;
        }
        return nullptr;
    });
    if (!ran) return;
    const long peak = peakKb(samples, 0, samples.size());
    state.counters["game_minutes"] = static_cast<double>(samples.size()) / 3600;
    state.counters["wall_s"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.counters["replays"] = replays;
    state.counters["rss_first_mb"] = static_cast<double>(afterFirst) / 1024;
    state.counters["rss_end_mb"] = static_cast<double>(samples.back().rssKb) / 1024;
    state.counters["rss_peak_mb"] = static_cast<double>(peak) / 1024;
    state.counters["growth_mb"] = static_cast<double>(samples.back().rssKb - afterFirst) / 1024;
}
BENCHMARK(BM_JumperReplayMemory)->Iterations(1)->Unit(benchmark::kSecond);

void BM_EverySceneThreeTimes(benchmark::State& state) {
    const std::vector<std::string> scenes = {
        "MainRoom",  "BedRoom",        "BathRoom",  "PlayGround", "Gym",
        "Texture",   "Main",           "MenuScene", "GameScene",  "FairyGame",
        "MiniGame2", "MiniGamesScene", "MainScene"};
    std::vector<Sample> samples;
    std::vector<long> afterRound;
    std::vector<size_t> picturesAfter;
    bool ran = withGame(state, [&](WindowGame& game) -> const char* {
        for (int round = 0; round < 3; ++round) {
            std::string script;
            for (const std::string& s : scenes) script += "scene " + s + "\nwait 5\n";
            if (game.play(script, samples) != 0) return "a scene did not run";
            afterRound.push_back(samples.back().rssKb);
            picturesAfter.push_back(samples.back().pictureBytes);
        }
        return nullptr;
    });
    if (!ran) return;
    const long peak = peakKb(samples, 0, samples.size());
    const long floor = bareWindowPeakKb();
    for (size_t i = 0; i < afterRound.size(); ++i)
        state.counters["rss_round" + std::to_string(i + 1) + "_mb"] =
            static_cast<double>(afterRound[i]) / 1024;
    state.counters["pictures_end_mb"] = static_cast<double>(picturesAfter.back()) / (1 << 20);
    // Each scene's largest resident memory, any round.
    for (const std::string& scene : scenes) {
        long most = 0;
        for (const Sample& x : samples)
            if (x.scene == scene) most = std::max(most, x.rssKb);
        state.counters["peak_" + scene + "_mb"] = static_cast<double>(most) / 1024;
    }
    state.counters["rss_peak_mb"] = static_cast<double>(peak) / 1024;
    state.counters["bare_peak_mb"] = static_cast<double>(floor) / 1024;
    if (floor > 0)
        state.counters["end_vs_bare"] =
            static_cast<double>(afterRound.back()) / static_cast<double>(floor);
}
BENCHMARK(BM_EverySceneThreeTimes)->Iterations(1)->Unit(benchmark::kSecond);

const bool registered = [] {
    for (size_t i = 0; i < games().size(); ++i)
        benchmark::RegisterBenchmark(("BM_SteadyPlay/" + std::string(games()[i].name)).c_str(),
                                     BM_SteadyPlay, i)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    return true;
}();

}  // namespace
