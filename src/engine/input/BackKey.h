// The device back key, one rule on every screen: the topmost layer that is open (a pop-up, a
// card, a panel, the grown-up gate, an advert) takes the press; with none open, the screen's own
// way back does. Nothing else reads the key.
//
// A pop-up joins while it is open by holding a BackKey::Layer and opening it (in onEnable, or
// when it shows) with what back does to it; it leaves when it closes, is disabled or goes. The
// layer opened last is on top. A layer may do nothing on back (an advert before its close cross
// shows): the press stays with it all the same.
//
// A screen says where back goes with BackKey::Screen (one per screen controller, set in awake or
// onEnable); the newest one whose object is in the scene is used.
//
// The press is handled once, at the start of the frame, before any update.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace cubby {

class Component;

class BackKey {
  public:
    /// A pop-up's place on the stack. Open while the pop-up is up; closed when it goes.
    class Layer {
      public:
        Layer() = default;
        ~Layer() { close(); }
        Layer(const Layer&) = delete;
        Layer& operator=(const Layer&) = delete;

        /// Puts the layer on top (again, if it was open). `name` is for tests and the overlay.
        void open(Component* owner, std::function<void()> onBack, std::string name);
        void close();
        bool isOpen() const { return id_ != 0; }

      private:
        int id_ = 0;
    };

    /// A screen's own way back, used when no layer is open.
    class Screen {
      public:
        Screen() = default;
        ~Screen() { clear(); }
        Screen(const Screen&) = delete;
        Screen& operator=(const Screen&) = delete;

        void set(Component* owner, std::function<void()> onBack, std::string name);
        void clear();

      private:
        int id_ = 0;
    };

    /// The layers open now, top first (their names).
    static std::vector<std::string> openLayers();
    /// The screen rule that back would use now, or "" when the screen has none.
    static std::string screenRule();
    /// What the last press reached: "layer NAME", "screen NAME" or "nothing".
    static const std::string& lastTaken();

    /// The engine: hands this frame's press (if any) to the topmost layer or the screen.
    static void dispatch();
    /// Forgets every layer and rule (tests).
    static void reset();
};

}  // namespace cubby
