// Costs of the sound engine: mixing, the spectrum the voice check takes every frame, and how
// long a sample takes from the capture device to the recording the game reads.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <thread>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/Recorder.h"
#include "engine/base/Log.h"
#include "engine/sdl/SdlCapture.h"

namespace {

using namespace cubby;
using Clock = std::chrono::steady_clock;

std::shared_ptr<audio::AudioClip> tone(double hz, int rate, int frames) {
    auto clip = audio::AudioClip::create("tone", frames, 1, rate);
    for (int i = 0; i < frames; ++i) {
        clip->data()[static_cast<size_t>(i)] =
            0.2f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
    }
    return clip;
}

// Eight voices as a busy room has them: music, the listening voice, effects, and two pitched
// (the cub's replayed voice at 1.6 and a slowed clip). One iteration mixes one second of audio
// in frame-sized blocks, so the time per iteration is the share of a core the mixer needs.
void BM_MixOneSecondEightVoicesTwoPitched(benchmark::State& state) {
    audio::Mixer mixer;
    std::vector<std::shared_ptr<audio::Voice>> voices;
    for (int i = 0; i < 8; ++i) {
        auto v = mixer.createVoice();
        v->setClip(tone(220.0 + 55 * i, i == 7 ? 22050 : 44100, 44100 * 3));
        v->setLoop(true);
        if (i == 0) v->setPitch(1.6f);
        if (i == 1) v->setPitch(0.8f);
        if (i == 2) v->setMute(true);
        v->play();
        voices.push_back(v);
    }
    std::vector<float> out(735 * 2);
    for (auto _ : state) {
        for (int block = 0; block < 60; ++block) mixer.mix(out.data(), 735, 2);
        benchmark::DoNotOptimize(out.data());
    }
    // Percent of one core: CPU seconds per second of audio, times 100.
    state.counters["corePercent"] = benchmark::Counter(
        0.01, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixOneSecondEightVoicesTwoPitched)->Unit(benchmark::kMillisecond);

void BM_SpectrumOfAVoice(benchmark::State& state) {
    const int bins = static_cast<int>(state.range(0));
    audio::Mixer mixer;
    auto v = mixer.createVoice();
    v->setClip(tone(440, 44100, 44100));
    v->setLoop(true);
    v->play();
    std::vector<float> out(735 * 2);
    for (int block = 0; block < 30; ++block) mixer.mix(out.data(), 735, 2);
    std::vector<float> spectrum(static_cast<size_t>(bins));
    for (auto _ : state) {
        v->getSpectrumData(spectrum, 0, audio::FftWindow::BlackmanHarris);
        benchmark::DoNotOptimize(spectrum.data());
    }
}
BENCHMARK(BM_SpectrumOfAVoice)->Arg(1024)->Arg(8192)->Unit(benchmark::kMicrosecond);

// Capture latency through the real SDL capture path. SDL's disk driver reads the "microphone"
// from a file; here the file is a named pipe that a writer thread fills in real time, 256
// samples every 5.8 ms, noting when each block went in. The main loop pumps the capture and
// checks the recording's position, as the game does; a block's latency is the time from its
// write into the pipe to the first pump after which the recording holds all of it. The disk
// driver reads the pipe in device buffers of 512 samples, as a sound card would. The pump
// period (the frame time) is the argument in milliseconds.
void BM_CaptureLatencyThroughSdlDiskDriver(benchmark::State& state) {
    const auto pumpEvery = std::chrono::microseconds(state.range(0) * 1000);
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("cubby_latency_" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::create_directories(dir);
    std::string fifo = (dir / "mic.fifo").string();
    ::unlink(fifo.c_str());
    if (::mkfifo(fifo.c_str(), 0600) != 0) {
        state.SkipWithError("cannot make a named pipe");
        return;
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", fifo.c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", (dir / "out.raw").string().c_str(), 1);
    Log::setEcho(false);
    std::signal(SIGPIPE, SIG_IGN);  // the reader goes away before the writer has finished

    constexpr int kBlock = 256, kBlocks = 700;  // about 4 s
    std::vector<Clock::time_point> written(kBlocks);
    std::atomic<int> blocksWritten{0};
    std::thread writer([&] {
        FILE* f = std::fopen(fifo.c_str(), "wb");  // waits for SDL to open the reading end
        if (!f) return;
        std::vector<float> block(kBlock, 0.25f);
        auto start = Clock::now();
        for (int b = 0; b < kBlocks; ++b) {
            std::this_thread::sleep_until(
                start + std::chrono::microseconds(static_cast<long>(b * kBlock * 1e6 / 44100)));
            written[static_cast<size_t>(b)] = Clock::now();
            std::fwrite(block.data(), sizeof(float), block.size(), f);
            std::fflush(f);
            blocksWritten.store(b + 1, std::memory_order_release);
        }
        std::fclose(f);
    });

    std::vector<double> latencies;
    for (auto _ : state) {
        sdl::SdlCapture capture;
        audio::Recorder mic(&capture);
        auto clip = mic.start("", false, 10, 44100);
        if (!mic.isRecording("")) {
            // Let the writer's open go through so that it can finish.
            int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            state.SkipWithError("the disk driver's capture did not open");
            break;
        }
        int seen = 0;
        auto until = Clock::now() + std::chrono::seconds(8);
        auto next = Clock::now();
        while (seen < kBlocks - 2 && Clock::now() < until) {
            next += pumpEvery;
            std::this_thread::sleep_until(next);
            capture.pump();
            auto now = Clock::now();
            int complete = std::min(mic.getPosition("") / kBlock,
                                    blocksWritten.load(std::memory_order_acquire));
            for (; seen < complete; ++seen) {
                latencies.push_back(std::chrono::duration<double, std::milli>(
                                        now - written[static_cast<size_t>(seen)])
                                        .count());
            }
        }
        mic.end("");
        state.SetIterationTime(latencies.empty() ? 0 : latencies.back() / 1000);
    }
    writer.join();
    std::filesystem::remove_all(dir);
    if (latencies.size() < 100) return;
    // The first blocks wait for the device to start; measure the steady state.
    latencies.erase(latencies.begin(), latencies.begin() + 40);
    std::sort(latencies.begin(), latencies.end());
    double sum = 0;
    for (double l : latencies) sum += l;
    state.counters["meanMs"] = sum / static_cast<double>(latencies.size());
    state.counters["p95Ms"] = latencies[latencies.size() * 95 / 100];
    state.counters["maxMs"] = latencies.back();
    state.counters["blocks"] = static_cast<double>(latencies.size());
}
BENCHMARK(BM_CaptureLatencyThroughSdlDiskDriver)
    ->Arg(16)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
