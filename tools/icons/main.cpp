// Rasterises the game's icon to the PNG sizes of the desktop icon theme, with the same SVG
// renderer the game draws its art with, so the menu shows exactly the picture the game has.
//
//   cubby_icons ICON.svg OUT_DIR NAME SIZE...   writes OUT_DIR/<SIZE>x<SIZE>/apps/NAME.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s ICON.svg OUT_DIR NAME SIZE...\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[2];
    const std::string name = argv[3];
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "cubby_icons: size %s is not between 8 and 1024\n", argv[i]);
            return 2;
        }
        SDL_RWops* src = SDL_RWFromFile(argv[1], "rb");
        if (!src) {
            std::fprintf(stderr, "cubby_icons: cannot read %s: %s\n", argv[1], SDL_GetError());
            return 1;
        }
        SDL_Surface* picture = IMG_LoadSizedSVG_RW(src, size, size);
        SDL_RWclose(src);
        if (!picture) {
            std::fprintf(stderr, "cubby_icons: %s is not a picture: %s\n", argv[1], IMG_GetError());
            return 1;
        }
        const std::string sized = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path dir = out / sized / "apps";
        std::filesystem::create_directories(dir);
        const std::string file = (dir / (name + ".png")).string();
        const int saved = IMG_SavePNG(picture, file.c_str());
        SDL_FreeSurface(picture);
        if (saved != 0) {
            std::fprintf(stderr, "cubby_icons: cannot write %s: %s\n", file.c_str(),
                         IMG_GetError());
            return 1;
        }
    }
    return 0;
}
