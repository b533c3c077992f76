// An orthographic camera. The camera named "Main Camera" (or tagged "MainCamera") is the one
// the rooms are seen through; its size is half the height of the view in world units.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace cubby {

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

class Camera : public Component {
  public:
    float orthographicSize = 5;
    Color backgroundColor = {0.19f, 0.30f, 0.47f, 1};
    /// Cameras draw in order of depth, lowest first.
    float depth = -1;
    /// Bit mask of the layers this camera shows.
    int cullingMask = -1;
    /// Clear the screen with the background colour before drawing.
    bool clearColor = true;

    /// The main camera of the loaded scenes, or nullptr.
    static Camera* main();

    float halfHeight() const { return orthographicSize; }
    float halfWidth() const;
    /// Logical screen pixels, origin bottom-left; z is the distance in front of the camera.
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    /// Draw-list pixels (origin top-left, y down) of a world point.
    Vec2 worldToDrawPoint(Vec3 world) const;
    /// Logical screen pixels per world unit.
    float pixelsPerWorldUnit() const;
    /// A ray into the scene (along +z) through the screen point.
    Ray screenPointToRay(Vec2 screen) const;
    /// The visible world rectangle.
    Rect worldRect() const;

    /// Where the camera is: its object's position, or the origin for one made in code with
    /// no object.
    Vec3 eye() const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace cubby
