/*
 * Uses a plain Sprite as the texture: loading measures the SVG, stores its text with Assets and
 * points the Sprite at it.
 */
#include "engine/render/Texture2D.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/render/SpriteLoader.h"

namespace cubby {

std::shared_ptr<Sprite> Texture2D::create(int width, int height) {
    auto t = std::make_shared<Sprite>();
    t->width = static_cast<float>(width);
    t->height = static_cast<float>(height);
    return t;
}

bool Texture2D::loadImage(Sprite& texture, const std::vector<uint8_t>& bytes) {
    static int next = 0;
    std::string text(bytes.begin(), bytes.end());
    float w = 0, h = 0;
    std::string err;
    // On failure the texture keeps its old path and size.
    if (!SpriteLoader::svgSize(text, w, h, err)) {
        Log::line("A picture made at run time could not be decoded (" + err + ").");
        return false;
    }
    // The counter gives each load a new path, so sprites copied from this texture earlier still
    // name their own document.
    texture.path = "memory/picture" + std::to_string(++next) + ".svg";
    Assets::putFile(texture.path, std::move(text));
    texture.width = w;
    texture.height = h;
    texture.placeholder = false;
    return true;
}

std::shared_ptr<Sprite> Texture2D::makeSprite(const std::shared_ptr<Sprite>& texture, Vec2 pivot) {
    // A copy, so the pivot change does not reach the texture.
    auto s = std::make_shared<Sprite>(*texture);
    s->pivot = pivot;
    return s;
}

}  // namespace cubby
