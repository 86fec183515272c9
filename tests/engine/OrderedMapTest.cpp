/*
 * Checks that OrderedMap behaves as a map by key while iterating in the order in which keys were
 * added. Small cases cover replacing, erasing, copying and moving; a long pseudo-random run then
 * compares the map with a plain vector that has the same contents and order.
 */
#include "engine/OrderedMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Entries = std::vector<std::pair<int, std::string>>;

Entries EntriesOf(const OrderedMap<int, std::string>& map) {
    return Entries(map.begin(), map.end());
}

TEST(OrderedMapTest, IteratesInInsertionOrderAndReplacingKeepsThePlace) {
    OrderedMap<int, std::string> map;
    map[30] = "c";
    map.insert_or_assign(10, "a");
    map[20] = "b";
    // Key 30 exists, so only its value changes and it stays first; the same goes for 10 through
    // operator[].
    map.insert_or_assign(30, "C");
    map[10] = "A";
    EXPECT_EQ(EntriesOf(map), (Entries{{30, "C"}, {10, "A"}, {20, "b"}}));
    // try_emplace leaves an existing entry alone and says so with false.
    EXPECT_FALSE(map.try_emplace(20, "ignored").second);
    EXPECT_EQ(map.at(20), "b");
}

TEST(OrderedMapTest, EraseThenReAddGoesToTheEnd) {
    OrderedMap<int, std::string> map{{1, "a"}, {2, "b"}, {3, "c"}};
    EXPECT_EQ(map.erase(2), 1u);
    // The count tells whether anything was removed; erasing an absent key is harmless.
    EXPECT_EQ(map.erase(2), 0u);
    EXPECT_FALSE(map.contains(2));
    EXPECT_EQ(map.find(2), map.end());
    map[2] = "B";
    EXPECT_EQ(EntriesOf(map), (Entries{{1, "a"}, {3, "c"}, {2, "B"}}));

    // Erasing while iterating, as team clean-ups do.
    for (auto it = map.begin(); it != map.end();) it = it->first == 3 ? map.erase(it) : std::next(it);
    EXPECT_EQ(EntriesOf(map), (Entries{{1, "a"}, {2, "B"}}));
    EXPECT_THROW(map.at(3), std::out_of_range);
}

TEST(OrderedMapTest, CopiesAreIndependentAndMovesKeepLookups) {
    OrderedMap<int, std::string> original{{5, "x"}, {6, "y"}};
    OrderedMap<int, std::string> copy = original;
    copy[5] = "changed";
    copy.erase(6);
    EXPECT_EQ(original.at(5), "x");
    EXPECT_TRUE(original.contains(6));

    OrderedMap<int, std::string> moved = std::move(original);
    // Lookups must lead to the entries in their new home after the move. The erase below then
    // shows that the moved map can still be changed.
    EXPECT_EQ(moved.find(6)->second, "y");
    moved.erase(5);
    EXPECT_EQ(EntriesOf(moved), (Entries{{6, "y"}}));

    copy = moved;
    EXPECT_EQ(copy, moved);
    EXPECT_EQ(copy.at(6), "y");
}

// A hash that puts every key in one of three runs of the index, so that erasing moves the runs
// back: after many adds and erases (by key and by position) every lookup and the order agree
// with a plain list of what was added.
TEST(OrderedMapTest, LookupsHoldThroughManyErasesInCollidingRuns) {
    // The remainder is 0, 1 or 2 because the keys used are 0 to 63; a negative key would turn into
    // a huge hash.
    struct ThreeHashes {
        std::size_t operator()(int key) const { return static_cast<std::size_t>(key % 3); }
    };
    OrderedMap<int, int, ThreeHashes> map;
    std::vector<std::pair<int, int>> model;
    // A fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int step = 0; step < 4000; ++step) {
        // Just 64 keys for 4000 steps, so that adds often meet existing keys and erases often find
        // something.
        const int key = static_cast<int>(random() % 64);
        const auto kept = std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == key; });
        switch (random() % 4) {
            case 0:
                EXPECT_EQ(map.erase(key), kept == model.end() ? 0u : 1u);
                if (kept != model.end()) model.erase(kept);
                break;
            case 1:
                // An absent key is skipped here, because find would return end(), which must not
                // be erased.
                if (kept != model.end()) {
                    map.erase(map.find(key));
                    model.erase(kept);
                }
                break;
            default:
                // Two draws out of four land here, so adds outweigh erases. The step number as
                // value shows which add an entry stems from, and the model grows only when the map
                // really took the key.
                if (map.try_emplace(key, step).second) model.emplace_back(key, step);
        }
    }
    for (int key = 0; key < 64; ++key) {
        const auto kept = std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == key; });
        ASSERT_EQ(map.contains(key), kept != model.end()) << key;
        if (kept != model.end()) {
            EXPECT_EQ(map.at(key), kept->second) << key;
        }
    }
    // Comparing whole sequences also checks the order, which the lookups above cannot see.
    EXPECT_EQ((std::vector<std::pair<int, int>>(map.begin(), map.end())), model);
}

}  // namespace
}  // namespace engine
