/*
 * Computes local and world placement for a tree of scene objects and edits that tree. The local
 * position, angles and scale are public fields that can change without notice, so the matrices are
 * validated when read: localMatrix compares the fields with the values it last saw, and
 * worldMatrix compares version numbers up the parent chain. World setters convert back into local
 * values through the parent. Edits to parents or sibling order first call World::structureChanged,
 * which makes kept searches run again.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace cubby {

const Mat4& Transform::localMatrix() const {
    if (!localValid_ || !(seenPosition_ == localPosition) || !(seenAngles_ == localEulerAngles) ||
        !(seenScale_ == localScale)) {
        localCache_ = Mat4::trs(localPosition, localEulerAngles, localScale);
        seenPosition_ = localPosition;
        seenAngles_ = localEulerAngles;
        seenScale_ = localScale;
        localValid_ = true;
        // The world matrix is built from the local one, so it becomes stale too.
        worldValid_ = false;
    }
    return localCache_;
}

const Mat4& Transform::worldMatrix() const {
    // Must run before worldValid_ is tested, because it clears that flag when a local value has
    // changed.
    const Mat4& local = localMatrix();
    const Transform* pt = parent_ ? &parent_->transform : nullptr;
    if (pt) {
        // Brings the parent up to date first, which may raise its version. If this object last saw
        // version 3 and the parent has moved to 4, the product is recomputed and this object's own
        // version rises, so its children notice in turn.
        const Mat4& parentWorld = pt->worldMatrix();
        if (!worldValid_ || seenParent_ != pt || seenParentVersion_ != pt->worldVersion_) {
            worldCache_ = parentWorld * local;
            seenParent_ = pt;
            seenParentVersion_ = pt->worldVersion_;
            worldValid_ = true;
            ++worldVersion_;
        }
    } else if (!worldValid_ || seenParent_ != nullptr) {
        // A remembered parent on an object that has none means it was detached, so the cached
        // product no longer applies.
        worldCache_ = local;
        seenParent_ = nullptr;
        worldValid_ = true;
        ++worldVersion_;
    }
    return worldCache_;
}

void Transform::setPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    // Under an unrotated, unscaled parent at x = 10, a world x of 12 is stored as a local x of 2.
    localPosition = parent_->transform.worldMatrix().inverse().transformPoint(world);
}

Vec3 Transform::eulerAngles() const {
    Vec3 e = localEulerAngles;
    for (GameObject* p = parent_; p; p = p->transform.parent_) e += p->transform.localEulerAngles;
    return e;
}

void Transform::setEulerAngles(Vec3 world) {
    Vec3 parentAngles = parent_ ? parent_->transform.eulerAngles() : Vec3{};
    // Undoes the sum in eulerAngles: a world turn of 45 degrees under parents totalling 30 stores
    // 15. Nothing is wrapped to a 0 to 360 range.
    localEulerAngles = world - parentAngles;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (GameObject* p = parent_; p; p = p->transform.parent_) {
        s.x *= p->transform.localScale.x;
        s.y *= p->transform.localScale.y;
        s.z *= p->transform.localScale.z;
    }
    return s;
}

Transform* Transform::parent() const {
    return parent_ ? &parent_->transform : nullptr;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &children_[static_cast<size_t>(index)]->transform;
}

// Follows one name per level and takes the first child that matches and is not destroyed. It does
// not go back to try a later sibling of the same name if the rest of the path fails. Empty parts
// are skipped, so "A//B" equals "A/B" and an empty path gives this transform.
Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (GameObject* c : cur->children_) {
            if (c->name == part && !c->isDestroyed()) {
                next = &c->transform;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

int Transform::siblingIndex() const {
    if (!parent_) return owner_->rootIndex();
    const auto& sib = parent_->transform.children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), owner_) - sib.begin());
}

void Transform::setSiblingIndex(int index) {
    // The order of roots is kept by the scene, not by a parent, so a root is left where it is.
    if (!parent_) return;
    World::structureChanged();
    auto& sib = parent_->transform.children_;
    sib.erase(std::find(sib.begin(), sib.end(), owner_));
    // Clamped after the removal, so the upper bound is the end of the remaining list. With three
    // siblings, 1 << 30 becomes 2, and the object is inserted last.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, owner_);
}

// A transform counts as a child of itself, which lets setParent also refuse to put an object under
// itself.
bool Transform::isChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

void Transform::setParent(Transform* newParent, bool keepWorld) {
    GameObject* np = newParent ? newParent->owner_ : nullptr;
    if (np == parent_) return;
    if (np && newParent->isChildOf(this)) return;  // would make a loop
    World::structureChanged();
    // The world values are taken while the old parent is still linked. The matrix is copied
    // because worldMatrix returns a reference to a cache that is later recomputed.
    Mat4 world = worldMatrix();
    Vec3 worldAngles = eulerAngles();
    Vec3 worldScale = lossyScale();
    bool wasActive = owner_->activeInHierarchy();
    if (parent_) {
        auto& sib = parent_->transform.children_;
        sib.erase(std::find(sib.begin(), sib.end(), owner_));
    }
    parent_ = np;
    worldValid_ = false;
    if (np) np->transform.children_.push_back(owner_);
    // Needs parent_ and the child lists already updated, since it reads the new parent from them
    // to move scene handles and roots.
    owner_->parentChanged(wasActive);
    if (keepWorld) {
        setPosition(world.translation());
        setEulerAngles(worldAngles);
        Vec3 ps = np ? np->transform.lossyScale() : Vec3::one();
        // Divides out the new parent's scale: a world scale of 2 under a parent scale of 4 gives
        // 0.5. On an axis where the parent's scale is 0, the world value is stored as it is to
        // avoid dividing by zero.
        localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                      ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                      ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
}

}  // namespace cubby
