// Counts the program's allocations, so that benchmarks can report them per iteration
// (bench/AllocationCount.h).

#include "bench/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Replaces the global operator new and delete with versions over malloc and free, where each
// request first adds one to a shared atomic counter that AllocationsSoFar reads.
std::atomic<long> allocations{0};
}

long AllocationsSoFar() {
    return allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be mistaken here for exhausted memory and throw, so
    // an empty request asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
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
