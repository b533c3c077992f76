// Lays out the interface below it mirrored while the language is written right to left, as
// readers of such a language expect: every element stands at the mirrored place (anchors,
// pivot and position about the vertical middle of its parent), so that a row reads from the
// right; texts lined up to the left line up to the right and the reverse; and the `arrows`
// (back and next, which point the way they lead) turn round. Pictures of things do not turn,
// nor do the rooms and Cubby, which are not below any of these. Switching the language back
// lays it out as content wrote it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace cubby {

class GameObject;

class MirrorRightToLeft : public Component {
  public:
    /// Pictures that point the way they lead (a back arrow): turned round too.
    std::vector<Ref<GameObject>> arrows;
    /// Elements that move to their mirrored place but keep their insides as drawn: a picture
    /// whose parts belong together, such as the coin counter's coin and the count beside it.
    std::vector<Ref<GameObject>> keep;

    void start() override;
    void update() override;
    /// Whether the elements below stand mirrored now.
    bool mirrored() const { return mirrored_; }

  private:
    void follow();
    void flip();
    bool mirrored_ = false;
    uint64_t seen_ = 0;
};

}  // namespace cubby
