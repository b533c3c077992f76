// Hands one WAV file to the headless microphone and to the sound loader, as the game does, and
// reports what each made of it and the peak memory of the whole run. Built without the
// sanitizers (whose shadow memory cannot live under an address-space limit), so that
// wav_memory.sh can run it under `ulimit -v`. Exit 1 when the peak passes the bound given.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/headless/FileCapture.h"

using namespace cubby;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: wav_memory_probe FILE.wav MAX_MB\n");
        return 2;
    }
    const std::string file = argv[1];
    const long maxMb = std::atol(argv[2]);
    Log::setEcho(false);

    headless::FileCapture mic;
    std::string why;
    if (mic.play(file, &why)) {
        std::string openWhy;
        mic.open("", 44100, openWhy);
        const int64_t before = mic.remaining();
        for (int frame = 0; frame < 600; ++frame) mic.advance(1.0 / 60.0);  // ten seconds
        std::printf("microphone: hears it (%lld of %lld samples heard)\n",
                    static_cast<long long>(before - mic.remaining()),
                    static_cast<long long>(before));
        if (mic.remaining() >= before) return 1;  // it must have moved on
    } else {
        std::printf("microphone: refused (%s)\n", why.c_str());
    }

    if (auto clip = audio::AudioClip::loadWav(file)) {
        std::printf("sound: loaded, %d frames\n", clip->samples());
    } else {
        auto lines = Log::recent(1);
        std::printf("sound: refused (%s)\n", lines.empty() ? "" : lines.back().c_str());
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long peakMb = usage.ru_maxrss / 1024;
    std::printf("peak memory: %ld MB\n", peakMb);
    return peakMb < maxMb ? 0 : 1;
}
