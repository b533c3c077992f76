// The pop-up card (the shop's PopupPanel, on "PopupPanel" inside the template "PopupCanvas") as
// the parts below the shop reach it: the wardrobe asks its questions and gives its answers on
// the same card. The shop fills these in when it is linked, before any scene runs; without the
// shop they stay empty and there is no card.
#pragma once

#include <string>

#include "platform/scene.h"

namespace cubby {

struct Popups {
    /// A card is up and not closing: a new question waits until it has gone.
    static inline bool (*oneOpen)() = nullptr;
    /// Shows the text on `panel`'s card, a question (OK and cancel) or an answer (OK); false
    /// when `panel` carries no card.
    static inline bool (*show)(GameObject* panel, const std::string& text, bool question) = nullptr;
};

}  // namespace cubby
