// An on/off switch: a click flips isOn and runs onValueChanged with the new value; `graphic`
// (a tick, a lit picture) is shown while on and hidden while off, fading over 0.1 s of real
// time with the Fade transition. setIsOn() from code also runs onValueChanged when the value
// changes; setIsOnWithoutNotify() does not.
#pragma once

#include <utility>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace cubby {

enum class ToggleTransition { None, Fade };
std::vector<std::pair<const char*, ToggleTransition>> cubbyEnumNames(ToggleTransition);

class Toggle : public Selectable {
  public:
    bool isOn = true;
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void awake() override;
    void onEnable() override;
    void update() override;

  protected:
    void onClicked() override { setIsOn(!isOn); }

  private:
    /// Shows or hides `graphic` for the current value.
    void showGraphic(bool instant);
    bool shown_ = false;
    bool shownValid_ = false;
};

}  // namespace cubby
