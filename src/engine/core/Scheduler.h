// Calls scheduled by operation name and the running routines of every component.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace cubby {

class Component;
class GameObject;

class Scheduler {
  public:
    // Scheduled calls ---------------------------------------------------------------------
    void invoke(Component* target, const std::string& op, float delay, float repeatRate);
    void cancelInvoke(const Component* target, const std::string* op);  // nullptr: every op
    bool isInvoking(const Component* target, const std::string* op) const;
    /// Runs the calls that are due by the current game time, in due order.
    void runDueInvokes();

    // Routines ----------------------------------------------------------------------------
    uint64_t start(Component* owner, Routine routine, std::string name);
    void stop(uint64_t id);
    void stopNamed(const Component* owner, const std::string& name);
    void stopAllOf(const Component* owner);
    void stopAllOnObject(const GameObject* object);
    bool isRunning(const Component* owner, const std::string& name) const;
    /// Resumes every routine whose wait is over. `endOfFrame` selects the end-of-frame waits.
    void resumeRoutines(bool endOfFrame);
    size_t routineCount() const { return routines_.size(); }

    /// Drops everything (engine shutdown, tests).
    void clear();
    ~Scheduler();

  private:
    struct Invocation {
        std::weak_ptr<Component> target;
        const Component* raw;
        std::string op;
        double due;
        float rate;  // <= 0: once
        uint64_t seq;
    };
    struct Slot {
        uint64_t id;
        std::weak_ptr<Component> owner;
        const Component* raw;
        std::string name;
        Routine::Handle root;
        bool running = false;
        bool cancelled = false;
    };
    void resumeSlot(size_t index);
    void destroySlot(Slot& s);
    void resumeDue(const std::vector<uint64_t>& ids, bool endOfFrame);
    std::vector<Invocation> invokes_;
    std::vector<Slot> routines_;
    /// The routines due this pass, kept between frames so that a steady frame allocates nothing.
    std::vector<uint64_t> dueIds_;
    bool walkingDue_ = false;
    uint64_t nextSeq_ = 1;
    uint64_t nextRoutine_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace cubby
