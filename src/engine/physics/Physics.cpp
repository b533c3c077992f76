/*
 * Answers ray casts by asking each live room collider on the wanted layers to test its own 3D
 * shape, not the flat Box2D world. RaycastAll gathers and sorts the hits, and Raycast takes the
 * first of them.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsModule.h"

namespace cubby {

namespace {
// A layer outside 0 to 31 matches no mask, not even AllLayers, and would make the shift undefined.
bool onLayers(const ColliderBase* c, int mask) {
    int layer = c->gameObject()->layer;
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
}
// Equal within a ten-thousandth counts as equal; then the later created wins.
long long distanceKey(float d) {
    // Whole-number keys keep the sort order consistent, which a comparison with a tolerance would
    // not. Distances 1.00001 and 1.00003 both give 10000; 1.00006 gives 10001.
    return std::llround(static_cast<double>(d) * 1e4);
}
}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    struct Found {
        RaycastHit hit;
        uint64_t serial;
    };
    std::vector<Found> found;
    Ray r{ray.origin, ray.direction.normalized()};
    // The negated test also turns away NaN. A maxDistance of 0 is allowed.
    if (r.direction.length() == 0 || !(maxDistance >= 0)) return {};
    for (ColliderBase* base : PhysicsModule::get().colliders()) {
        if (base->kind() != PhysicsKind::Room || !base->isLive() || !onLayers(base, layerMask))
            continue;
        auto* c = static_cast<Collider*>(base);
        RaycastHit h;
        if (!c->rayHit(r, maxDistance, h.distance, h.point, h.normal)) continue;
        h.collider = c;
        h.rigidbody = c->attachedRigidbody();
        h.gameObject = c->gameObject();
        h.transform = &c->transform();
        found.push_back({h, c->serial()});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        long long ka = distanceKey(a.hit.distance), kb = distanceKey(b.hit.distance);
        return ka != kb ? ka < kb : a.serial > b.serial;
    });
    std::vector<RaycastHit> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(f.hit);
    return out;
}

// On a miss, hit keeps what the caller had in it.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    std::vector<RaycastHit> all = RaycastAll(ray, maxDistance, layerMask);
    if (all.empty()) return false;
    hit = all.front();
    return true;
}

}  // namespace cubby
