// A picture hint for a game's first play: it shows its `hint` object (a finger tapping, a phone
// tilting: pictures animated by their own clips, no words) once `waitFor` is active (at once
// when no `waitFor` is set), after `delay` seconds, and hides it again after `showFor` seconds or
// as soon as the player does what it shows: a press (`hideOnPress`) or a tilt (`hideOnTilt`).
// The saved key `key` remembers that it was shown, so each game shows its hint once.
//
//   { "type": "FirstPlayHint", "key": "HintFairy", "hint": "Hint/Picture",
//     "waitFor": "GamePlayPanel", "delay": 0.4, "showFor": 5 }
//
// The times are real seconds (a hint runs on while the game's clock stands still); the hint
// ends early when `waitFor` is hidden again (the game paused or left) and is not shown again.
#pragma once

#include <string>

#include "platform/scene.h"

namespace cubby {

class FirstPlayHint : public Component {
  public:
    /// The saved key that marks the hint as shown; without one it shows at every play.
    std::string key;
    /// The picture shown; hidden before and after.
    Ref<GameObject> hint;
    /// Shown only while this object is active (the game's field or in-game panel).
    Ref<GameObject> waitFor;
    float delay = 0.5f;
    float showFor = 5;
    bool hideOnPress = true;
    bool hideOnTilt = false;
    /// The hint is on the screen now.
    bool showing = false;

    void start() override;
    void update() override;

  private:
    enum class Stage { Waiting, Delay, Showing, Done };
    void end();
    Stage stage_ = Stage::Waiting;
    float clock_ = 0;
};

}  // namespace cubby
