/*
 * Checks the fixed hit points and prices by block kind, and that the installed match services can
 * lower the hit points of walls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "arena/ArenaMatchServices.h"
#include "arena/Buyable.h"
#include "arena/HPSetter.h"

namespace {

struct KindRow {
    Things kind;
    float hp;
    int price;
};

constexpr KindRow kKinds[] = {
    {Things::Wall, 10, 1},      {Things::Pgen, 5, 5},         {Things::Zaptor, 5, 5},
    {Things::Player, 1, 1},     {Things::WeakWall, 5, 1},     {Things::SuperWall, 40, 5},
    {Things::UltraWall, 40, 1}, {Things::BankBlock, 20, 1},   {Things::IndieShop, 20, 1},
    {Things::PowerNode, 10, 1}, {Things::PipeSegment, 10, 1}, {Things::Shop, 10, 1},
};

class TutorialMissions : public ArenaMatchServices {
public:
    bool ProperTutorial() const override { return true; }
};

}  // namespace

TEST(BlockTables, HitPointsAndPricesByKind) {
    for (const KindRow& row : kKinds) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        EXPECT_EQ(HPSetter::GetHP(row.kind), row.hp);
        EXPECT_EQ(Buyable::GetPrice(row.kind), row.price);
    }
}

// The wall value is looked up at the time of the call, so installing the service turns 10 into 4
// and removing it brings 10 back. The service is global: left installed, it could break the Wall
// row in a test that runs later.
TEST(BlockTables, WallsAreWeakerInTheTutorialMissionsOnly) {
    Service<ArenaMatchServices>::Install(std::make_unique<TutorialMissions>());
    EXPECT_EQ(HPSetter::GetWallHp(), 4);
    EXPECT_EQ(HPSetter::GetHP(Things::Wall), 4);
    EXPECT_EQ(HPSetter::GetHP(Things::BorderWall), 4);
    EXPECT_EQ(HPSetter::GetHP(Things::SuperWall), 40);
    Service<ArenaMatchServices>::Uninstall();
    EXPECT_EQ(HPSetter::GetWallHp(), 10);
}
