/*
 * Keeps two lists, calls to make by operation name and suspended coroutines, and steps them when
 * runDueInvokes and resumeRoutines are called. Both walk a snapshot and look entries up again by
 * number before use, because the code they run can add, cancel or finish entries and so move the
 * vectors' contents. A coroutine runs inside start up to its first wait; later resumeDue picks it
 * when waitOver allows, and resumeSlot removes it once it ends. Components are held weakly, so
 * scheduling alone does not keep one alive.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace cubby {

Scheduler::~Scheduler() {
    clear();
}

void Scheduler::invoke(Component* target, const std::string& op, float delay, float repeatRate) {
    if (!target) return;
    // A negative delay counts as 0: the call is due at once but still waits for runDueInvokes. The
    // raw pointer serves for comparison only; calls go through the weak one.
    invokes_.push_back({target->weak_from_this(), target, op, Time::time() + std::max(0.0f, delay),
                        repeatRate, nextSeq_++});
}

void Scheduler::cancelInvoke(const Component* target, const std::string* op) {
    std::erase_if(invokes_,
                  [&](const Invocation& i) { return i.raw == target && (!op || i.op == *op); });
}

bool Scheduler::isInvoking(const Component* target, const std::string* op) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const Invocation& i) {
        // Entries of a dead component can stay listed until their due time comes up, so they are
        // ruled out here.
        return i.raw == target && (!op || i.op == *op) && !i.target.expired();
    });
}

void Scheduler::runDueInvokes() {
    const double now = Time::time();
    // Take the due calls in order of their due time; calls they schedule wait for the next frame.
    std::vector<Invocation> due;
    for (auto& i : invokes_)
        if (i.due <= now) due.push_back(i);
    if (due.empty()) return;
    // Calls due at the same time run in the order they were scheduled, since seq only grows.
    std::sort(due.begin(), due.end(),
              [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (auto& d : due) {
        // It may have been cancelled by an earlier call of this frame.
        auto it =
            std::find_if(invokes_.begin(), invokes_.end(), [&](auto& i) { return i.seq == d.seq; });
        if (it == invokes_.end()) continue;
        auto target = it->target.lock();
        if (!target || !target->gameObject() || target->gameObject()->isDestroyed()) {
            invokes_.erase(it);
            continue;
        }
        // The entry is updated before the call, which may cancel it or grow the list and
        // invalidate the iterator. A repeat counts from its due time, not from now, and runs at
        // most once a pass: due at 1.0 with rate 0.5, a pass at 2.2 makes one call and leaves it
        // due at 1.5, for the next pass to catch up.
        if (it->rate > 0)
            it->due += it->rate;
        else
            invokes_.erase(it);
        // An unknown name is logged by the lookup itself; here only one that needs an argument.
        if (!target->callOperation(d.op) && target->typeInfo() && target->typeInfo()->op(d.op)) {
            Log::line("Scheduled call: " + target->typeName() + " on \"" +
                      target->gameObject()->path() + "\" has no operation \"" + d.op +
                      "\" that takes no argument.");
        }
    }
}

uint64_t Scheduler::start(Component* owner, Routine routine, std::string name) {
    // 0 tells the caller that nothing was started; real ids begin at 1.
    if (!owner || !routine.valid()) return 0;
    if (owner->gameObject() && !owner->gameObject()->activeInHierarchy()) {
        Log::line("Routine \"" + name + "\" was not started: \"" + owner->gameObject()->path() +
                  "\" is inactive.");
        return 0;
    }
    Slot s;
    s.id = nextRoutine_++;
    s.owner = owner->weak_from_this();
    s.raw = owner;
    s.name = std::move(name);
    s.root = routine.release();
    routines_.push_back(std::move(s));
    // Read before the first step, because the routine may finish in it and lose its slot. The
    // caller then holds an id that stop no longer finds, which does nothing.
    uint64_t id = routines_.back().id;
    resumeSlot(routines_.size() - 1);  // runs up to its first wait, now
    return id;
}

// A slot holds a bare coroutine handle, so this must come before the slot is erased or the
// coroutine's frame leaks.
void Scheduler::destroySlot(Slot& s) {
    if (s.root) s.root.destroy();
    s.root = {};
}

void Scheduler::stop(uint64_t id) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].id != id) continue;
        // A coroutine cannot be destroyed while it is executing, so it is only marked; resumeSlot
        // destroys it once control comes back.
        if (routines_[i].running) {
            routines_[i].cancelled = true;
        } else {
            destroySlot(routines_[i]);
            routines_.erase(routines_.begin() + static_cast<long>(i));
        }
        return;
    }
}

void Scheduler::stopNamed(const Component* owner, const std::string& name) {
    // Ids are gathered first because stop erases from the list being walked.
    std::vector<uint64_t> ids;
    for (auto& s : routines_)
        if (s.raw == owner && s.name == name) ids.push_back(s.id);
    for (auto id : ids) stop(id);
}

void Scheduler::stopAllOf(const Component* owner) {
    std::vector<uint64_t> ids;
    for (auto& s : routines_)
        if (s.raw == owner) ids.push_back(s.id);
    for (auto id : ids) stop(id);
}

void Scheduler::stopAllOnObject(const GameObject* object) {
    std::vector<uint64_t> ids;
    for (auto& s : routines_) {
        auto o = s.owner.lock();
        // A routine whose owner is gone is stopped too, whichever object was asked for.
        if (!o || o->gameObject() == object) ids.push_back(s.id);
    }
    for (auto id : ids) stop(id);
}

bool Scheduler::isRunning(const Component* owner, const std::string& name) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](auto& s) { return s.raw == owner && s.name == name && !s.cancelled; });
}

namespace {
Routine::Handle innermost(Routine::Handle h) {
    // Walks down nested routines to the one holding the real wait: a root waiting on a child that
    // waits on a grandchild yields the grandchild.
    while (h.promise().wait.kind == RoutineWait::Kind::Child && h.promise().child &&
           !h.promise().child.done())
        h = h.promise().child;
    return h;
}
bool waitOver(const RoutineWait& w, bool endOfFrame) {
    using K = RoutineWait::Kind;
    // The two passes never overlap: this one takes end-of-frame waits alone, and the switch below
    // refuses them.
    if (endOfFrame) return w.kind == K::EndOfFrame;
    switch (w.kind) {
        case K::None:
            return true;
        case K::Frame:
            return Time::gameFrameCount() >= w.frame;
        case K::GameTime:
            return Time::time() >= w.at;
        case K::RealTime:
            return Time::realtimeSinceStartup() >= w.at;
        case K::Until:
            // An empty predicate ends the wait at once.
            return !w.predicate || w.predicate();
        case K::EndOfFrame:
            return false;
        case K::Child:
            return false;
    }
    return false;
}
}  // namespace

void Scheduler::resumeSlot(size_t index) {
    Slot& s = routines_[index];
    uint64_t id = s.id;
    Routine::Handle h = innermost(s.root);
    h.promise().wait = {};
    s.running = true;
    ++resumeDepth_;
    h.resume();
    --resumeDepth_;
    // The slot vector may have grown while the routine ran: find the slot again.
    auto it = std::find_if(routines_.begin(), routines_.end(), [&](auto& x) { return x.id == id; });
    if (it == routines_.end()) return;
    it->running = false;
    if (it->cancelled || it->root.done()) {
        destroySlot(*it);
        routines_.erase(it);
    }
}

void Scheduler::resumeRoutines(bool endOfFrame) {
    // The list of ids is walked while routines run and may start or end others; a pass that
    // starts inside another (a routine stepping the scheduler) gets a list of its own.
    if (walkingDue_) {
        std::vector<uint64_t> ids;
        for (auto& s : routines_) ids.push_back(s.id);
        resumeDue(ids, endOfFrame);
        return;
    }
    walkingDue_ = true;
    dueIds_.clear();
    for (auto& s : routines_) dueIds_.push_back(s.id);
    resumeDue(dueIds_, endOfFrame);
    walkingDue_ = false;
}

void Scheduler::resumeDue(const std::vector<uint64_t>& ids, bool endOfFrame) {
    for (uint64_t id : ids) {
        auto it =
            std::find_if(routines_.begin(), routines_.end(), [&](auto& x) { return x.id == id; });
        // An earlier routine of this pass may have stopped this one, and a nested pass can meet
        // one that is still executing, which must not be resumed again.
        if (it == routines_.end() || it->cancelled || it->running) continue;
        // Held through the resume below, so the owner outlives this step even if the routine drops
        // the last other reference.
        auto owner = it->owner.lock();
        if (!owner) {
            destroySlot(*it);
            routines_.erase(it);
            continue;
        }
        Routine::Handle h = innermost(it->root);
        if (h.done() || !waitOver(h.promise().wait, endOfFrame)) continue;
        resumeSlot(static_cast<size_t>(it - routines_.begin()));
    }
}

void Scheduler::clear() {
    invokes_.clear();
    for (auto& s : routines_) destroySlot(s);
    routines_.clear();
}

}  // namespace cubby
