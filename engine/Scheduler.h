#pragma once
// The World's list of running routines and pending delayed calls, kept in start order. Due ones
// resume at frame step 4 (end-of-frame waits at step 7) in the order they were started.

#include <cstdint>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Component;

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // The frame's clock, set by the frame loop before step 1.
    void SetNow(std::uint64_t frame, double scaledTime, double realTime);
    // From step 7 on, end-of-frame waits belong to the next frame.
    void SetPastEndOfFrame(bool past) {
        if (past && !pastEndOfFrame_) ++endOfFrameSteps_;
        pastEndOfFrame_ = past;
    }
    // How many end-of-frame steps (step 7) have begun so far.
    std::uint64_t endOfFrameSteps() const { return endOfFrameSteps_; }

    RoutineRef StartRoutine(Component& owner, Routine routine);
    void StartInvoke(Component& owner, std::uint32_t method, float delay);

    bool IsAlive(std::uint64_t seq) const { return Find(seq) != kNone; }
    void Stop(std::uint64_t seq);

    // What a component's tasks are asked about: its routines, its delayed calls, or the delayed
    // calls of one method.
    struct Filter {
        bool routines = false;
        bool invokes = false;
        std::int64_t method = -1;  // with invokes: only this method; -1 all
    };
    void StopOwned(Component& owner, Filter filter);
    bool HasOwned(const Component& owner, Filter filter) const;

    // Called by a routine's wait: what the routine now waits for.
    void SetWait(Routine::Frame frame, const Wait& wait);

    void RunDue();
    void RunEndOfFrame();

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    struct Task {
        std::uint64_t seq;
        Component* owner;
        Routine::Frame frame;  // null for a delayed call
        Wait wait{};
        std::uint64_t gateFrame = 0;  // the frame the wait began (end of frame: the frame it is due)
        double start = 0;             // clock reading when the wait began
        std::uint32_t method = 0;
        bool alive = true;
        bool running = false;
        bool killed = false;  // stopped while running: freed when it next suspends
    };

    std::size_t Find(std::uint64_t seq) const;
    bool IsDue(const Task& task) const;
    bool Matches(const Task& task, Filter filter) const;
    void Resume(std::size_t index);
    void ResumeRoutine(std::size_t index);
    void Finish(std::size_t index);
    void Compact();

    std::vector<Task> tasks_;  // in start order; ended ones stay until enough have ended (Compact)
    std::vector<std::size_t> running_;  // indices of routines on the call stack, innermost last
    // The routines that began waiting for the end of a frame, so that step 7 looks only at them;
    // and a spare list for the step's own pass.
    std::vector<std::uint64_t> endOfFrameWaits_, endOfFramePass_;
    std::uint64_t nextSeq_ = 1;
    std::size_t dead_ = 0;
    std::uint64_t frame_ = 0;
    double scaledTime_ = 0;
    double realTime_ = 0;
    bool pastEndOfFrame_ = false;
    std::uint64_t endOfFrameSteps_ = 0;
};

}  // namespace engine
