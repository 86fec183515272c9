#include "engine/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/Component.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Waits compare accumulated time against their length; a microsecond of slack keeps float steps
// (1/60 added 180 times) from slipping a wait by one frame.
constexpr double kTolerance = 1e-6;
}  // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine failed and ended: ") + e.what());
    } catch (...) {
        Log::Error("A routine failed and ended");
    }
}

bool RoutineRef::await_suspend(Routine::Frame frame) const {
    Scheduler* scheduler = frame.promise().scheduler;
    if (!scheduler->IsAlive(seq)) return false;
    scheduler->SetWait(frame, Wait{WaitKind::Routine, 0, seq});
    return true;
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().scheduler->SetWait(frame, *this);
}

Scheduler::~Scheduler() {
    for (Task& task : tasks_)
        if (task.alive && task.frame) task.frame.destroy();
}

void Scheduler::SetNow(std::uint64_t frame, double scaledTime, double realTime) {
    frame_ = frame;
    scaledTime_ = scaledTime;
    realTime_ = realTime;
}

RoutineRef Scheduler::StartRoutine(Component& owner, Routine routine) {
    const Routine::Frame frame = routine.Release();
    if (!frame) return {};
    frame.promise().scheduler = this;
    const std::uint64_t seq = nextSeq_++;
    tasks_.push_back(Task{.seq = seq, .owner = &owner, .frame = frame});
    owner.tasks_.push_back(seq);
    ResumeRoutine(tasks_.size() - 1);
    return {seq};
}

void Scheduler::StartInvoke(Component& owner, std::uint32_t method, float delay) {
    const std::uint64_t seq = nextSeq_++;
    tasks_.push_back(Task{.seq = seq,
                          .owner = &owner,
                          .frame = {},
                          .wait = WaitSeconds(delay),
                          .gateFrame = frame_,
                          .start = scaledTime_,
                          .method = method});
    owner.tasks_.push_back(seq);
}

std::size_t Scheduler::Find(std::uint64_t seq) const {
    const auto it = std::lower_bound(tasks_.begin(), tasks_.end(), seq,
                                     [](const Task& task, std::uint64_t s) { return task.seq < s; });
    if (it == tasks_.end() || it->seq != seq || !it->alive || it->killed) return kNone;
    return static_cast<std::size_t>(it - tasks_.begin());
}

void Scheduler::Stop(std::uint64_t seq) {
    const std::size_t index = Find(seq);
    if (index == kNone) return;
    if (tasks_[index].running)
        tasks_[index].killed = true;
    else
        Finish(index);
}

bool Scheduler::Matches(const Task& task, Filter filter) const {
    if (task.frame) return filter.routines;
    return filter.invokes && (filter.method < 0 || task.method == filter.method);
}

void Scheduler::StopOwned(Component& owner, Filter filter) {
    // Backwards, because finishing a task removes it from the owner's list.
    for (std::size_t j = owner.tasks_.size(); j-- > 0;) {
        if (j >= owner.tasks_.size()) continue;
        const std::size_t index = Find(owner.tasks_[j]);
        if (index != kNone && Matches(tasks_[index], filter)) Stop(tasks_[index].seq);
    }
}

bool Scheduler::HasOwned(const Component& owner, Filter filter) const {
    for (const std::uint64_t seq : owner.tasks_) {
        const std::size_t index = Find(seq);
        if (index != kNone && Matches(tasks_[index], filter)) return true;
    }
    return false;
}

void Scheduler::SetWait(Routine::Frame frame, const Wait& wait) {
    if (running_.empty() || tasks_[running_.back()].frame != frame) {
        Log::Error("A routine waited outside the scheduler; it will not resume");
        return;
    }
    Task& task = tasks_[running_.back()];
    task.wait = wait;
    task.gateFrame = frame_;
    if (wait.kind == WaitKind::EndOfFrame && pastEndOfFrame_) task.gateFrame = frame_ + 1;
    task.start = wait.kind == WaitKind::RealSeconds ? realTime_ : scaledTime_;
    if (wait.kind == WaitKind::EndOfFrame) endOfFrameWaits_.push_back(task.seq);
}

inline bool Scheduler::IsDue(const Task& task) const {
    switch (task.wait.kind) {
        case WaitKind::NextFrame:
            return frame_ > task.gateFrame;
        case WaitKind::ScaledSeconds:
            return frame_ > task.gateFrame && scaledTime_ - task.start >= task.wait.seconds - kTolerance;
        case WaitKind::RealSeconds:
            return frame_ > task.gateFrame && realTime_ - task.start >= task.wait.seconds - kTolerance;
        case WaitKind::Routine:
            return !IsAlive(task.wait.routine);
        case WaitKind::EndOfFrame:
        case WaitKind::None:
            return false;
    }
    return false;
}

void Scheduler::RunDue() {
    // Tasks started during the pass are appended and seen by it, but none of them is due yet.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        const Task& task = tasks_[i];
        if (task.alive && !task.killed && !task.running && IsDue(task)) Resume(i);
    }
    Compact();
}

void Scheduler::RunEndOfFrame() {
    // Only the routines listed as they began waiting can be due, in start order (their sequence
    // numbers). Waits that begin during this pass belong to the next frame's step 7, so the pass
    // sees what was listed before it.
    std::vector<std::uint64_t>& pass = endOfFramePass_;
    pass.swap(endOfFrameWaits_);
    std::sort(pass.begin(), pass.end());
    for (const std::uint64_t seq : pass) {
        const std::size_t i = Find(seq);
        if (i == kNone || tasks_[i].wait.kind != WaitKind::EndOfFrame) continue;  // ended, or resumed since
        if (tasks_[i].running || frame_ < tasks_[i].gateFrame)
            endOfFrameWaits_.push_back(seq);
        else
            Resume(i);
    }
    pass.clear();
    Compact();
}

void Scheduler::Resume(std::size_t index) {
    if (tasks_[index].frame) {
        ResumeRoutine(index);
        return;
    }
    Component* owner = tasks_[index].owner;
    const std::uint32_t method = tasks_[index].method;
    Finish(index);
    owner->CallMethod(method);
}

void Scheduler::ResumeRoutine(std::size_t index) {
    const Routine::Frame frame = tasks_[index].frame;
    tasks_[index].wait = {};
    tasks_[index].running = true;
    running_.push_back(index);
    frame.resume();
    running_.pop_back();
    // The list may have grown during the resume: index again rather than keep a reference.
    tasks_[index].running = false;
    if (tasks_[index].killed || frame.done()) Finish(index);
}

void Scheduler::Finish(std::size_t index) {
    Task& task = tasks_[index];
    if (!task.alive) return;
    task.alive = false;
    ++dead_;
    const Routine::Frame frame = std::exchange(task.frame, {});
    std::erase(task.owner->tasks_, task.seq);
    // Last: destroying the frame runs its locals' destructors, which may reach the scheduler.
    if (frame) frame.destroy();
}

void Scheduler::Compact() {
    // Ended tasks are skipped until they are a quarter of the list, so that ending a few routines
    // a frame does not move the whole list each frame.
    if (dead_ == 0 || dead_ * 4 < tasks_.size() || !running_.empty()) return;
    std::erase_if(tasks_, [](const Task& task) { return !task.alive; });
    dead_ = 0;
}

}  // namespace engine
