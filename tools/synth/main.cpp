// cubby_synth OUTDIR [--readme]: synthesises every sound of the game into OUTDIR/<name>.wav.
// The output is the same on every run: nothing depends on the time, the machine or a seed
// that is not written here. With CUBBY_SYNTH_TIMES set it prints how long each sound took.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "SoundList.h"

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--readme") == 0) {
        for (const auto& s : synth::soundList()) {
            std::printf("| `sounds/%s.wav` | %s%s |\n", s.name, s.what, s.loops ? " (loops)" : "");
        }
        return 0;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: cubby_synth OUTDIR | --readme\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int failed = 0;
    for (const auto& s : synth::soundList()) {
        auto began = std::chrono::steady_clock::now();
        synth::Track t = s.make();
        if (std::getenv("CUBBY_SYNTH_TIMES")) {
            std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
            std::fprintf(stderr, "%-16s %.2f s\n", s.name, took.count());
        }
        std::string path = (dir / (std::string(s.name) + ".wav")).string();
        if (!t.writeWav(path)) {
            std::fprintf(stderr, "cubby_synth: cannot write %s\n", path.c_str());
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
