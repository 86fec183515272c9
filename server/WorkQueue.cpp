/*
 * Passes jobs to the workers through one queue and their finishing steps back through another,
 * both under one mutex, while the jobs and steps themselves run outside it.
 */
#include "server/WorkQueue.h"

namespace server {

WorkQueue::WorkQueue(int workers) {
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { Run(); });
}

WorkQueue::~WorkQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void WorkQueue::Post(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        ++outstanding_;
    }
    wake_.notify_one();
}

void WorkQueue::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Checked before the queue, so at shutdown jobs not yet started are dropped; the
            // destructor waits only for the ones running.
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Finish finish = job();
        std::lock_guard lock(mutex_);
        done_.push_back(std::move(finish));
    }
}

void WorkQueue::Poll() {
    std::deque<Job> inline_jobs;
    std::deque<Finish> done;
    {
        std::lock_guard lock(mutex_);
        if (workers_.empty()) inline_jobs.swap(jobs_);
        done.swap(done_);
    }
    for (auto& job : inline_jobs) done.push_back(job());
    for (auto& finish : done) {
        if (finish) finish();
        std::lock_guard lock(mutex_);
        // Counted down after the step, so a job is still outstanding while its own finishing step
        // runs.
        --outstanding_;
    }
}

std::size_t WorkQueue::Outstanding() const {
    std::lock_guard lock(mutex_);
    return outstanding_;
}

}  // namespace server
