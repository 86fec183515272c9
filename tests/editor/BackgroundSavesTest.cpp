// The save worker: saves are written one after another in the order posted, off the caller's
// thread, and each result is told on the caller's thread, in order, only when it delivers.
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "editor/BackgroundSaves.h"
#include "engine/Log.h"

namespace {

TEST(BackgroundSavesTest, SavesAreWrittenInOrderOffThisThreadAndToldHereInOrderWhenDelivered) {
    const std::thread::id here = std::this_thread::get_id();
    std::mutex guard;
    std::vector<int> written;
    bool wroteHere = false;
    std::vector<std::pair<int, bool>> told;
    bool toldElsewhere = false;
    const auto write = [&](int n, bool result) {
        return [&, n, result] {
            // The lock guards what the worker writes. The told list has no lock, because its
            // callbacks are expected on this thread.
            const std::lock_guard lock(guard);
            written.push_back(n);
            wroteHere = wroteHere || std::this_thread::get_id() == here;
            return result;
        };
    };
    const auto tell = [&](int n) {
        return [&, n](bool saved) {
            told.emplace_back(n, saved);
            toldElsewhere = toldElsewhere || std::this_thread::get_id() != here;
        };
    };

    // The gate holds the first save on the worker until set_value, so Deliver below surely runs
    // while nothing has finished. Without it the worker could win the race and the list might not
    // be empty.
    std::promise<void> open;
    std::shared_future<void> gate = open.get_future().share();
    BackgroundSaves::Post([gate, first = write(1, true)] { gate.wait(); return first(); }, tell(1));
    BackgroundSaves::Post(write(2, false), tell(2));
    engine::LogCapture log;
    // An exception counts as a failed save: its callback hears false, its text goes to the error
    // log, and no 3 is written because the throw replaces the write.
    BackgroundSaves::Post([]() -> bool { throw std::runtime_error("disk gone"); }, tell(3));
    BackgroundSaves::Deliver();
    EXPECT_TRUE(told.empty()) << "the first save is still being written, so nothing is told";

    open.set_value();
    // Waits for the posted saves and tells their results, so both lists are complete before they
    // are compared.
    BackgroundSaves::Finish();
    EXPECT_EQ(written, (std::vector<int>{1, 2}));
    EXPECT_EQ(told, (std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {3, false}}));
    EXPECT_FALSE(wroteHere);
    EXPECT_FALSE(toldElsewhere);
    EXPECT_TRUE(log.Contains("disk gone", engine::LogLevel::Error));
}

}  // namespace
