// Pictures made at run time from encoded bytes (the cross-promotion's button pictures): a blank
// texture of a size, decoding an SVG document into it (which resizes it to the picture's own
// size), and a sprite covering the whole texture with a chosen pivot. The decoded document is
// kept in memory under its own content path, so the window draws it like any content picture.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"

namespace cubby {

class Texture2D {
  public:
    /// A blank texture of `width` x `height` pixels (it draws as nothing until loaded).
    static std::shared_ptr<Sprite> create(int width, int height);
    /// Decodes the bytes into the texture; false (and a log line) when they are not a picture
    /// the game can draw. SVG only: every picture of ours is one.
    static bool loadImage(Sprite& texture, const std::vector<uint8_t>& bytes);
    /// A sprite over the whole texture with its pivot at `pivot` (0..1 from the lower left).
    static std::shared_ptr<Sprite> makeSprite(const std::shared_ptr<Sprite>& texture, Vec2 pivot);
};

}  // namespace cubby
