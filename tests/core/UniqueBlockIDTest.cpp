/*
 * Pins down how block ids compare, also inside an optional that may be empty, and which ids the
 * generator hands out for given arguments.
 */
#include "core/UniqueBlockID.h"

#include <gtest/gtest.h>

#include <optional>

TEST(UniqueBlockID, EqualityIncludingAbsentIds) {
    using Id = std::optional<UniqueBlockID>;
    EXPECT_EQ(Id(UniqueBlockID(3, 4)), Id(UniqueBlockID(3, 4)));
    EXPECT_NE(Id(UniqueBlockID(3, 4)), Id(UniqueBlockID(4, 3)));
    EXPECT_NE(Id(UniqueBlockID(3, 4)), Id());
    EXPECT_NE(Id(), Id(UniqueBlockID(3, 4)));
    EXPECT_EQ(Id(), Id());
    // Map blocks count down from -1, bought ones up from 1: they never meet.
    EXPECT_NE(UniqueBlockID(2, -1), UniqueBlockID(2, 1));
    EXPECT_EQ(std::hash<UniqueBlockID>()({3, 4}), std::hash<UniqueBlockID>()({3, 4}));
}

TEST(UniqueBlockID, UniversalShopsNumberPerDevice) {
    EXPECT_EQ(UniqueBlockIDGenerator::CreateUniqueBlockID(2, 7, 1), UniqueBlockID(1, 7));
    // With 1001 each step of the third argument shifts the number by 50000: 7 becomes 100007 for 1
    // and 150007 for 2.
    EXPECT_EQ(UniqueBlockIDGenerator::CreateUniqueBlockID(1001, 7, 1),
              UniqueBlockID(1001, 7 + 50000 + 50000));
    EXPECT_EQ(UniqueBlockIDGenerator::CreateUniqueBlockID(1001, 7, 2),
              UniqueBlockID(1001, 7 + 2 * 50000 + 50000));
}
