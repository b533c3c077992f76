// A text on a canvas, in a TrueType font from content (DejaVu Sans Bold unless set), fontSize
// in canvas units, placed in its rectangle by `alignment`; lines longer than the rectangle wrap
// at spaces. With resizeTextForBestFit the size is the largest from resizeTextMinSize to
// resizeTextMaxSize at which the wrapped text fits its rectangle; the fit is estimated from
// DejaVu Sans Bold's average advance, so headless runs and the window agree on it. The script
// runner's "print text" reads `text`. A text from the string tables names its entry in `textKey`
// (content gives that instead of `text`): the loader fills `text` from it in the language now,
// and relanguageAll() fills it again after the language changes.
#pragma once

#include <string>

#include "engine/render/DrawList.h"
#include "engine/scene/Inspect.h"
#include "engine/ui/Graphic.h"

namespace cubby {

class Text : public Graphic, public TextSource {
  public:
    std::string text;
    /// The string table entry `text` comes from ("" for a text the code sets).
    std::string textKey;
    std::string font = "fonts/DejaVuSans-Bold.ttf";
    int fontSize = 14;
    /// The largest font size content may give (fontSize and both best-fit bounds).
    static constexpr int kMaxFontSize = 1000;
    TextAlign alignment = TextAlign::UpperLeft;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    Text() { color = {0.196f, 0.196f, 0.196f, 1}; }

    /// The size the text is drawn at in canvas units (fontSize, or the best fit; in a language
    /// other than English a text too long for its box at fontSize shrinks to fit).
    int shownFontSize() const;
    /// `s` with line breaks put at spaces so that no line is estimated wider than `width` at
    /// `size` (a single word wider than that keeps its own line).
    static std::string wrap(const std::string& s, float size, float width);
    /// The estimated size of `s` at `size` wrapped at spaces to `wrapWidth` (0: no wrapping):
    /// the width of the longest line and the height of all lines.
    static Vec2 estimateSize(const std::string& s, float size, float wrapWidth = 0);

    std::string displayedText() const override { return text; }
    /// Fills every Text and TextMesh of the loaded scenes that has a key again from the string
    /// tables (after the language changed).
    static void relanguageAll();
    void populate(DrawList& list, const GraphicContext& ctx) override;

  private:
    int shownFontSizeIn(Rect r) const;

    // The size and the wrapped lines of the last frame, found again only when the text, its
    // sizes or its rectangle change.
    struct Laid {
        std::string text;
        int fontSize = 0, minSize = 0, maxSize = 0;
        bool bestFit = false;
        float w = -1, h = -1;
        int shown = 0;
        uint64_t language = 0;  // the language's generation it was laid out in
        std::string lines;
    };
    Laid laid_;
};

}  // namespace cubby
