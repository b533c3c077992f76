// Text standing in the world (the TV's letter, a score on a board). One em of the font is
// characterSize * fontSize / 10 world units (scaled by the transform), so fontSize 10 at
// characterSize 1 is one world unit. `anchor` says which point of the text block sits on the
// object's position; `alignment` lines up the lines of a text of several lines ("\n").
// Turns are not shown: the text always faces the camera.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Inspect.h"

namespace cubby {

enum class TextAlignment { Left, Center, Right };
std::vector<std::pair<const char*, TextAlignment>> cubbyEnumNames(TextAlignment);

class TextMesh : public Renderer, public TextSource {
  public:
    std::string text;
    /// The string table entry `text` comes from ("" for a text the code sets); see Text.
    std::string textKey;
    /// The font's size; 0 means the default (13).
    int fontSize = 13;
    float characterSize = 1;
    Color color = Color::white();
    TextAlign anchor = TextAlign::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    /// Content path of a TrueType font ("" for the game's DejaVu Sans Bold).
    std::string font;

    /// Height of one em in world units, before the transform's scale.
    float emHeight() const;

    std::string displayedText() const override { return text; }
    void draw(DrawList& list, const Camera& camera) override;
};

}  // namespace cubby
