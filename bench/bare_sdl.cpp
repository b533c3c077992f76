// The yardstick for the window's cost: a bare SDL program that opens a 540 x 960 window the way
// the game does, and each frame clears, draws `quads` textured quads (one SDL_RenderGeometry
// call each, blended and linearly filtered, as the game's backend draws pictures) and presents,
// sleeping until the next 1/60 s. It uses nothing of the engine. window_bench runs it beside
// the gallery in the same program.
#include "bare_sdl.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

namespace bench {

BareResult runBareSdl(int quads, float side, int frames, const std::string& svgFile) {
    BareResult r;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        r.error = SDL_GetError();
        return r;
    }
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                     960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* ren = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!ren) {
        r.error = SDL_GetError();
        if (w) SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return r;
    }
    SDL_RenderSetLogicalSize(ren, 540, 960);
    SDL_RendererInfo info;
    SDL_GetRendererInfo(ren, &info);
    r.driver = info.name;
    // One picture, rasterised once, as the game does for each of its pictures.
    SDL_RWops* rw = SDL_RWFromFile(svgFile.c_str(), "rb");
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, 96, 96) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Texture* tex = s ? SDL_CreateTextureFromSurface(ren, s) : nullptr;
    if (s) SDL_FreeSurface(s);
    // Blended and smoothly filtered, as the game draws its pictures.
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    if (tex) SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);

    using Clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    timespec c0;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c0);
    auto start = Clock::now(), deadline = start;
    double work = 0;
    for (int f = 0; f < frames; ++f) {
        auto t0 = Clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(ren, 253, 241, 220, 255);
        SDL_RenderClear(ren);
        for (int q = 0; q < quads; ++q) {
            // Squares of the given side turning slowly about their centres, spread over the screen.
            float cx = static_cast<float>((q * 53) % 540), cy = static_cast<float>((q * 97) % 960);
            float a = static_cast<float>(f) * 0.02f + static_cast<float>(q);
            float h = side * 0.70710678f;
            float dx = h * std::cos(a), dy = h * std::sin(a);
            SDL_Color col{255, 255, 255, 255};
            SDL_Vertex v[4] = {{{cx - dx, cy - dy}, col, {0, 0}},
                               {{cx + dy, cy - dx}, col, {1, 0}},
                               {{cx + dx, cy + dy}, col, {1, 1}},
                               {{cx - dy, cy + dx}, col, {0, 1}}};
            static const int idx[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(ren, tex, v, 4, idx, 6);
        }
        SDL_RenderPresent(ren);
        work += std::chrono::duration<double>(Clock::now() - t0).count();
        deadline += period;
        auto now = Clock::now();
        if (deadline < now - period) deadline = now;
        std::this_thread::sleep_until(deadline);
    }
    double wall = std::chrono::duration<double>(Clock::now() - start).count();
    timespec c1;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c1);
    double cpu = static_cast<double>(c1.tv_sec - c0.tv_sec) +
                 static_cast<double>(c1.tv_nsec - c0.tv_nsec) * 1e-9;
    r.ok = true;
    r.workPerFrame = work / frames;
    r.wallPerFrame = wall / frames;
    r.cpuShare = cpu / wall;
    if (tex) SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return r;
}

}  // namespace bench
