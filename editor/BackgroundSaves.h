#pragma once
// Saves a frame never waits for: the disk syncs of an atomic write take longer than a frame on a
// busy disk. Each save runs on one worker thread, in the order posted, and its result comes back
// on the main thread, in the same order, when Deliver runs. The worker starts with the first save
// and finishes every save posted before the process ends.

#include <functional>

struct BackgroundSaves {
    BackgroundSaves() = delete;

    // write runs on the worker and says whether everything was written whole; it must touch
    // nothing of the scene. done hears that on the main thread.
    static void Post(std::function<bool()> write, std::function<void(bool)> done);
    // On the main thread: the done of every save finished so far.
    static void Deliver();
    // Waits for every save posted so far, then delivers.
    static void Finish();
};
