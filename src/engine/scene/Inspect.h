// Small interfaces through which the script runner and the developer overlay read what the
// player sees, without knowing the concrete component types.
#pragma once

#include <string>

namespace cubby {

/// A component that shows a text (interface text, 3D text).
class TextSource {
  public:
    virtual ~TextSource() = default;
    virtual std::string displayedText() const = 0;
};

/// A component that plays named animation states (the clip player, the state machine).
class AnimationStateSource {
  public:
    virtual ~AnimationStateSource() = default;
    /// The state playing now, or "" for none.
    virtual std::string playingState() const = 0;
};

}  // namespace cubby
