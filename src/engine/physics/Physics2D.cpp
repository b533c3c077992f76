/*
 * Answers flat queries in two ways. Raycast brings the Box2D world up to date and casts a segment
 * through it, while the point and camera-ray queries walk the collider list and let each collider
 * test itself. The latter two rank what they find by depth, so the result is the topmost collider
 * and not the nearest along the ray.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"

namespace cubby {

namespace {
bool onLayers(const ColliderBase* c, int mask) {
    int layer = c->gameObject()->layer;
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}

// The closest flat fixture on the layers; of equal fractions the later created collider.
class ClosestHit : public b2RayCastCallback {
  public:
    explicit ClosestHit(int mask) : mask_(mask) {}
    // The returned value steers Box2D: -1 ignores the fixture, and a fraction cuts the ray there,
    // so farther fixtures drop out. After a hit at 0.6, one at 0.4 replaces it.
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        ColliderBase* c = ColliderBase::fromFixture(f);
        // Filtered fixtures must leave before the cut, or a collider on another layer would hide
        // those behind it.
        if (!c || c->kind() != PhysicsKind::Flat || !onLayers(c, mask_)) return -1;
        // Fixtures arrive in no set order, so at equal fractions the older collider must not
        // displace a younger one.
        if (best && fraction == fraction_ && c->serial() < best->serial()) return fraction;
        best = static_cast<Collider2D*>(c);
        point_ = {point.x, point.y};
        normal_ = {normal.x, normal.y};
        fraction_ = fraction;
        return fraction;
    }
    Collider2D* best = nullptr;
    Vec2 point_, normal_;
    float fraction_ = 1;

  private:
    int mask_;
};

struct Ranked {
    Collider2D* collider;
    float z;
};
// Larger depthOrder comes first; the serial settles equal depths, so the order does not depend on
// the list.
void sortTopmostFirst(std::vector<Ranked>& v) {
    std::sort(v.begin(), v.end(), [](const Ranked& a, const Ranked& b) {
        float oa = ColliderBase::depthOrder(a.z), ob = ColliderBase::depthOrder(b.z);
        return oa != ob ? oa > ob : a.collider->serial() > b.collider->serial();
    });
}
}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    float dl = direction.length();
    // Zero, negative and NaN values all give an empty hit, and the division by dl below stays
    // defined.
    if (!(dl > 0) || !(distance > 0)) return hit;
    PhysicsModule& m = PhysicsModule::get();
    // Box2D tests its own copies of the shapes, which lag behind transforms moved since the last
    // step.
    m.sync();
    // Box2D casts segments; an endless ray is a very long one.
    float length = std::min(distance, 1e5f);
    Vec2 d = direction / dl;
    Vec2 end = origin + d * length;
    ClosestHit cb(layerMask);
    m.world().RayCast(&cb, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    if (!cb.best) return hit;
    hit.collider = cb.best;
    hit.rigidbody = cb.best->attachedRigidbody();
    hit.transform = &cb.best->transform();
    hit.point = cb.point_;
    hit.normal = cb.normal_;
    // The callback's fraction is of the segment cast, the result's of the distance asked for. With
    // distance 200000 the segment is 100000 long, so a callback fraction of 0.5 means distance
    // 50000 and fraction 0.25. For an endless ray it stays relative to the segment.
    hit.fraction = cb.fraction_ * length / (std::isinf(distance) ? length : distance);
    hit.distance = cb.fraction_ * length;
    return hit;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    std::vector<Ranked> found;
    for (ColliderBase* c : PhysicsModule::get().colliders()) {
        if (c->kind() != PhysicsKind::Flat || !onLayers(c, layerMask)) continue;
        auto* c2 = static_cast<Collider2D*>(c);
        if (c2->OverlapPoint(point)) found.push_back({c2, c2->transform().position().z});
    }
    sortTopmostFirst(found);
    std::vector<Collider2D*> out;
    for (auto& f : found) out.push_back(f.collider);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
    RaycastHit2D hit;
    Ray r{ray.origin, ray.direction.normalized()};
    if (r.direction.length() == 0) return hit;
    std::vector<Ranked> found;
    for (ColliderBase* c : PhysicsModule::get().colliders()) {
        if (c->kind() != PhysicsKind::Flat || !onLayers(c, layerMask)) continue;
        float t;
        Vec3 p, n;
        // Ranks by the depth where the ray crosses the collider, not by t.
        if (c->rayHit(r, distance, t, p, n)) found.push_back({static_cast<Collider2D*>(c), p.z});
    }
    if (found.empty()) return hit;
    sortTopmostFirst(found);
    Collider2D* c = found.front().collider;
    float t;
    Vec3 p, n;
    // The list kept only collider and depth, so the winner is tested again for its point, normal
    // and distance.
    c->rayHit(r, distance, t, p, n);
    hit.collider = c;
    hit.rigidbody = c->attachedRigidbody();
    hit.transform = &c->transform();
    hit.point = p.xy();
    hit.normal = n.xy();
    hit.distance = t;
    // An endless ray reports fraction 0 here, unlike in Raycast.
    hit.fraction = std::isinf(distance) ? 0 : t / distance;
    return hit;
}

}  // namespace cubby
