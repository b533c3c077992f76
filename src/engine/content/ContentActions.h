// Generic operations that content binds to buttons, taps on colliders and clip events, so that
// a scene can be played without code of its own. Each takes one text argument:
//
//   Show / Hide / Toggle  PATH      activate, deactivate or flip an object
//   PlaySound             PATH      play the AudioSource on that object
//   SetTriggerAt          PATH|NAME set a trigger on that object's Animator ("" = this object)
//   Increment             PATH      add 1 to the whole number its text shows ("Score: 4" -> 5)
//   LoadScene             NAME      switch scenes at the end of the frame
//   DestroyObject         PATH      destroy the object at the end of the frame
//
// PATH is a scene path as the script runner writes it ("Panel/Button", "//Name"); an empty
// PATH means the object this component is on. A path that finds nothing logs one line naming
// it and does nothing else.
//
//   { "type": "Button", "onClick": [ { "target": "Actions", "component": "ContentActions",
//                                      "op": "Show", "arg": "ExitConfirm" } ] }
//
// TapActions runs a list of such calls when its object's collider is tapped (released over
// it, as a button), for world objects such as bubbles and toys.
//
// BackKeyActions gives a screen or a card made of content its back key (engine/input/BackKey.h):
// with "layer": false (the default) it is the screen's way back while its object is shown, with
// "layer": true it joins as a layer while its object is shown, so that back closes its card
// first. Back runs its "onBack" calls; with none it presses the Button on its own object (so it
// sits on the screen's home button, or on a card's cancel button with "layer": true); with
// neither it hides its object.
//
// Clip events reach every component of the clip's object that has the operation, so on an
// object of its own a clip can also call the Animator's SetTrigger / ResetTrigger (NAME only)
// and the AudioSource's Play; these names are kept apart from them for that reason.
#pragma once

#include <string>

#include "engine/input/BackKey.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace cubby {

class ContentActions : public Component {
  public:
    void Show(const std::string& path);
    void Hide(const std::string& path);
    void Toggle(const std::string& path);
    void PlaySound(const std::string& path);
    void SetTriggerAt(const std::string& pathAndTrigger);
    void Increment(const std::string& path);
    void LoadScene(const std::string& name);
    void DestroyObject(const std::string& path);

  private:
    GameObject* resolve(const std::string& path, const char* op) const;
};

class TapActions : public Component {
  public:
    /// The calls made when the object is tapped.
    UiEvent<> onTap;
    /// Also on the press itself (a game of quick taps), not only on release over it.
    bool onPress = false;

    void onPointerDown() override;
    void onPointerUpAsButton() override;
};

class BackKeyActions : public Component {
  public:
    /// The calls made when back reaches this object.
    UiEvent<> onBack;
    /// A layer while shown (a card back closes first), rather than the screen's way back.
    bool layer = false;

    void onEnable() override;
    void onDisable() override;

  private:
    void back();
    BackKey::Layer layer_;
    BackKey::Screen screen_;
};

}  // namespace cubby
