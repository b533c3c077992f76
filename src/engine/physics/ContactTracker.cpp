/*
 * Turns the contacts of one Box2D step into calls on components. During the step noteBegin records
 * approach velocities; collect then gathers the touching fixtures, folds them into one pair for
 * two colliders and matches these against the pairs of the step before; dispatch sends the result
 * through send, which picks the flat or the room form. A pair is ordered by serial, lower first,
 * and its normal and velocity are stored in that direction, so each receiver gets them turned to
 * its own side. forget may be called between these stages or from inside a handler, which is why
 * lists are copied or swapped before calls go out.
 */
#include "engine/physics/ContactTracker.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

namespace cubby {

namespace {
Vec2 toVec(b2Vec2 v) {
    return {v.x, v.y};
}

// Orders pairs by first serial, then second. Sorting and matching in collect both depend on this
// same order.
bool keyLess(uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) {
    return a1 != a2 ? a1 < a2 : b1 < b2;
}

// Fixtures whose boxes overlap a trigger's box.
class OverlapQuery : public b2QueryCallback {
  public:
    explicit OverlapQuery(std::vector<b2Fixture*>& into) : hits(into) {}
    std::vector<b2Fixture*>& hits;
    bool ReportFixture(b2Fixture* f) override {
        hits.push_back(f);
        return true;
    }
};
}  // namespace

void ContactTracker::noteBegin(b2Contact* contact) {
    ColliderBase* a = ColliderBase::fromFixture(contact->GetFixtureA());
    ColliderBase* b = ColliderBase::fromFixture(contact->GetFixtureB());
    // Skips fixtures without a collider and two fixtures of one collider, which would form a pair
    // with itself.
    if (!a || !b || a == b) return;
    Vec2 va = toVec(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
    Vec2 vb = toVec(contact->GetFixtureB()->GetBody()->GetLinearVelocity());
    // The velocity is that of the higher serial minus that of the lower. If A has serial 7 and B
    // has 3, the entry is (3, 7) with va - vb.
    if (a->serial() < b->serial())
        begins_.push_back({a->serial(), b->serial(), vb - va});
    else
        begins_.push_back({b->serial(), a->serial(), va - vb});
}

// Puts the lower serial first. Swapping the colliders reverses what "from a towards b" means, so
// the normal and the relative velocity must change sign with them.
void ContactTracker::addFound(ColliderBase* a, ColliderBase* b, bool trigger, Vec2 normal,
                              Vec2 relative, int firstPoint, int pointCount) {
    if (b->serial() < a->serial()) {
        std::swap(a, b);
        normal = Vec2{} - normal;
        relative = Vec2{} - relative;
    }
    found_.push_back({a, b, trigger, normal, relative, firstPoint, pointCount});
}

void ContactTracker::collect(b2World& world, const std::vector<ColliderBase*>& colliders) {
    // Pairs ended by forget go first. Left in, a collider switched off and on again would match
    // its old pair and continue with a stay instead of a new enter.
    std::erase_if(pairs_, [](const Pair& p) { return !p.alive; });
    found_.clear();
    foundPoints_.clear();

    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        ColliderBase* a = ColliderBase::fromFixture(c->GetFixtureA());
        ColliderBase* b = ColliderBase::fromFixture(c->GetFixtureB());
        if (!a || !b || a == b) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        int n = c->GetManifold()->pointCount;
        // The points of all contacts share one list; each Found remembers only its start and
        // count. With 4 points already stored, a contact with 2 gets first 4 and count 2.
        int first = static_cast<int>(foundPoints_.size());
        for (int i = 0; i < n; ++i)
            foundPoints_.push_back({toVec(wm.points[i]), wm.separations[i]});
        Vec2 va = toVec(c->GetFixtureA()->GetBody()->GetLinearVelocity());
        Vec2 vb = toVec(c->GetFixtureB()->GetBody()->GetLinearVelocity());
        addFound(a, b, false, toVec(wm.normal), vb - va, first, n);
    }

    // One hit list serves each trigger fixture in turn, so it is cleared before every query.
    OverlapQuery query(overlaps_);
    for (ColliderBase* t : colliders) {
        if (!t->isTrigger || t->fixtures().empty()) continue;
        for (b2Fixture* f : t->fixtures()) {
            b2Body* bt = f->GetBody();
            if (!bt->IsEnabled()) break;
            query.hits.clear();
            // The query compares boxes that Box2D keeps slightly enlarged, so its hits are only
            // candidates; b2TestOverlap below decides on the real shapes.
            world.QueryAABB(&query, f->GetAABB(0));
            for (b2Fixture* g : query.hits) {
                ColliderBase* o = ColliderBase::fromFixture(g);
                b2Body* bo = g->GetBody();
                // Pairs of different kinds are dropped because send later casts both sides by the
                // kind of one. Colliders on the same body never trigger each other.
                if (!o || o == t || o->kind() != t->kind() || bo == bt) continue;
                // As for any contact, at least one side must be a moving body.
                if (bt->GetType() == b2_staticBody && bo->GetType() == b2_staticBody) continue;
                if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, bt->GetTransform(),
                                   bo->GetTransform()))
                    continue;
                Vec2 rel = toVec(bo->GetLinearVelocity()) - toVec(bt->GetLinearVelocity());
                // A trigger pair has no normal and no points. Two overlapping triggers are found
                // once from each side; addFound gives both finds the same order, so they merge
                // below.
                addFound(t, o, true, {}, rel, 0, 0);
            }
        }
    }

    // One pair per two colliders, however many of their fixtures touch.
    std::sort(found_.begin(), found_.end(), [](const Found& x, const Found& y) {
        return keyLess(x.a->serial(), x.b->serial(), y.a->serial(), y.b->serial());
    });
    next_.clear();
    points_.clear();
    for (const Found& f : found_) {
        // Sorting has put equal pairs next to each other, so comparing with the last pair is
        // enough. The first find sets the normal and velocity for the whole pair, and later ones
        // add only points. A box on two floor fixtures with 2 points each becomes one pair with
        // pointCount 4.
        if (next_.empty() || next_.back().sa != f.a->serial() || next_.back().sb != f.b->serial()) {
            Pair p;
            p.sa = f.a->serial();
            p.sb = f.b->serial();
            p.a = Ref<ColliderBase>(f.a);
            p.b = Ref<ColliderBase>(f.b);
            p.normal = f.normal;
            p.relative = f.relative;
            p.firstPoint = static_cast<int>(points_.size());
            next_.push_back(std::move(p));
        }
        Pair& p = next_.back();
        // One find from the trigger scan makes the whole pair a trigger, so its components get
        // trigger calls and no Collision.
        p.trigger = p.trigger || f.trigger;
        // Points are copied in pair order, which keeps those of one pair contiguous even when its
        // contacts lay apart in Box2D's list.
        for (int i = 0; i < f.pointCount; ++i)
            points_.push_back(foundPoints_[static_cast<size_t>(f.firstPoint + i)]);
        p.pointCount += f.pointCount;
    }

    // Match against the pairs of the last step (both lists are sorted).
    exits_.clear();
    // Walks both lists in step. With old pairs (1,2), (1,5) and new ones (1,5), (3,4), pair (1,2)
    // goes to the exits, (1,5) continues and (3,4) is fresh.
    size_t i = 0;
    for (Pair& p : next_) {
        while (i < pairs_.size() && keyLess(pairs_[i].sa, pairs_[i].sb, p.sa, p.sb))
            exits_.push_back(pairs_[i++]);
        if (i < pairs_.size() && pairs_[i].sa == p.sa && pairs_[i].sb == p.sb) {
            // The entered flags must carry over, or a continuing pair would get no stay and,
            // later, no exit.
            p.enteredA = pairs_[i].enteredA;
            p.enteredB = pairs_[i].enteredB;
            ++i;
        } else {
            p.fresh = true;
            for (const Begin& b : begins_)
                if (b.sa == p.sa && b.sb == p.sb) {
                    // The velocity read after the step already shows the bounce, so the recorded
                    // one replaces it. The first matching entry is the earliest touch. A touch
                    // that began and ended within the step has no pair here and sends nothing.
                    p.relative = b.relative;
                    break;
                }
        }
    }
    while (i < pairs_.size()) exits_.push_back(pairs_[i++]);
    pairs_.swap(next_);
    begins_.clear();
}

void ContactTracker::dispatch() {
    // Handlers may switch colliders off (which ends their pairs through forget) but never add
    // pairs, so indices stay valid.
    for (size_t i = 0; i < pairs_.size(); ++i) {
        // The event is chosen once, before the flag is cleared, so both sides hear the same one.
        // Alive is checked again before the second call because the first side's handler may have
        // ended the pair.
        Event e = pairs_[i].fresh ? Event::Enter : Event::Stay;
        pairs_[i].fresh = false;
        if (pairs_[i].alive) send(pairs_[i], true, e);
        if (pairs_[i].alive) send(pairs_[i], false, e);
    }
    ended_.clear();
    // Takes the exits out of exits_ first, since a handler that calls forget erases from that list
    // and would upset this loop.
    ended_.swap(exits_);
    for (Pair& p : ended_) {
        send(p, true, Event::Exit);
        send(p, false, Event::Exit);
    }
}

void ContactTracker::forget(ColliderBase* c) {
    const uint64_t s = c->serial();
    for (size_t i = 0; i < pairs_.size(); ++i) {
        if (!pairs_[i].alive || (pairs_[i].sa != s && pairs_[i].sb != s)) continue;
        // Marked dead before any call, so a nested forget or a running dispatch passes over this
        // pair and its exit goes out once.
        pairs_[i].alive = false;
        Pair p = pairs_[i];  // a handler may end other pairs meanwhile
        send(p, true, Event::Exit);
        send(p, false, Event::Exit);
    }
    // An exit still waiting for this step's dispatch goes out now, while c is still attached.
    for (size_t i = 0; i < exits_.size();) {
        if (exits_[i].sa == s || exits_[i].sb == s) {
            Pair p = exits_[i];
            // Erased before sending, so a nested forget cannot find it again. The index stays put
            // because the next exit moves into this place.
            exits_.erase(exits_.begin() + static_cast<long>(i));
            send(p, true, Event::Exit);
            send(p, false, Event::Exit);
        } else {
            ++i;
        }
    }
}

size_t ContactTracker::pairCount() const {
    return static_cast<size_t>(
        std::count_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.alive; }));
}

// Delivers one event to one side and keeps that side's entered flag, so a stay or exit reaches
// only a side that got the enter. A side skipped on enter because either collider was not live
// stays silent for the whole life of the pair. An exit does not ask for liveness, since forget
// sends it for a collider that is leaving. If either object is gone, nothing is sent.
void ContactTracker::send(Pair& p, bool toA, Event e) {
    ColliderBase* self = toA ? p.a.get() : p.b.get();
    ColliderBase* other = toA ? p.b.get() : p.a.get();
    if (!self || !other) return;
    bool& entered = toA ? p.enteredA : p.enteredB;
    switch (e) {
        case Event::Enter:
            if (!self->isLive() || !other->isLive()) return;
            entered = true;
            break;
        case Event::Stay:
            if (!entered || !self->isLive() || !other->isLive()) return;
            break;
        case Event::Exit:
            if (!entered) return;
            entered = false;
            break;
    }
    if (self->kind() == PhysicsKind::Flat)
        sendFlat(p, self, other, toA, e);
    else
        sendRoom(p, self, other, toA, e);
}

namespace {
// Every component of the collider's object and, when the collider hangs on a rigid body of
// another object, of that object too. Lists are copies (handlers may change them), kept in the
// tracker's own lists, level by level.
template <class F>
void eachReceiver(std::deque<std::vector<Component*>>& lists, size_t& depth, ColliderBase* self,
                  F&& call) {
    if (depth == lists.size()) lists.emplace_back();
    std::vector<Component*>& list = lists[depth];
    ++depth;
    // Both objects are looked up before the first call, so a handler that detaches the collider
    // does not change who is told.
    GameObject* own = self->gameObject();
    Component* rb = self->attachedRigidbodyComponent();
    GameObject* bodyObject = rb ? rb->gameObject() : nullptr;
    own->componentsInto(list);
    for (Component* c : list) call(c);
    // A collider on the body's own object would otherwise be told twice.
    if (bodyObject && bodyObject != own) {
        bodyObject->componentsInto(list);
        for (Component* c : list) call(c);
    }
    --depth;
}
}  // namespace

void ContactTracker::sendFlat(const Pair& p, ColliderBase* self, ColliderBase* other, bool toA,
                              Event e) {
    auto* me = static_cast<Collider2D*>(self);
    auto* them = static_cast<Collider2D*>(other);
    if (p.trigger) {
        eachReceiver(receivers_, receiverDepth_, self, [&](Component* c) {
            if (e == Event::Enter)
                c->onTriggerEnter2D(them);
            else if (e == Event::Stay)
                c->onTriggerStay2D(them);
            else
                c->onTriggerExit2D(them);
        });
        return;
    }
    Collision2D col;
    col.collider = them;
    col.otherCollider = me;
    col.rigidbody = them->attachedRigidbody();
    col.otherRigidbody = me->attachedRigidbody();
    col.gameObject = them->gameObject();
    col.transform = &them->transform();
    // The stored velocity is b minus a, already right for a. If a falls at (0, -5) onto a resting
    // b, a sees (0, 5) and b sees (0, -5).
    col.relativeVelocity = toA ? p.relative : Vec2{} - p.relative;
    // Collect has rebuilt points_ since an ended pair was last touching, so its firstPoint no
    // longer refers to its own points and must not be read.
    if (e != Event::Exit) {
        // The stored normal runs from a to b, but a receiver wants it pointing at itself. For a
        // ball a on a floor b, (0, -1) becomes (0, 1) for the ball and stays (0, -1) for the
        // floor.
        Vec2 n = toA ? Vec2{} - p.normal : p.normal;
        for (int i = 0; i < p.pointCount; ++i) {
            const Point& pt = points_[static_cast<size_t>(p.firstPoint + i)];
            col.contacts.push_back({pt.point, n, pt.separation, them, me});
        }
    }
    eachReceiver(receivers_, receiverDepth_, self, [&](Component* c) {
        if (e == Event::Enter)
            c->onCollisionEnter2D(col);
        else if (e == Event::Stay)
            c->onCollisionStay2D(col);
        else
            c->onCollisionExit2D(col);
    });
}

void ContactTracker::sendRoom(const Pair& p, ColliderBase* self, ColliderBase* other, bool toA,
                              Event e) {
    if (e == Event::Stay) return;  // the rooms' components hear enter and exit only
    auto* me = static_cast<Collider*>(self);
    auto* them = static_cast<Collider*>(other);
    if (p.trigger) {
        eachReceiver(receivers_, receiverDepth_, self, [&](Component* c) {
            if (e == Event::Enter)
                c->onTriggerEnter(them);
            else
                c->onTriggerExit(them);
        });
        return;
    }
    Collision col;
    col.collider = them;
    col.rigidbody = them->attachedRigidbody();
    col.gameObject = them->gameObject();
    col.transform = &them->transform();
    Vec2 rel = toA ? p.relative : Vec2{} - p.relative;
    col.relativeVelocity = {rel.x, rel.y, 0};
    if (e == Event::Enter) {
        Vec2 n = toA ? Vec2{} - p.normal : p.normal;
        // The simulation is flat, so depth comes from the receiver. The two sides of one contact
        // may therefore report the same x and y at different z.
        float z = me->transform().position().z;
        for (int i = 0; i < p.pointCount; ++i) {
            const Point& pt = points_[static_cast<size_t>(p.firstPoint + i)];
            // The receiver's own collider comes first here, the reverse of the order in
            // ContactPoint2D.
            col.contacts.push_back(
                {{pt.point.x, pt.point.y, z}, {n.x, n.y, 0}, pt.separation, me, them});
        }
    }
    eachReceiver(receivers_, receiverDepth_, self, [&](Component* c) {
        if (e == Event::Enter)
            c->onCollisionEnter(col);
        else
            c->onCollisionExit(col);
    });
}

}  // namespace cubby
