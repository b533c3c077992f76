/*
 * Turns a text placed in the world into a single Text draw command. The em height in world units
 * becomes a pixel size through the camera, and the block hangs from the object's projected
 * position by means of an oversized box.
 */
#include "engine/render/TextMesh.h"

#include "engine/content/Registry.h"
#include "engine/render/Camera.h"

namespace cubby {

std::vector<std::pair<const char*, TextAlignment>> cubbyEnumNames(TextAlignment) {
    return {{"Left", TextAlignment::Left},
            {"Center", TextAlignment::Center},
            {"Right", TextAlignment::Right}};
}

CUBBY_COMPONENT(TextMesh) {
    b.base<Renderer>();
    b.field("text", &TextMesh::text);
    b.field("textKey", &TextMesh::textKey);
    b.field("fontSize", &TextMesh::fontSize);
    b.field("characterSize", &TextMesh::characterSize);
    b.field("color", &TextMesh::color);
    b.field("anchor", &TextMesh::anchor);
    b.field("alignment", &TextMesh::alignment);
    b.field("font", &TextMesh::font);
}

float TextMesh::emHeight() const {
    // A fontSize of 0 or less counts as 13, so with characterSize 1 the em is 13 / 10 = 1.3 world
    // units.
    return characterSize * static_cast<float>(fontSize > 0 ? fontSize : 13) / 10.0f;
}

void TextMesh::draw(DrawList& list, const Camera& camera) {
    if (text.empty() || color.a <= 0 || !visibleTo(camera)) return;
    const Mat4 world = transform().worldMatrix();
    float px = emHeight() * pixelScale(world, camera).y;
    // Both early returns come before emplace(), so a hidden or sub-pixel text leaves no
    // half-filled command in the list.
    if (px < 1) return;
    Vec2 at = camera.worldToDrawPoint(world.translation());
    // A box far bigger than any text, placed so that the anchor point is the box's matching
    // point; the backend then puts the block in the box by `align`.
    const float big = 8192;
    // Anchor number 4 gives column 1 and row 1: the box starts 4096 before the point on both axes,
    // so its centre lies on it.
    int col = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    Rect box{at.x - big * 0.5f * static_cast<float>(col),
             at.y - big * 0.5f * static_cast<float>(row), big, big};
    DrawCommand& cmd = list.emplace();
    cmd.kind = DrawCommand::Kind::Text;
    cmd.text = text;
    cmd.fontSize = px;
    cmd.align = anchor;
    cmd.justify = alignment == TextAlignment::Left     ? TextJustify::Left
                  : alignment == TextAlignment::Center ? TextJustify::Center
                                                       : TextJustify::Right;
    cmd.box = box;
    cmd.font = font;
    cmd.color = lit(color);
}

}  // namespace cubby
