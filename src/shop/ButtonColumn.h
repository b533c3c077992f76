// The room's left column of round buttons (the mini-games, dance and fart buttons of the room
// interface, then the room's own: brush and shower, walk and run, jump). When some of them hide
// (the dance button while Cubby showers, runs or jumps, the bathroom's tools during a toilet
// visit) the others close up so the column has no holes. The column closes up towards its
// bottom: the buttons under a hidden one keep their place, so the button a child just pressed
// (shower, walk, jump) never moves away from under the finger; those above move down a slot.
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

    /// The anchored y of each listed button, given which of them are shown: the shown ones
    /// take the lowest slots, in order. Hidden ones get no slot (their entry is left as is).
    static void layOut(const std::vector<bool>& shown, float top, float pitch,
                       std::vector<float>& y);

  private:
    bool resolve();
    bool resolved_ = false;
    std::vector<Ref<GameObject>> found_;
    std::vector<bool> shown_;
    std::vector<float> y_;
};

}  // namespace cubby
