// The player's input as the game reads it: touches (the primary pointer is touch 0), the mouse
// buttons, keys (Escape is the device back key), the accelerometer and axes. Drivers (the SDL
// window, the script runner) feed events; the engine turns them into per-frame state at the
// start of each frame and presses the target under the pointer.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace cubby {

class PointerTarget;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class Key { Escape, Left, Right, Up, Down, A, D, W, S, Space, Enter, F1, F11, Count };

class Input {
  public:
    // Reading -----------------------------------------------------------------------------
    static int touchCount();
    static Touch getTouch(int index);
    static bool getMouseButtonDown(int button);
    static bool getMouseButton(int button);
    static bool getMouseButtonUp(int button);
    /// Screen position in logical pixels, origin bottom-left.
    static Vec2 mousePosition();
    static bool getKeyDown(Key k);
    static bool getKey(Key k);
    static bool getKeyUp(Key k);
    /// Device tilt: x is -1 (left) .. +1 (right), smoothed; y is -1 (upright), z 0.
    static Vec3 acceleration();
    /// "Mouse X" / "Mouse Y": pointer movement this frame (logical pixels / 10);
    /// "Horizontal": -1, 0 or 1 from the arrow keys.
    static float getAxis(std::string_view name);
    /// Is the pointer over an interface element right now?
    static bool isPointerOverInterface();
    /// The current press (held, or released this frame) went down on an interface element, a
    /// pop-up's dim layer included: the whole gesture belongs to the interface, and the world
    /// behind it (the pet's touch zones, the room's colliders) must not answer its press, its
    /// drag or its release.
    static bool pointerTakenByInterface();
    /// The target pressed by the pointer, if any.
    static PointerTarget* pressedTarget();

    // Feeding (drivers and the script runner) -----------------------------------------------
    static void pointerDown(Vec2 screen);
    static void pointerMove(Vec2 screen);
    static void pointerUp(Vec2 screen);
    /// The press ends without a click where the pointer is: the pointer left the window, the
    /// window lost focus, or the system took the touch. Whatever was pressed hears its release
    /// (not as a button), the touch reads Canceled, and nothing stays held. No press, no effect.
    static void pointerCancel();
    static void keyDown(Key k);
    static void keyUp(Key k);
    /// The raw tilt from the keys or the runner's "tilt" (-1 .. 1).
    static void setTilt(float x);

    // Engine --------------------------------------------------------------------------------
    static void beginFrame();
    static void addTarget(PointerTarget* t);
    static void removeTarget(PointerTarget* t);
    /// The topmost enabled target under the point (interface first).
    static PointerTarget* hitTest(Vec2 screen);
    static void reset();
};

}  // namespace cubby
