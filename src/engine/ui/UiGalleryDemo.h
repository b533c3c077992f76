// Drives the interface part of the development gallery: its button counts taps in a text,
// takes its lock badge away and steps the energy bar's fill, and it draws a small debug panel
// with the immediate-mode Gui whose button counts its own presses. Development only.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cubby {

class UiGalleryDemo : public Component {
  public:
    Ref<Text> counterText;
    Ref<GameObject> lockBadge;
    Ref<Image> bar;
    int taps = 0;
    int guiPresses = 0;

    /// The gallery button's click.
    void Tapped();
    void onGui() override;
};

}  // namespace cubby
