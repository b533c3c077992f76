/*
 * Replaces global new and delete in the program it is linked into, so that a benchmark can tell
 * what a stretch of code takes from the heap. The new forms here go through one helper that adds
 * to two shared totals. Deleting leaves the totals alone, so callers read them before and after
 * and subtract.
 */
#include "CountingAllocator.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Atomic, as new may run on several threads, and constant-initialised, so allocations before main
// count too.
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::uint64_t> bytes{0};

void* allocate(std::size_t size, std::size_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(size, std::memory_order_relaxed);
    // malloc(0) may return null, which operator new would take for a failure.
    if (size == 0) size = 1;
    void* p = nullptr;
    if (alignment > alignof(std::max_align_t)) {
        // aligned_alloc wants a multiple of the alignment: 100 bytes at 64 become 163 / 64 * 64 =
        // 128, though only 100 are counted.
        std::size_t rounded = (size + alignment - 1) / alignment * alignment;
        p = std::aligned_alloc(alignment, rounded);
    } else {
        p = std::malloc(size);
    }
    return p;
}

}  // namespace

namespace cubby::bench {

AllocationCount allocationCount() {
    return {allocations.load(std::memory_order_relaxed), bytes.load(std::memory_order_relaxed)};
}

}  // namespace cubby::bench

void* operator new(std::size_t size) {
    if (void* p = allocate(size, alignof(std::max_align_t))) return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, std::align_val_t al) {
    if (void* p = allocate(size, static_cast<std::size_t>(al))) return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size, std::align_val_t al) {
    return operator new(size, al);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size, alignof(std::max_align_t));
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size, alignof(std::max_align_t));
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete[](void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

// Plain free also releases memory from aligned_alloc, so the alignment is not needed.
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}

void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
