// Counts the heap allocations a benchmark's code makes. Linked into a bench program, it replaces
// the global operator new/delete with versions that count every allocation (on any thread) and
// then use malloc/free, so a benchmark can report how many allocations a steady frame made:
//
//   cubby::bench::AllocationCount before = cubby::bench::allocationCount();
//   runFrame();
//   auto made = cubby::bench::allocationCount().since(before);
//
// The counter is process-wide; read it around code that runs on the benchmark's own thread.
#pragma once

#include <cstdint>

namespace cubby::bench {

struct AllocationCount {
    std::uint64_t allocations = 0;
    std::uint64_t bytes = 0;

    AllocationCount since(const AllocationCount& earlier) const {
        return {allocations - earlier.allocations, bytes - earlier.bytes};
    }
};

// How many allocations (and bytes asked for) operator new has served so far.
AllocationCount allocationCount();

}  // namespace cubby::bench
