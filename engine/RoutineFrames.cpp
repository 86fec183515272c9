// The kept coroutine frames (Routine.h): one free list per size class, linked through the frames.

#include <array>
#include <new>
#include <utility>

#include "engine/Routine.h"

namespace engine {
namespace {

constexpr std::size_t kGrain = 64;    // frame sizes are rounded up to this
constexpr std::size_t kClasses = 32;  // frames of up to 2 KB are kept

struct SpareFrames {
    std::array<void*, kClasses> heads{};

    SpareFrames() = default;
    SpareFrames(const SpareFrames&) = delete;
    SpareFrames& operator=(const SpareFrames&) = delete;
    ~SpareFrames() {
        for (void* head : heads)
            while (head) ::operator delete(std::exchange(head, *static_cast<void**>(head)));
    }
};

thread_local SpareFrames spare;

std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain;
}

}  // namespace

void* TakeRoutineFrame(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    if (void* frame = spare.heads[c]) {
        spare.heads[c] = *static_cast<void**>(frame);
        return frame;
    }
    return ::operator new(c * kGrain);
}

void GiveRoutineFrame(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    *static_cast<void**>(frame) = spare.heads[c];
    spare.heads[c] = frame;
}

}  // namespace engine
