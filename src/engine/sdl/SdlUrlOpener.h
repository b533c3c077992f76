// The window's way out to the system: SDL_OpenURL hands a checked address to the desktop's
// handler (xdg-open on Linux, the browser or mail program on a phone).
#pragma once

#include "engine/core/UrlOpener.h"

namespace cubby::sdl {

class SdlUrlOpener : public UrlOpener {
  public:
    bool open(const std::string& url) override;
};

}  // namespace cubby::sdl
