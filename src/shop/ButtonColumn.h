// The room's left column of round buttons (the mini-games, dance and fart buttons of the room
// interface, then the room's own: brush and shower, walk and run, jump). Each button has a slot
// of its own, by its place in the list, and keeps it in every mode: when some of them hide (the
// dance button while Cubby showers or jumps, the bathroom's tools during a toilet visit) their
// slots stay empty and no other button moves, so a child finds every button where it always is.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/ui.h"

namespace cubby {

class ButtonColumn : public Component {
  public:
    /// The buttons from top to bottom, by object name (the interface's buttons are made when the
    /// room starts, so they are found by name once they exist).
    std::vector<std::string> buttons;
    /// The top slot's anchored y (the buttons hang from the screen's top left) and the step
    /// from one slot to the next.
    float top = -116;
    float pitch = 98;

    void lateUpdate() override;

    /// The anchored y of the slot of the button at `index` in the list.
    static float slotY(std::size_t index, float top, float pitch) {
        return top - pitch * static_cast<float>(index);
    }

  private:
    bool resolve();
    bool resolved_ = false;
    std::vector<Ref<GameObject>> found_;
};

}  // namespace cubby
