#pragma once
// Routines: C++20 coroutines owned by a component, for timed behaviour that waits and resumes on
// later frames. A routine is written as
//     engine::Routine Blink() { co_await engine::WaitSeconds(0.5f); ... }
// and started with Component::StartRoutine(Blink()), which runs it up to its first wait.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class Scheduler;

// Coroutine frames of ended routines are kept by size and handed to the next routine of that
// size, so that routines started and ended every frame (a ball's flight, a one-frame mark) do not
// allocate once their sizes have been seen. Per thread; large frames go to the heap as usual.
void* TakeRoutineFrame(std::size_t size);
void GiveRoutineFrame(void* frame, std::size_t size) noexcept;

class Routine {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;

        static void* operator new(std::size_t size) { return TakeRoutineFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { GiveRoutineFrame(frame, size); }
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            frame_ = std::exchange(other.frame_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    // Hands the coroutine frame over to the scheduler.
    Frame Release() { return std::exchange(frame_, {}); }

private:
    explicit Routine(Frame frame) : frame_(frame) {}
    void Reset() {
        if (frame_) frame_.destroy();
        frame_ = {};
    }
    Frame frame_;
};

// Names a started routine: to stop it, ask whether it still runs, or wait for it to end.
struct RoutineRef {
    std::uint64_t seq = 0;  // 0: no routine

    explicit operator bool() const { return seq != 0; }
    friend bool operator==(RoutineRef, RoutineRef) = default;

    bool await_ready() const noexcept { return seq == 0; }
    bool await_suspend(Routine::Frame frame) const;
    void await_resume() const noexcept {}
};

enum class WaitKind : std::uint8_t { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Routine };

struct Wait {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::uint64_t routine = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const noexcept {}
};

// Resumes on the next frame's step 4.
inline Wait NextFrame() {
    return {WaitKind::NextFrame};
}
// Resumes on the first frame on which at least s seconds of scaled time have passed; s <= 0 waits
// one frame.
inline Wait WaitSeconds(float s) {
    return s > 0 ? Wait{WaitKind::ScaledSeconds, s} : NextFrame();
}
// As WaitSeconds, on unscaled time.
inline Wait WaitRealSeconds(float s) {
    return s > 0 ? Wait{WaitKind::RealSeconds, s} : NextFrame();
}
// Resumes at step 7 of this frame (of the next one when this one's step 7 has begun).
inline Wait EndOfFrame() {
    return {WaitKind::EndOfFrame};
}

}  // namespace engine
