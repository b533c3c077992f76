/*
 * Passes the address to SDL_OpenURL unchanged; when SDL reports failure, logs its error and
 * returns false.
 */
#include "engine/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace cubby::sdl {

bool SdlUrlOpener::open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::line("Could not open " + url + " (" + SDL_GetError() + ").");
        return false;
    }
    return true;
}

}  // namespace cubby::sdl
