// The answer of a search through the tree (a component on an object, in its children, above
// it), kept while the tree keeps its shape (World::structureVersion) and the search starts from
// the same place. Code that asks the same question every frame walks nothing and allocates
// nothing then. Only for searches whose answer depends on where objects and components sit, not
// on active or enabled flags (getComponentInChildren(true) qualifies, (false) does not).
#pragma once

#include <cstdint>

#include "engine/scene/World.h"

namespace cubby {

template <class T>
class KeptSearch {
  public:
    /// The kept answer for `from`, or search() run again when the tree or `from` changed.
    template <class Search>
    T* get(const void* from, Search&& search) const {
        if (!valid_ || version_ != World::structureVersion() || from_ != from) {
            found_ = search();
            from_ = from;
            version_ = World::structureVersion();
            valid_ = true;
        }
        return found_;
    }

  private:
    mutable T* found_ = nullptr;
    mutable const void* from_ = nullptr;
    mutable uint64_t version_ = 0;
    mutable bool valid_ = false;
};

}  // namespace cubby
