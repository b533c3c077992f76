// The languages the user's system prefers, most wanted first ("de_AT", "en"), from SDL.
#pragma once

#include <string>
#include <vector>

namespace cubby::sdl {

/// Empty when the system says nothing (or SDL cannot tell).
std::vector<std::string> preferredLocales();

}  // namespace cubby::sdl
