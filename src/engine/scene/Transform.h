// Position, rotation and scale of a scene object relative to its parent, and the ordered list of
// its children. Rotations are Euler angles in degrees; a flat picture shows a turn about y as a
// horizontal squeeze by its cosine (the renderer reads worldMatrix()).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace cubby {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    Vec3 localPosition;
    Vec3 localEulerAngles;
    Vec3 localScale = Vec3::one();

    /// The local and world matrices. Both are cached: the local one until a local value changes,
    /// the world one until that or a parent's world matrix changes (drawing, ray casts and
    /// pointer tests ask for them many times a frame).
    const Mat4& localMatrix() const;
    const Mat4& worldMatrix() const;

    /// World position; setting it keeps the parent and moves the object there.
    Vec3 position() const { return worldMatrix().translation(); }
    void setPosition(Vec3 world);
    /// World Euler angles: the sum of the local angles up the parent chain (exact for the
    /// single-axis turns the game uses).
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 world);
    /// The world scale along each axis (product up the chain).
    Vec3 lossyScale() const;

    void translate(Vec3 delta) { setPosition(position() + delta); }
    void rotate(Vec3 eulerDelta) { localEulerAngles += eulerDelta; }

    Transform* parent() const;
    /// Moves the object under `parent` (nullptr: a root of its scene). With `keepWorld` the
    /// object stays where it is in the world.
    void setParent(Transform* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    /// A child by path ("Money/CoinsNumber"), inactive objects included.
    Transform* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    void setAsFirstSibling() { setSiblingIndex(0); }
    bool isChildOf(const Transform* other) const;

    Vec3 transformPoint(Vec3 local) const { return worldMatrix().transformPoint(local); }
    Vec3 inverseTransformPoint(Vec3 world) const {
        return worldMatrix().inverse().transformPoint(world);
    }
    Vec3 up() const { return worldMatrix().transformVector({0, 1, 0}).normalized(); }
    Vec3 right() const { return worldMatrix().transformVector({1, 0, 0}).normalized(); }

    const std::vector<GameObject*>& children() const { return children_; }

  private:
    friend class World;
    friend class GameObject;
    GameObject* owner_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;

    mutable Mat4 localCache_, worldCache_;
    mutable Vec3 seenPosition_, seenAngles_, seenScale_;
    mutable bool localValid_ = false;
    mutable bool worldValid_ = false;
    mutable const Transform* seenParent_ = nullptr;
    mutable uint64_t seenParentVersion_ = 0;
    mutable uint64_t worldVersion_ = 0;  // bumped whenever worldCache_ takes a new value
};

}  // namespace cubby
