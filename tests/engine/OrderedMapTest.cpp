#include "engine/OrderedMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
    map.insert_or_assign(30, "C");
    map[10] = "A";
    EXPECT_EQ(EntriesOf(map), (Entries{{30, "C"}, {10, "A"}, {20, "b"}}));
    EXPECT_FALSE(map.try_emplace(20, "ignored").second);
    EXPECT_EQ(map.at(20), "b");
}

TEST(OrderedMapTest, EraseThenReAddGoesToTheEnd) {
    OrderedMap<int, std::string> map{{1, "a"}, {2, "b"}, {3, "c"}};
    EXPECT_EQ(map.erase(2), 1u);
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
    EXPECT_EQ(moved.find(6)->second, "y");
    moved.erase(5);
    EXPECT_EQ(EntriesOf(moved), (Entries{{6, "y"}}));

    copy = moved;
    EXPECT_EQ(copy, moved);
    EXPECT_EQ(copy.at(6), "y");
}

}  // namespace
}  // namespace engine
