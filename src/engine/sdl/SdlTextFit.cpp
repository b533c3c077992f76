#include "engine/sdl/SdlTextFit.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace cubby::sdl {

namespace {
// Rounding and the rasteriser's antialiasing: half a pixel either way is not a fault.
constexpr float kSlack = 1.0f;
}  // namespace

void SdlTextFit::check(const DrawCommand& c, const Rect& at) {
    // Texts standing in the world (TextMesh) have no box of their own to overflow.
    // A panel scaling in from nothing draws its texts at a pixel or two for a frame: only a
    // text at a size someone can read is judged.
    if (!c.ownerId || c.fontSize < 10 || c.box.w < 1 || c.box.h < 1) return;
    // Lines stand at whole pixels, so a paragraph drawn small (a panel scaling in) is a pixel
    // or two taller for each few lines than at its own size: a twenty-fifth of the box's
    // height is allowed for that.
    bool wide = at.w > c.box.w + kSlack, tall = at.h > c.box.h + std::max(kSlack, c.box.h / 25);
    bool cut = c.clipped && (at.x < c.clip.x - kSlack || at.y < c.clip.y - kSlack ||
                             at.x + at.w > c.clip.x + c.clip.w + kSlack ||
                             at.y + at.h > c.clip.y + c.clip.h + kSlack);
    if (!wide && !tall && !cut) return;
    const GameObject* g = World::get().byId(c.ownerId);
    std::string path = g ? g->path() : "?";
    if (!said_.insert(path + "\n" + c.text).second) return;
    char sizes[160];
    if (cut)
        std::snprintf(sizes, sizeof sizes, "is cut by its mask: %.0f x %.0f px, %.0f x %.0f shown",
                      static_cast<double>(at.w), static_cast<double>(at.h),
                      static_cast<double>(c.clip.w), static_cast<double>(c.clip.h));
    else
        std::snprintf(sizes, sizeof sizes, "needs %.0f x %.0f px in a box of %.0f x %.0f",
                      static_cast<double>(at.w), static_cast<double>(at.h),
                      static_cast<double>(c.box.w), static_cast<double>(c.box.h));
    std::string words = c.text;
    for (char& ch : words)
        if (ch == '\n') ch = ' ';
    Log::debug("Text does not fit: \"" + path + "\" " + sizes + " at " +
               std::to_string(static_cast<int>(c.fontSize)) + " px: \"" + words + "\"");
}

}  // namespace cubby::sdl
