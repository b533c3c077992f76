// The room manager's set-up before the first frame, in this order: the pet from the template
// "Character" handed to the room's controller, the room interface from "EpicBasicButtonCanvas",
// the screen fader and the cross-promotion button, the controller's bathroom buttons and sound
// player, every button of the interface wired (performance buttons only where the room offers
// them), the locks of what is owned hidden, the coin counter, the bedroom's part, and the
// current room's button highlighted. A missing piece is logged and skipped.
#pragma once

namespace cubby {

class RoomUIManager;

class RoomSetUp {
  public:
    static void run(RoomUIManager& room);
    /// Makes the day's present when one waits and the room has none yet.
    static void offerPresent();
};

}  // namespace cubby
