// A button: a click (pressed and released over it while interactable) runs onClick, the calls
// bound in content to components' operations by name, then the listeners added in code:
//   button->onClick.addListener([this] { LightOnOff(); });
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace cubby {

class Button : public Selectable {
  public:
    UiEvent<> onClick;

    void awake() override;

  protected:
    void onClicked() override { onClick.invoke(); }
};

}  // namespace cubby
