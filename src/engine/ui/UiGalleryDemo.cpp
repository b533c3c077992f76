/*
 * Shows retained and immediate-mode interface side by side: Tapped() changes scene components
 * through optional references, while onGui() issues its panel anew on each call and keeps only the
 * press count between calls.
 */
#include "engine/ui/UiGalleryDemo.h"

#include <cmath>

#include "engine/content/Registry.h"
#include "engine/ui/Gui.h"

namespace cubby {

CUBBY_COMPONENT(UiGalleryDemo) {
    b.field("counterText", &UiGalleryDemo::counterText);
    b.field("lockBadge", &UiGalleryDemo::lockBadge);
    b.field("bar", &UiGalleryDemo::bar);
    b.field("taps", &UiGalleryDemo::taps);
    b.field("guiPresses", &UiGalleryDemo::guiPresses);
    b.op("Tapped", &UiGalleryDemo::Tapped);
}

// The bar goes from 0.75 to 1, then to 0.25 on the next tap, never back to empty.
void UiGalleryDemo::Tapped() {
    ++taps;
    if (Text* t = counterText.get()) t->text = "taps: " + std::to_string(taps);
    if (GameObject* g = lockBadge.get()) g->setActive(false);
    // A quarter more each tap, round again after full.
    if (Image* b = bar.get())
        b->fillAmount = b->fillAmount >= 1 ? 0.25f : std::fmin(1.0f, b->fillAmount + 0.25f);
}

void UiGalleryDemo::onGui() {
    Gui::Box({20, 852, 236, 96}, "debug panel");
    // Counted before the label is built, so the label shows the new number in the same call.
    if (Gui::Button({30, 880, 100, 56}, "Record")) ++guiPresses;
    Gui::Label({140, 884, 112, 56}, "presses = " + std::to_string(guiPresses));
}

}  // namespace cubby
