/*
 * Copies SDL's list of preferred languages into strings, adding the country after an underscore
 * where there is one, then frees the list.
 */
#include "engine/sdl/SdlLocales.h"

#include <SDL.h>

namespace cubby::sdl {

std::vector<std::string> preferredLocales() {
    std::vector<std::string> out;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) return out;
    for (SDL_Locale* l = list; l->language; ++l) {
        std::string code = l->language;
        if (l->country) code += std::string("_") + l->country;
        out.push_back(code);
    }
    SDL_free(list);
    return out;
}

}  // namespace cubby::sdl
