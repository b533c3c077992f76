// A weak reference to a scene object or component. It reads as null once its target has been
// destroyed, the way scene content expects a missing object to look, so a component can keep
// references across frames without ever touching freed memory.
#pragma once

#include <memory>

#include "engine/base/Assert.h"

namespace cubby {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : p_(p) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : p_(o.weak()) {}
    /// From a raw pointer to a live object (it must be owned by the scene).
    Ref(T* raw) {
        if (raw) p_ = std::static_pointer_cast<T>(raw->shared_from_this());
    }

    /// The target, or nullptr once it is gone. The scene keeps it alive for the current frame.
    T* get() const { return p_.expired() ? nullptr : p_.lock().get(); }
    /// The live target; a Ref whose target is gone is a programmer error here (test it first,
    /// or use get()).
    T* operator->() const {
        T* t = get();
        CUBBY_ASSERT(t, "a Ref used with -> or * after its target was destroyed; test it first");
        return t;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* o) const { return get() == o; }
    const std::weak_ptr<T>& weak() const { return p_; }
    void reset() { p_.reset(); }

  private:
    std::weak_ptr<T> p_;
};

}  // namespace cubby
