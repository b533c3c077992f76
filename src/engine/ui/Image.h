// A picture on a canvas: `sprite`, or `overrideSprite` while one is set (the room code swaps a
// button's look that way), tinted by the graphic's colour. Its kind `type` is "imageType" in
// content, where "type" names the component. A Filled image shows only part of
// the picture, `fillAmount` (0..1) of it: Horizontal from the left (fillOrigin 0) or right (1),
// Vertical from the bottom (0) or top (1), Radial360 sweeping round the centre from the bottom
// (0), right (1), top (2) or left (3), clockwise unless fillClockwise is false. Sliced and
// Tiled pictures are drawn like Simple ones. preserveAspect fits the picture inside the
// rectangle without stretching it (placed by the pivot).
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace cubby {

enum class ImageType { Simple, Sliced, Tiled, Filled };
std::vector<std::pair<const char*, ImageType>> cubbyEnumNames(ImageType);
enum class FillMethod { Horizontal, Vertical, Radial360 };
std::vector<std::pair<const char*, FillMethod>> cubbyEnumNames(FillMethod);

class Image : public Graphic {
  public:
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Sprite> overrideSprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    /// The picture drawn now: the override when set, else `sprite` (may be null: a flat colour).
    Sprite* activeSprite() const { return overrideSprite ? overrideSprite.get() : sprite.get(); }
    /// Sizes the element to the picture's own size in pixels.
    void SetNativeSize();

    /// The parts of the rectangle a fill shows, as rectangles in 0..1 of it (x right, y up);
    /// the picture's part of each is the same rectangle. A radial fill's cut edge is built
    /// from `radialSteps` strips per quarter, so the picture is never distorted.
    static std::vector<Rect> fillPieces(FillMethod method, int origin, float amount, bool clockwise,
                                        int radialSteps);
    /// The same, added to `out`.
    static void fillPiecesInto(std::vector<Rect>& out, FillMethod method, int origin, float amount,
                               bool clockwise, int radialSteps);

    void populate(DrawList& list, const GraphicContext& ctx) override;
};

}  // namespace cubby
