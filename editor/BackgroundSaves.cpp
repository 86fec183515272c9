/*
 * Passes write jobs from the calling thread to one worker through queue_ and brings their outcomes
 * back through finished_. Post fills the first, Run takes jobs from it and fills the second, and
 * Deliver empties that on its own caller's thread. One mutex guards both lists and the two flags.
 */
#include "editor/BackgroundSaves.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace {

struct Finished {
    std::function<void(bool)> done;
    bool saved = false;
};

class Worker {
public:
    // The join lasts until Run has emptied the queue; callbacks of saves that end here are not
    // run.
    ~Worker() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Post(std::function<bool()> write, std::function<void(bool)> done) {
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back({std::move(write), std::move(done)});
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
    }

    std::vector<Finished> TakeFinished() {
        const std::lock_guard lock(mutex_);
        // Emptying the list here lets Deliver run the callbacks without the lock, so a done may
        // itself call Post.
        return std::exchange(finished_, {});
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex_);
        // The queue is already empty while the last job is still being written, hence busy_.
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

private:
    struct Job {
        std::function<bool()> write;
        std::function<void(bool)> done;
    };

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and every save is done
            Job job = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            // Unlocked while writing, so that Post and TakeFinished do not wait for the disk.
            lock.unlock();
            bool saved = false;
            try {
                // A std::exception leaves saved false: the job counts as failed and the loop goes
                // on.
                saved = job.write();
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("Saving FAILED: ") + e.what());
            }
            job.write = nullptr;  // its copy of the data goes here, off the main thread
            lock.lock();
            // Stored before busy_ clears, under the same lock, so whoever WaitUntilIdle releases
            // finds the result.
            finished_.push_back({std::move(job.done), saved});
            busy_ = false;
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::vector<Finished> finished_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

void BackgroundSaves::Post(std::function<bool()> write, std::function<void(bool)> done) {
    TheWorker().Post(std::move(write), std::move(done));
}

void BackgroundSaves::Deliver() {
    for (Finished& finished : TheWorker().TakeFinished())
        if (finished.done) finished.done(finished.saved);
}

void BackgroundSaves::Finish() {
    TheWorker().WaitUntilIdle();
    Deliver();
}
