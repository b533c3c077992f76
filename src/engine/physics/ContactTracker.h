// Which pairs of colliders touch, step by step, and the enter/stay/exit calls that follow.
//
// After each Box2D step the tracker reads the touching contacts and, for triggers, tests the
// overlaps itself (Box2D makes no contact between two bodies that are both static or kinematic,
// but a kinematic exit point must still notice a static nest). Pairs are kept by the colliders'
// creation numbers and weak references, never by raw pointers across steps. A collider that is
// switched off or destroyed ends its pairs at once, so the other side always hears an exit
// while both objects still exist.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

class b2Contact;
class b2Fixture;
class b2World;

namespace cubby {

class ColliderBase;
class Component;

class ContactTracker {
  public:
    /// From the contact listener during the step: the approach velocity at first touch.
    void noteBegin(b2Contact* contact);
    /// After the step: the pairs touching now.
    void collect(b2World& world, const std::vector<ColliderBase*>& colliders);
    /// Enter for new pairs, stay for continuing ones, exit for those that ended.
    void dispatch();
    /// The collider leaves the simulation: exits for its pairs now.
    void forget(ColliderBase* c);
    /// Pairs touching after the last step (for tests and the overlay).
    size_t pairCount() const;

  private:
    enum class Event { Enter, Stay, Exit };
    struct Pair {
        uint64_t sa = 0, sb = 0;  // creation numbers, sa < sb
        Ref<ColliderBase> a, b;
        bool trigger = false;
        bool fresh = false;
        bool enteredA = false, enteredB = false;
        bool alive = true;
        Vec2 normal;    // from a towards b
        Vec2 relative;  // velocity of b minus velocity of a
        int firstPoint = 0, pointCount = 0;
    };
    struct Found {
        ColliderBase* a;
        ColliderBase* b;
        bool trigger;
        Vec2 normal, relative;
        int firstPoint, pointCount;
    };
    struct Point {
        Vec2 point;
        float separation;
    };
    struct Begin {
        uint64_t sa, sb;
        Vec2 relative;
    };

    void addFound(ColliderBase* a, ColliderBase* b, bool trigger, Vec2 normal, Vec2 relative,
                  int firstPoint, int pointCount);
    void send(Pair& p, bool toA, Event e);
    void sendFlat(const Pair& p, ColliderBase* self, ColliderBase* other, bool toA, Event e);
    void sendRoom(const Pair& p, ColliderBase* self, ColliderBase* other, bool toA, Event e);

    // ended_ and overlaps_ are scratch lists kept here for their room: a steady step makes no
    // heap allocation.
    std::vector<Pair> pairs_, next_, exits_, ended_;
    std::vector<b2Fixture*> overlaps_;
    // The receivers of a contact, one list a level deep (a handler may end other contacts, which
    // sends again); a deque, so that a deeper level never moves the lists of the outer ones.
    std::deque<std::vector<Component*>> receivers_;
    size_t receiverDepth_ = 0;
    std::vector<Found> found_;
    std::vector<Point> foundPoints_, points_;
    std::vector<Begin> begins_;
};

}  // namespace cubby
