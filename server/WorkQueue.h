#pragma once
// Slow work (password hashing) off the network loop: a job runs on one of the worker threads and
// returns the step that finishes it, which runs on the loop's thread at the next Poll. With no
// workers (tests) the job runs inside Poll.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

class WorkQueue {
public:
    using Finish = std::function<void()>;
    using Job = std::function<Finish()>;

    explicit WorkQueue(int workers);
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    void Post(Job job);
    // Runs the finishing steps of the jobs done so far, on the calling thread.
    void Poll();
    // Jobs posted and not yet finished.
    std::size_t Outstanding() const;

private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::deque<Finish> done_;
    std::size_t outstanding_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace server
