// Every scene of the game while it is played, side by side with the floor: the whole game in its
// window running a script that plays one scene (bench/scenes/*.cubby, the jumper's and the fairy
// game's replays from tests/e2e) at 60 frames a second (cubby --paced), and beside it
// bench/bare_window (one opaque full-window picture a frame at 60 fps), each under an Xvfb of its
// own and pinned to cores of its own. After 3 s of settling, 20 s are measured: the CPU time of
// all threads of each program (the GL driver's included) per wall second, from /proc; the peak
// resident memory (VmHWM) of each; and the frames whose own work (events, step, drawing, present:
// all but the wait for the next frame) passed 16.7 ms, which both programs print. Three rounds
// per scene, with the medians; a first untimed pass over the scenes fills the picture cache. The
// load average is printed with every figure, since the machine may be shared.
//
//   build/release/bench/scenes_bench [--benchmark_filter=BedRoom]
//
// It needs no xvfb-run (it starts its own servers). At the end it prints a Markdown table.
// Environment: CUBBY_BENCH_CPUS="GAME/BARE" pins the two programs (and their servers), e.g.
// "10-11/12-13" (default: the last four cores, two each; "none" pins nothing);
// CUBBY_BENCH_SECONDS changes the 20 s; CUBBY_BENCH_GAME and CUBBY_BENCH_CONTENT run another
// build of the game (the one before a change) against the same floor. Last, the voice answer's
// delay in the window (voice_bench's window sound path, a minute) runs beside the bare program
// too (--benchmark_filter=Voice for it alone).
//
// A bench script plays a scene once; the part after its line "# again" is repeated until the run
// is stopped, so every script outlasts the measurement.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Twin.h"

namespace {

namespace twin = bench::twin;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

struct Scene {
    const char* label;   // as the table shows it
    const char* script;  // bench/scenes/NAME, or tests/e2e/NAME (a replay played as it is)
};

const Scene kScenes[] = {
    {"Main (jumper, the tilt replay)", "tests/e2e/jumper-climb.cubby"},
    {"BedRoom", "bench/scenes/bedroom.cubby"},
    {"PlayGround", "bench/scenes/playground.cubby"},
    {"BathRoom", "bench/scenes/bathroom.cubby"},
    {"GameScene (ninja)", "bench/scenes/ninja.cubby"},
    {"Gym", "bench/scenes/gym.cubby"},
    {"Texture", "bench/scenes/wardrobe.cubby"},
    {"MiniGame2", "bench/scenes/bubbles.cubby"},
    {"MainRoom with taps and toys", "bench/scenes/mainroom.cubby"},
    {"FairyGame", "tests/e2e/fairy-climb.cubby"},
    {"MenuScene", "bench/scenes/menu.cubby"},
    {"MainScene", "bench/scenes/title.cubby"},
};

struct Round {
    bool ok = false;
    std::string error;
    double gameCpu = 0, bareCpu = 0;  // CPU s per wall s
    long gamePeakKb = 0, barePeakKb = 0;
    int gameSlow = 0, bareSlow = 0, frames = 0;
    double load = 0;
    double screens = 0, live = 0;  // the game's pixels drawn a frame in screens, live draws
};

struct Result {
    std::string label;
    std::vector<Round> rounds;
};
std::vector<Result> gResults;

std::string binDir() {
    return CUBBY_BIN_DIR;
}

/// The scene's script as the run plays it: the part after "# again" repeated.
std::string writeScript(const Scene& s, const std::string& dir) {
    std::ifstream in(std::string(CUBBY_SOURCE_DIR) + "/" + s.script);
    std::string head, again, line;
    bool repeating = false;
    while (std::getline(in, line)) {
        if (line == "# again") {
            repeating = true;
            continue;
        }
        (repeating ? again : head) += line + "\n";
    }
    std::string out = dir + "/" + fs::path(s.script).filename().string();
    std::ofstream o(out);
    o << head;
    for (int i = 0; repeating && i < 200; ++i) o << again;
    return out;
}

twin::Cpus gGameCpus, gBareCpus;

void chooseCpus() {
    const char* env = std::getenv("CUBBY_BENCH_CPUS");
    std::string spec = env ? env : "";
    if (spec == "none") return;
    if (spec.empty()) {
        long n = sysconf(_SC_NPROCESSORS_ONLN);
        if (n < 4) return;
        int c = static_cast<int>(n);
        gGameCpus = {c - 4, c - 3};
        gBareCpus = {c - 2, c - 1};
        return;
    }
    size_t slash = spec.find('/');
    gGameCpus = twin::parseCpus(spec.substr(0, slash));
    if (slash != std::string::npos) gBareCpus = twin::parseCpus(spec.substr(slash + 1));
}

/// Counts the lines holding `marker` in `text` from `from` on.
int countLines(const std::string& text, size_t from, const char* marker) {
    int n = 0;
    for (size_t at = text.find(marker, from); at != std::string::npos;
         at = text.find(marker, at + 1))
        ++n;
    return n;
}

/// The mean of the game's drawing reports ("Drawn in the last 60 frames: S screens a frame, L
/// live draws, ...") from `from` on.
void drawingReports(const std::string& text, size_t from, double& screens, double& live) {
    const char* marker = "Drawn in the last 60 frames: ";
    int n = 0;
    screens = live = 0;
    for (size_t at = text.find(marker, from); at != std::string::npos;
         at = text.find(marker, at + 1)) {
        double s = 0, l = 0;
        if (std::sscanf(text.c_str() + at + std::strlen(marker),
                        "%lf screens a frame, %lf live draws", &s, &l) == 2) {
            screens += s;
            live += l;
            ++n;
        }
    }
    if (n > 0) {
        screens /= n;
        live /= n;
    }
}

/// One round: both programs started together, `seconds` measured after 3 s (0: 4 s unmeasured,
/// to fill the caches).
Round runRound(const Scene& s, int displays[2], double seconds) {
    Round r;
    std::string work = binDir() + "/bench-scenes";
    fs::create_directories(work + "/scripts");
    fs::remove_all(work + "/data");
    std::string script = writeScript(s, work + "/scripts");
    const char* game = std::getenv("CUBBY_BENCH_GAME");
    const char* content = std::getenv("CUBBY_BENCH_CONTENT");
    std::vector<std::string> args = {game && *game ? game : binDir() + "/cubby",
                                     "--paced",
                                     "--seed",
                                     "1",
                                     "--ads",
                                     "off",
                                     "--data-dir",
                                     work + "/data",
                                     "--script",
                                     script};
    if (content && *content) {
        args.push_back("--content");
        args.push_back(content);
    }
    std::string cache = work + "/cache";
    twin::Child g = twin::spawn(args, displays[0], cache, gGameCpus, {"SDL_AUDIODRIVER=dummy"});
    twin::Child b = twin::spawn({binDir() + "/bench/bare_window"}, displays[1], cache, gBareCpus);
    auto t0 = Clock::now();
    bool gameUp = false, bareUp = false;
    int status = 0;
    auto stopBoth = [&] {
        twin::stop(g);
        twin::stop(b);
    };
    while ((!gameUp || !bareUp) && Clock::now() - t0 < std::chrono::seconds(60)) {
        twin::drain(g);
        twin::drain(b);
        gameUp = gameUp || g.seen.find("The first frame was shown") != std::string::npos;
        bareUp = bareUp || b.seen.find("first frame") != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!gameUp || !bareUp) {
        stopBoth();
        r.error = !gameUp ? "the game showed no frame: " + g.seen.substr(0, 400)
                          : "the bare program showed no frame: " + b.seen.substr(0, 400);
        return r;
    }
    // Watches both for `s` seconds; false when one of them ended on its own.
    auto watch = [&](double sec) {
        auto until = Clock::now() + std::chrono::duration<double>(sec);
        while (Clock::now() < until) {
            twin::drain(g);
            twin::drain(b);
            if (twin::exited(g, status) || twin::exited(b, status)) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    };
    if (seconds <= 0) {
        watch(4);
    } else {
        if (!watch(3)) {
            r.error = "a program ended in the settling time: " +
                      g.seen.substr(g.seen.size() > 600 ? g.seen.size() - 600 : 0);
            stopBoth();
            return r;
        }
        double g0 = 0, b0 = 0, g1 = 0, b1 = 0;
        long unused = 0;
        size_t gFrom = g.seen.size(), bFrom = b.seen.size();
        auto w0 = Clock::now();
        twin::sample(g.pid, g0, unused);
        twin::sample(b.pid, b0, unused);
        bool whole = watch(seconds);
        twin::sample(g.pid, g1, r.gamePeakKb);
        twin::sample(b.pid, b1, r.barePeakKb);
        double wall = std::chrono::duration<double>(Clock::now() - w0).count();
        twin::drain(g);
        twin::drain(b);
        if (!whole) {
            std::string tail = g.seen.substr(g.seen.size() > 600 ? g.seen.size() - 600 : 0);
            stopBoth();
            r.error =
                "a program ended before the measurement did (the script too short, or a "
                "failed expect?): " +
                tail;
            return r;
        }
        r.gameCpu = (g1 - g0) / wall;
        r.bareCpu = (b1 - b0) / wall;
        r.gameSlow = countLines(g.seen, gFrom, "A frame took");
        r.bareSlow = countLines(b.seen, bFrom, "slow frame");
        drawingReports(g.seen, gFrom, r.screens, r.live);
        r.frames = static_cast<int>(wall * 60 + 0.5);
        r.load = twin::loadAverage();
    }
    stopBoth();
    r.ok = true;
    return r;
}

int gDisplays[2] = {-1, -1};
pid_t gServers[2] = {-1, -1};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double seconds() {
    const char* env = std::getenv("CUBBY_BENCH_SECONDS");
    double s = env ? std::atof(env) : 0;
    return s > 0 ? s : 20;
}

void BM_SceneBesideBare(benchmark::State& state, const Scene* scene) {
    if (gServers[0] < 0 || gServers[1] < 0) {
        state.SkipWithError("could not start two Xvfb servers (is Xvfb installed?)");
        return;
    }
    Result res{scene->label, {}};
    for (auto _ : state) {
        Round warm = runRound(*scene, gDisplays, 0);  // the scene's pictures into the cache
        if (!warm.ok) {
            state.SkipWithError(warm.error.c_str());
            return;
        }
        for (int round = 0; round < 3; ++round) {
            Round r = runRound(*scene, gDisplays, seconds());
            if (!r.ok) {
                state.SkipWithError(r.error.c_str());
                return;
            }
            res.rounds.push_back(r);
        }
        state.SetIterationTime(1);
    }
    std::vector<double> cpu, mem, gc, bc, load;
    for (const Round& r : res.rounds) {
        cpu.push_back(r.gameCpu / r.bareCpu);
        mem.push_back(static_cast<double>(r.gamePeakKb) / static_cast<double>(r.barePeakKb));
        gc.push_back(r.gameCpu);
        bc.push_back(r.bareCpu);
        load.push_back(r.load);
    }
    state.counters["cpu_ratio"] = median(cpu);
    state.counters["memory_ratio"] = median(mem);
    state.counters["game_cpu_pct"] = median(gc) * 100;
    state.counters["bare_cpu_pct"] = median(bc) * 100;
    state.counters["load"] = median(load);
    std::vector<double> screens;
    for (const Round& r : res.rounds) screens.push_back(r.screens);
    state.counters["screens"] = median(screens);
    gResults.push_back(std::move(res));
}

// The voice answer in the window, in the same run: voice_bench's window sound path (the game's
// own window driver in the main room, SDL's disk driver reading a spoken sentence as the
// microphone and writing what the device played, a minute of sentences and answers, timed by
// the clock) on the game's display and cores, with the bare program beside it.
struct Voice {
    bool ran = false;
    std::string error;
    double minMs = 0, medianMs = 0, maxMs = 0, answers = 0, load = 0;
};
Voice gVoice;

/// A counter of Google Benchmark's console line ("name=1.17k" is 1170); -1 when absent.
double counter(const std::string& text, const std::string& name) {
    size_t at = text.find(name + "=");
    if (at == std::string::npos) return -1;
    double v = std::atof(text.c_str() + at + name.size() + 1);
    size_t end = text.find_first_of(" \n", at);
    if (end != std::string::npos && end > 0 && text[end - 1] == 'k') v *= 1000;
    return v;
}

void BM_VoiceAnswerBesideBare(benchmark::State& state) {
    gVoice.ran = true;
    if (gServers[0] < 0 || gServers[1] < 0) {
        state.SkipWithError("could not start two Xvfb servers (is Xvfb installed?)");
        return;
    }
    for (auto _ : state) {
        twin::Child v = twin::spawn(
            {binDir() + "/bench/voice_bench", "--benchmark_filter=AnswerDelayWindowSoundPath"},
            gDisplays[0], binDir() + "/bench-scenes/cache", gGameCpus);
        twin::Child b = twin::spawn({binDir() + "/bench/bare_window"}, gDisplays[1],
                                    binDir() + "/bench-scenes/cache", gBareCpus);
        int status = 0;
        auto t0 = Clock::now();
        while (!twin::exited(v, status) && Clock::now() - t0 < std::chrono::seconds(180)) {
            twin::drain(v);
            twin::drain(b);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        twin::drain(v);
        gVoice.load = twin::loadAverage();
        twin::stop(v);
        twin::stop(b);
        gVoice.medianMs = counter(v.seen, "answer_ms_median");
        gVoice.minMs = counter(v.seen, "answer_ms_min");
        gVoice.maxMs = counter(v.seen, "answer_ms_max");
        gVoice.answers = counter(v.seen, "answers");
        if (gVoice.medianMs < 0) {
            gVoice.error = "voice_bench gave no answer delay: " +
                           v.seen.substr(v.seen.size() > 400 ? v.seen.size() - 400 : 0);
            state.SkipWithError(gVoice.error.c_str());
            return;
        }
        state.SetIterationTime(1);
    }
    state.counters["answer_ms_median"] = gVoice.medianMs;
    state.counters["answer_ms_min"] = gVoice.minMs;
    state.counters["answer_ms_max"] = gVoice.maxMs;
    state.counters["written_ms"] = 56 * 1000.0 / 60;
}

std::string range(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    if (v.empty()) return "-";
    return v.front() == v.back() ? std::to_string(v.front())
                                 : std::to_string(v.front()) + "-" + std::to_string(v.back());
}

void printTable() {
    if (gVoice.ran && gVoice.error.empty())
        std::printf(
            "\nThe voice answer in the window (the end of the speech to the replay heard, "
            "written 56 frames = 933 ms): median %.0f ms, %.0f-%.0f ms over %.0f answers, "
            "load average %.1f.\n",
            gVoice.medianMs, gVoice.minMs, gVoice.maxMs, gVoice.answers, gVoice.load);
    if (gResults.empty()) return;
    std::printf(
        "\n| scene | CPU vs floor | peak memory vs floor | frames over 16.7 ms of work "
        "(of ~%d) | floor's frames over 16.7 ms | game / floor CPU %% | screens drawn a frame "
        "(live draws) | load average |\n",
        static_cast<int>(seconds() * 60));
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const Result& res : gResults) {
        std::vector<double> cpu, mem, gc, bc, load, screens, live;
        std::vector<int> gs, bs;
        for (const Round& r : res.rounds) {
            cpu.push_back(r.gameCpu / r.bareCpu);
            mem.push_back(static_cast<double>(r.gamePeakKb) / static_cast<double>(r.barePeakKb));
            gc.push_back(r.gameCpu * 100);
            bc.push_back(r.bareCpu * 100);
            load.push_back(r.load);
            gs.push_back(r.gameSlow);
            bs.push_back(r.bareSlow);
            screens.push_back(r.screens);
            live.push_back(r.live);
        }
        std::sort(load.begin(), load.end());
        std::printf("| %s | %.2fx | %.2fx | %s | %s | %.0f / %.0f | %.2f (%.0f) | %.1f-%.1f |\n",
                    res.label.c_str(), median(cpu), median(mem), range(gs).c_str(),
                    range(bs).c_str(), median(gc), median(bc), median(screens), median(live),
                    load.front(), load.back());
    }
    std::printf(
        "\nCores: game %s, floor %s. Medians of 3 rounds of %.0f s.\n",
        gGameCpus.empty()
            ? "any"
            : (std::to_string(gGameCpus.front()) + "-" + std::to_string(gGameCpus.back())).c_str(),
        gBareCpus.empty()
            ? "any"
            : (std::to_string(gBareCpus.front()) + "-" + std::to_string(gBareCpus.back())).c_str(),
        seconds());
}

}  // namespace

int main(int argc, char** argv) {
    chooseCpus();
    for (const Scene& s : kScenes)
        benchmark::RegisterBenchmark(("BM_SceneBesideBare/" + std::string(s.label)).c_str(),
                                     BM_SceneBesideBare, &s)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("BM_VoiceAnswerBesideBare", BM_VoiceAnswerBesideBare)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    gServers[0] = twin::startXvfb(gDisplays[0], gGameCpus);
    gServers[1] = twin::startXvfb(gDisplays[1], gBareCpus);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    twin::stopServer(gServers[0]);
    twin::stopServer(gServers[1]);
    printTable();
    return 0;
}
