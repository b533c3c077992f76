// The game's view of the interface: canvases of anchored rectangles, with buttons, toggles,
// images (pictures with override pictures and fill amounts), raw images and texts, canvas
// groups and masks; and the immediate-mode Gui for development panels.
//
// Layout: a Canvas is the root; every element below it has a RectTransform (anchors, pivot,
// anchoredPosition, sizeDelta) in canvas units, which are the 540 x 960 reference pixels of the
// portrait screen. Later siblings and canvases with a higher sortingOrder are drawn on top and
// take the pointer first; the interface covers the world behind it.
//
// Buttons: content binds a click to operations by name,
//   { "type": "Button", "onClick": [ { "target": "RoomBossObject",
//                                     "component": "RoomUIManager", "op": "loadGym" } ] }
// and code adds listeners: `btn->onClick.addListener([this] { LightOnOff(); });`.
// A press released over the button clicks it once, unless it (or a canvas group above it) is
// not interactable. Pictures: `image->overrideSprite = spriteLightOn;`, `bar->fillAmount = v;`.
// Fades: `image->CrossFadeAlpha(0.25f, 0.5f, false)` (false: game time, stands still at time
// scale 0; true: real time).
//
// Development panels draw from Component::onGui() with Gui::Button / Gui::Label / Gui::Box.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"
