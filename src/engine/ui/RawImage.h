// A whole texture on a canvas (a background, a camera picture), with uvRect choosing the part
// of it to show in 0..1 texture coordinates from its lower-left corner. No texture: a flat
// rectangle of the graphic's colour.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace cubby {

class RawImage : public Graphic {
  public:
    std::shared_ptr<Sprite> texture;
    Rect uvRect = {0, 0, 1, 1};

    void populate(DrawList& list, const GraphicContext& ctx) override;
};

}  // namespace cubby
