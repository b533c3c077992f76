// The yardstick for the game's window as a whole program: a bare SDL program that opens a
// 540 x 960 window the way the game does (resizable, the accelerated renderer, the same logical
// size) and each frame presents one opaque 540 x 960 picture, paced to 60 fps, until it is
// closed or sent SIGTERM. It uses nothing of the engine. It prints "first frame" on stdout once
// the first frame is presented, so that a launch can be timed from outside, as window_bench's
// BM_MainRoomBesideBare does with the game beside it, and "slow frame N ms" for every frame
// whose own work (all but the wait) passed 1/60 s, as the game logs its own with --paced.
//
//   bare_window [PICTURE.svg]   (default: a flat gradient made in memory)
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                     960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* ren = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!ren) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderSetLogicalSize(ren, 540, 960);
    // One opaque picture of the window's size: a room background when given, else a gradient.
    SDL_Surface* s = nullptr;
    if (argc > 1) {
        SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
        s = rw ? IMG_LoadSizedSVG_RW(rw, 540, 960) : nullptr;
        if (rw) SDL_RWclose(rw);
    }
    if (!s) {
        s = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 540; ++x)
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                    SDL_MapRGBA(s->format, static_cast<Uint8>(x * 255 / 540),
                                static_cast<Uint8>(y * 255 / 960), 180, 255);
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(ren, s);
    SDL_FreeSurface(s);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);

    using Clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    auto deadline = Clock::now();
    bool first = true;
    for (bool running = true; running;) {
        auto woke = Clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = false;
        SDL_RenderCopy(ren, tex, nullptr, nullptr);
        SDL_RenderPresent(ren);
        if (first) {
            std::printf("first frame\n");
            std::fflush(stdout);
            first = false;
        }
        auto now = Clock::now();
        double ms = std::chrono::duration<double, std::milli>(now - woke).count();
        if (ms > 1000.0 / 60) {
            std::printf("slow frame %.1f ms\n", ms);
            std::fflush(stdout);
        }
        deadline += period;
        if (deadline < now - period) deadline = now;
        std::this_thread::sleep_until(deadline);
    }
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
