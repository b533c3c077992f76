/*
 * Ties a component's outline to Box2D fixtures on a body and passes pointer events to the
 * components of its object. resolveBody picks the body, attachTo moves the collider onto it, and
 * refreshFixtures then bakes the outline in body-local space, in that order, since baking does
 * nothing without a body. The baked copy is compared with a fresh outline on each refresh, so
 * fixtures are rebuilt only after a real change. Disabling undoes it all: the fixtures go, the
 * body forgets the collider, and the collider's own static body is destroyed.
 */
#include "engine/physics/ColliderBase.h"

#include <box2d/box2d.h>

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

namespace cubby {

namespace {
uint64_t nextSerial = 1;

// Box2D welds points closer than half its linear slop; refuse a little earlier than it does.
constexpr float kWeld = 0.8f * b2_linearSlop;
}  // namespace

ColliderBase::ColliderBase(PhysicsKind kind) : kind_(kind), serial_(nextSerial++) {}

// Negated because the largest order is on top: z = -1 gives 1 and z = 3 gives -3. Rounding makes z
// = 2.00004 and z = 2 both give -2.
float ColliderBase::depthOrder(float z) {
    return -std::round(z * 1e4f) / 1e4f;
}

// Reads back what createFixtures stored. Both casts must use ColliderBase*, because with two base
// classes a Component* or PointerTarget* to the same object may be a different address.
ColliderBase* ColliderBase::fromFixture(b2Fixture* f) {
    return reinterpret_cast<ColliderBase*>(f->GetUserData().pointer);
}

Bounds ColliderBase::worldBounds() const {
    ShapeSet s;
    worldShape(s);
    float z = transform().position().z;
    Vec2 lo, hi;
    // An empty outline has no extent, so the result is a box of zero size at the object's
    // position.
    if (!s.extent(lo, hi)) return {transform().position(), Vec3{}};
    return Bounds::fromMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
}

bool ColliderBase::isLive() const {
    // An enabled collider that has no body yet counts as live; once it has a Box2D body, that body
    // must be enabled too.
    return registered_ && (!body_ || !body_->b2() || body_->b2()->IsEnabled());
}

// Pointer ------------------------------------------------------------------------------------

bool ColliderBase::pointerEnabled() const {
    return isLive() && !gameObject()->isDestroyed();
}

bool ColliderBase::pointerHit(Vec2 screen, float& order) const {
    Camera* cam = Camera::main();
    if (!cam) return false;
    Ray ray = cam->screenPointToRay(screen);
    // rayHit expects a unit direction, so that its distances are in world units.
    ray.direction = ray.direction.normalized();
    float distance;
    Vec3 point, normal;
    if (!rayHit(ray, std::numeric_limits<float>::infinity(), distance, point, normal)) return false;
    order = depthOrder(point.z);
    return true;
}

bool ColliderBase::pointerCenter(Vec2& screen) const {
    Camera* cam = Camera::main();
    if (!cam) return false;
    ShapeSet s;
    worldShape(s);
    Vec2 lo, hi;
    if (!s.extent(lo, hi)) return false;
    // The middle of the outline is used rather than the object's position, which an offset shape
    // may not even cover.
    Vec3 c =
        cam->worldToScreenPoint({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, transform().position().z});
    screen = {c.x, c.y};
    return true;
}

// The enabled check comes right before each call, so a component switched off by an earlier
// handler is skipped.
template <class F>
void ColliderBase::eachEnabledComponent(F&& f) const {
    // A copy: a handler may add components or switch the object off.
    for (Component* c : gameObject()->getComponents<Component>())
        if (c->enabled()) f(c);
}

void ColliderBase::pointerDown() {
    eachEnabledComponent([](Component* c) { c->onPointerDown(); });
}

void ColliderBase::pointerDrag() {
    eachEnabledComponent([](Component* c) { c->onPointerDrag(); });
}

void ColliderBase::pointerUp(bool over) {
    eachEnabledComponent([](Component* c) { c->onPointerUp(); });
    // A second pass, after every release has been delivered; it fetches the components again, so
    // changes made by the release handlers count.
    if (over) eachEnabledComponent([](Component* c) { c->onPointerUpAsButton(); });
}

// Lifecycle ----------------------------------------------------------------------------------

void ColliderBase::onEnable() {
    registered_ = true;
    PhysicsModule::get().add(this);
}

void ColliderBase::onDisable() {
    registered_ = false;
    PhysicsModule::get().remove(this);
    // Detaching comes before the own body is destroyed, so the fixtures are removed while their
    // body still exists. The PhysicsBody object itself is kept, and resolveBody can create its
    // Box2D body again.
    detachFromBody();
    if (ownBody_) ownBody_->destroy();
}

// Bodies and fixtures ------------------------------------------------------------------------

bool ColliderBase::parentsChanged() const {
    // An empty chain means no body was ever resolved, which calls for a resolve just as a move
    // does.
    if (chain_.empty()) return true;
    GameObject* g = gameObject();
    for (GameObject* expected : chain_) {
        // The recorded objects are only compared, not followed. This test also stops the walk when
        // the present chain is shorter, since g is then null.
        if (g != expected) return true;
        g = g->parent();
    }
    // Above a rigid body's object nothing matters; without one the chain ran up to the root.
    bool onRigidbody = body_ && body_->rigidbody();
    return !onRigidbody && g != nullptr;
}

PhysicsBody* ColliderBase::resolveBody() {
    chain_.clear();
    for (GameObject* g = gameObject(); g; g = g->parent()) {
        // Recorded before the search for a body, so the chain includes the object that carries it,
        // and every object up to the root when none does.
        chain_.push_back(g);
        PhysicsBody* b = nullptr;
        if (kind_ == PhysicsKind::Flat) {
            if (auto* rb = g->getComponent<Rigidbody2D>()) b = rb->physicsBody();
        } else {
            if (auto* rb = g->getComponent<Rigidbody>()) b = rb->physicsBody();
        }
        // A rigid body that is not in the simulation at present is passed over, and the search
        // goes on to the parents.
        if (b && b->exists()) return b;
    }
    if (!ownBody_) ownBody_ = std::make_unique<PhysicsBody>(kind_, this, false);
    if (!ownBody_->exists())
        ownBody_->create(PhysicsModule::get().world(), PhysicsBody::Type::Static);
    return ownBody_.get();
}

void ColliderBase::attachTo(PhysicsBody* b) {
    // Staying on the same body keeps the fixtures and the contacts they hold.
    if (b == body_) return;
    detachFromBody();
    body_ = b;
    if (b) b->colliders.push_back(this);
    // Moving onto a rigid body: the own static body is no longer needed.
    if (ownBody_ && b != ownBody_.get()) ownBody_->destroy();
    // The baked outline was local to the old body, so it can't be compared with one made for the
    // new body.
    built_ = false;
}

void ColliderBase::detachFromBody() {
    destroyFixtures();
    // This changes the body's collider list, so a caller must not be looping over that same list.
    if (body_) std::erase(body_->colliders, this);
    body_ = nullptr;
    built_ = false;
}

void ColliderBase::destroyFixtures() {
    // Box2D frees the fixtures along with their body, so once the body is gone the pointers are
    // only forgotten.
    if (body_ && body_->exists()) {
        for (b2Fixture* f : fixtures_) body_->b2()->DestroyFixture(f);
        if (!fixtures_.empty()) body_->massDirty = true;
    }
    fixtures_.clear();
}

void ColliderBase::refreshFixtures() {
    if (!body_ || !body_->exists()) return;
    worldShape(scratch_);
    const b2Transform& xf = body_->b2()->GetTransform();
    // In body space the outline stays the same while collider and body move together: a point at x
    // = 11 on an unrotated body at x = 10 is 1, and still 1 after both move by 5. Plain motion
    // therefore causes no rebuild.
    scratch_.mapPoints([&xf](Vec2 p) {
        b2Vec2 l = b2MulT(xf, b2Vec2(p.x, p.y));
        return Vec2{l.x, l.y};
    });
    // Far from the origin float rounding alone moves the local outline a little.
    float eps = 1e-4f + 2e-7f * std::max(std::fabs(xf.p.x), std::fabs(xf.p.y));
    // Rebuilding destroys the contacts of the old fixtures, so it is skipped for changes within
    // eps; at x = 1000 that is about 0.0003.
    if (built_ && bakedTrigger_ == isTrigger && bakedFriction_ == friction &&
        bakedBounciness_ == bounciness && baked_.nearlyEquals(scratch_, eps))
        return;
    destroyFixtures();
    baked_.parts = scratch_.parts;
    baked_.points = scratch_.points;
    bakedTrigger_ = isTrigger;
    bakedFriction_ = friction;
    bakedBounciness_ = bounciness;
    // Set even if no fixture comes out, so a shape without area is not tried again until something
    // changes.
    built_ = true;
    createFixtures();
    if (fixtures_.empty() && !warnedEmpty_) {
        warnedEmpty_ = true;
        Log::line(typeName() + " on \"" + gameObject()->path() +
                  "\" has no area (a size, radius or scale of 0, or points that lie on a line), so "
                  "nothing touches it; give it a size.");
    }
}

void ColliderBase::createFixtures() {
    b2FixtureDef def;
    def.density = 1;
    def.friction = friction;
    def.restitution = bounciness;
    def.isSensor = isTrigger;
    // Each family has its own bit and accepts only that bit, so flat and room fixtures never touch
    // even though they share a world.
    def.filter.categoryBits = kind_ == PhysicsKind::Flat ? 0x0001 : 0x0002;
    def.filter.maskBits = def.filter.categoryBits;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    b2Body* b = body_->b2();
    auto addPolygon = [&](const Vec2* pts, int n) {
        Vec2 hull[8];
        int m = geometry::box2dHull(pts, n, kWeld, hull);
        // After welding, a thin or tiny polygon may keep fewer than three corners, which Box2D
        // can't take, so it adds no fixture.
        if (m < 3) return;
        b2Vec2 v[8];
        for (int i = 0; i < m; ++i) v[i].Set(hull[i].x, hull[i].y);
        b2PolygonShape shape;
        shape.Set(v, m);
        def.shape = &shape;
        // CreateFixture clones the shape, so the local one may go out of scope.
        fixtures_.push_back(b->CreateFixture(&def));
    };
    std::vector<Vec2> triangles;
    for (const ShapePart& part : baked_.parts) {
        const Vec2* pts = baked_.points.data() + part.first;
        switch (part.kind) {
            case ShapePart::Kind::Polygon:
                // Box2D polygons must be convex and have few corners; others are cut into
                // triangles. An L of 6 points gives 4 triangles, 12 points in the list, and so up
                // to 4 fixtures.
                if (part.count <= b2_maxPolygonVertices && geometry::isConvex(pts, part.count)) {
                    addPolygon(pts, part.count);
                } else {
                    triangles.clear();
                    geometry::triangulate(pts, part.count, triangles);
                    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
                        addPolygon(&triangles[i], 3);
                }
                break;
            case ShapePart::Kind::Circle: {
                // Written as a negated comparison so that a radius that is not a number is refused
                // too.
                if (!(part.radius >= 1e-4f) || !geometry::finite(part.center)) break;
                b2CircleShape shape;
                shape.m_p.Set(part.center.x, part.center.y);
                shape.m_radius = part.radius;
                def.shape = &shape;
                fixtures_.push_back(b->CreateFixture(&def));
                break;
            }
            case ShapePart::Kind::Segment: {
                Vec2 a = pts[0], c = pts[1];
                if (!geometry::finite(a) || !geometry::finite(c) ||
                    (c - a).length() < b2_linearSlop)
                    break;
                b2EdgeShape shape;
                // Two-sided, so bodies are stopped from either side of the line.
                shape.SetTwoSided(b2Vec2(a.x, a.y), b2Vec2(c.x, c.y));
                def.shape = &shape;
                fixtures_.push_back(b->CreateFixture(&def));
                break;
            }
        }
    }
    body_->massDirty = true;
}

}  // namespace cubby
