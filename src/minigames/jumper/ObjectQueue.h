// A first-in first-out queue of pooled scene objects with room for a fixed number, so that
// taking and giving back objects during play never touches the heap.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene.h"

namespace cubby {

class ObjectQueue {
  public:
    /// Makes room for `capacity` objects and empties the queue.
    void reserve(size_t capacity) {
        slots_.assign(capacity, nullptr);
        head_ = count_ = 0;
    }
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    size_t capacity() const { return slots_.size(); }

    /// Puts the object at the back; false (and nothing queued) when the queue is full.
    bool push(GameObject* g) {
        if (count_ == slots_.size()) return false;
        slots_[(head_ + count_) % slots_.size()] = Ref<GameObject>(g);
        ++count_;
        return true;
    }
    /// Takes the front object; nullptr when empty.
    GameObject* pop() {
        while (count_ > 0) {
            Ref<GameObject>& slot = slots_[head_];
            GameObject* g = slot.get();
            slot.reset();
            head_ = (head_ + 1) % slots_.size();
            --count_;
            if (g) return g;  // an object destroyed by the scene is skipped
        }
        return nullptr;
    }
    /// The object at position i from the front (tests and the runner).
    GameObject* at(size_t i) const {
        return i < count_ ? slots_[(head_ + i) % slots_.size()].get() : nullptr;
    }
    bool contains(const GameObject* g) const {
        for (size_t i = 0; i < count_; ++i)
            if (at(i) == g) return true;
        return false;
    }

  private:
    std::vector<Ref<GameObject>> slots_;
    size_t head_ = 0;
    size_t count_ = 0;
};

}  // namespace cubby
