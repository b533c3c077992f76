// Notices a text that does not fit its box where it is laid out: the size SDL2_ttf measured
// for it against the box its element gives it, and against the mask that cuts what is drawn.
// Each text that does not fit says so once, in one developer's line of the log ("print log"
// reads it; stderr only with --verbose), naming the object, the words and both sizes:
//   Text does not fit: "Card/Button - Save/Text" needs 236 x 34 px in a box of 200 x 56: ...
// A text that fits costs two comparisons.
#pragma once

#include <set>
#include <string>

#include "engine/base/Math.h"

namespace cubby {
struct DrawCommand;
}

namespace cubby::sdl {

class SdlTextFit {
  public:
    /// `at` is where the text is drawn, in the same units as the command's box.
    void check(const DrawCommand& c, const Rect& at);
    void clear() { said_.clear(); }

  private:
    std::set<std::string> said_;
};

}  // namespace cubby::sdl
