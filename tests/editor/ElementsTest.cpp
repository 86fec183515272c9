/*
 * Checks what the editor's elements hold once they are painted, linked, saved or built from a
 * saved map. Two plain tests call the static conversion and team rules directly; the others open
 * the editor scene first, act through palette and mouse where needed, and read the live elements
 * back. The indexed expectations rely on elements being listed in the order they were made. Where
 * saving matters, the scene is turned into a MapData and compared with the elements or the record
 * that went in.
 */
#include "EditorFixture.h"

#include "core/References.h"
#include "editor/EditorEnums.h"
#include "editor/LoadMapButton.h"
#include "editor/MapMakerBase.h"
#include "editor/MapMakerBlock.h"
#include "editor/MapMakerPowerNode.h"
#include "editor/MapMakerSegmentPipe.h"
#include "editor/MapMakerSpawnSquare.h"
#include "editor/MapMakerVolume.h"
#include "editor/MapSaver.h"
#include "maps/MapData.h"

namespace editortest {
namespace {

using engine::KeyCode;

TEST(EditorConversionsTest, BlockKindsAndNodePowersGoBothWays) {
    const std::pair<MapEditorBlocks, Things> saved[] = {
        {MapEditorBlocks::Barrier, Things::WeakWall}, {MapEditorBlocks::SuperBarrier, Things::SuperWall},
        {MapEditorBlocks::Wall, Things::Wall},        {MapEditorBlocks::Reactor, Things::Pgen},
        {MapEditorBlocks::Zaptor, Things::Zaptor},    {MapEditorBlocks::IndieShop, Things::IndieShop}};
    for (auto [block, thing] : saved) {
        EXPECT_EQ(EditorConversions::EditorMapBlockToThing(block), thing);
        EXPECT_EQ(EditorConversions::ThingToEditorMapBlock(thing), block);
    }
    // Values without a partner fall back instead of failing, so a round trip can lose detail:
    // UltraWall becomes Barrier, and Barrier goes back as WeakWall.
    EXPECT_EQ(EditorConversions::EditorMapBlockToThing(static_cast<MapEditorBlocks>(9)), Things::WeakWall);
    EXPECT_EQ(EditorConversions::ThingToEditorMapBlock(Things::UltraWall), MapEditorBlocks::Barrier);
    EXPECT_EQ(EditorConversions::DamtypeToPowerType(DamageType::FourUltra), PowerNodeTypes::Mega);
    EXPECT_EQ(EditorConversions::DamtypeToPowerType(DamageType::SixZaptorBlocks), PowerNodeTypes::Normal);
    EXPECT_EQ(EditorConversions::PowerTypeToDamtype(PowerNodeTypes::Super), DamageType::TwoSuper);
}

TEST(EditorTeamsTest, PipesLinkWithinATeamNeutralAndUniversalAlike) {
    // Equal numbers are not the whole rule: 0 links with 1000 and 3 with 1001, while 0 and 1 stay
    // apart.
    const struct {
        int a, b;
        bool same;
    } cases[] = {{1, 1, true}, {1, 2, false}, {0, 1000, true}, {1000, 0, true}, {-1, 2, true},
                 {3, 1001, true}, {0, 1, false}, {1000, 1001, true}};
    for (const auto& c : cases) EXPECT_EQ(MapMakerSegmentPipe::CheckSameTeam(c.a, c.b), c.same) << c.a << " " << c.b;
}

class ElementsTest : public EditorTest {
protected:
    void SetUp() override { Open(); }
};

TEST_F(ElementsTest, TeamColoursRepeatOverThePlayerPalettesWithNeutralAndUniversalApart) {
    const int palettes = Refs::Ref->PlayerPaletteCount();
    // The values below fit (team - 1) % (P - 1): with P = 5, team 5 gives 4 % 4 = 0 and team 6
    // gives 5 % 4 = 1. With two palettes the cycle would be one colour long and team P + 1 could
    // not give 1, hence the guard.
    ASSERT_GT(palettes, 2);
    EXPECT_EQ(MapMakerBase::GetFakeTeamColor(1), 0);
    EXPECT_EQ(MapMakerBase::GetFakeTeamColor(palettes), 0) << "the colours repeat every P - 1 teams";
    EXPECT_EQ(MapMakerBase::GetFakeTeamColor(palettes + 1), 1);
    EXPECT_EQ(MapMakerBase::GetFakeTeamColorPalette(1000).BaseColour, Refs::Ref->GetPalette(11).BaseColour);
    EXPECT_EQ(MapMakerBase::GetFakeTeamColorPalette(-1).BaseColour, Refs::Ref->GetPalette(1001).BaseColour);
}

TEST_F(ElementsTest, NewBasesAndSquaresTakeTheSmallestFreeNumbers) {
    Choose("Base");
    Click({2, 2});
    Click({2, 6});
    auto bases = Elements<MapMakerBase>();
    ASSERT_EQ(bases.size(), 2u);
    EXPECT_EQ(bases[1]->Team, 2);
    Choose("Select");
    Click({1, 2});  // base 1's collider
    // Deleting base 1 leaves a gap below base 2, so the next base has to fill number 1 rather than
    // take 3.
    Key(KeyCode::Delete);
    Choose("Base");
    Click({2, 10});
    bases = Elements<MapMakerBase>();
    EXPECT_EQ(bases.back()->Team, 1);

    Choose("Spawn");
    for (int x : {6, 7, 8}) Click({x, 2});
    Choose("Select");
    Click({6, 2});
    Hold(KeyCode::LeftControl, true);
    Key(KeyCode::C);
    Hold(KeyCode::LeftControl, false);
    Click({6, 4});
    // The three clicks made teams 1, 2 and 3. The fourth square copies the one at (6, 2), so it
    // joins team 1, where order 1 is taken.
    const auto squares = Elements<MapMakerSpawnSquare>();
    ASSERT_EQ(squares.size(), 4u);
    EXPECT_EQ(squares[2]->Team, 3);
    EXPECT_EQ(squares[2]->Order, 1);
    EXPECT_EQ(squares[3]->Team, 1) << "a copy keeps its source's team";
    EXPECT_EQ(squares[3]->Order, 2) << "and takes the next order of that team";
}

TEST_F(ElementsTest, PipesLinkToBasesAndUnlinkWhenMovedOrDeleted) {
    Choose("Base");
    Click({4, 4});  // facing right: its connection cells are (2, 3) and (2, 5)
    Choose("Pipe");
    // Paints (1, 5), (1, 6) and (2, 6), which become pipes 0, 1 and 2.
    Drag({1, 5}, {{1, 6}, {2, 6}});
    auto pipes = Elements<MapMakerSegmentPipe>();
    ASSERT_EQ(pipes.size(), 3u);
    EXPECT_TRUE(pipes[0]->ArmOn(Direction::Right)) << "beside the connection cell (2, 5)";
    EXPECT_TRUE(pipes[0]->ArmOn(Direction::Up));
    EXPECT_TRUE(pipes[1]->ArmOn(Direction::Right));
    Key(KeyCode::Alpha2);
    Click({3, 6});
    EXPECT_FALSE(pipes[2]->ArmOn(Direction::Right)) << "a pipe of team 2 stays apart";
    EXPECT_TRUE(Elements<MapMakerSegmentPipe>().back()->NonePipe->gameObject()->activeSelf());
    Choose("Select");
    // The point lies in cell (1, 6), so the middle pipe goes. In the new list index 1 is the pipe
    // at (2, 6).
    ClickAt({1.35f, 6.3f, 0});
    Key(KeyCode::Delete);
    Frames(1);
    pipes = Elements<MapMakerSegmentPipe>();
    ASSERT_EQ(pipes.size(), 3u);
    EXPECT_FALSE(pipes[0]->ArmOn(Direction::Up));
    EXPECT_TRUE(pipes[0]->ArmOn(Direction::Right)) << "still linked to the base";
    EXPECT_FALSE(pipes[1]->ArmOn(Direction::Left));
    EXPECT_TRUE(pipes[1]->ArmOn(Direction::Down)) << "the other connection cell, (2, 5)";
}

TEST_F(ElementsTest, ARecordBuiltPipeKeepsItsArmsUntilItIsMovedAndTeamsKeepTheirSpelling) {
    auto map = std::make_shared<MapData>();
    map->Custom = true;
    map->Volumes.push_back({});
    map->Volumes[0].Vol = CoordRect({0, 0}, {6, 4});
    MapPipeSegmentData pipe;
    pipe.Pos = {2, 2};
    pipe.T = 1000;
    pipe.Dcon = "DL";
    map->Pipes = {pipe};
    MapBlock block({3, 1}, Things::UltraWall);
    block.Tm = 1000;
    map->MapBlocks = {block};
    MapFuelNode node;
    node.X = 4;
    node.P = DamageType::FourUltra;
    map->FuelNodes = {node};
    LoadMapButton::LoadMapStatic(map);
    Frames(3);
    Choose("Pipe");
    Click({2, 3});  // beside it: the record's pipe is in no grid yet
    const std::shared_ptr<MapData> saved = MapSaver::CurrentLevelToMapData();
    ASSERT_EQ(saved->Pipes.size(), 2u);
    // The new pipe sits directly above the recorded one, yet no up arm is added to its "DL".
    EXPECT_EQ(saved->Pipes[0].Dcon, "DL");
    EXPECT_EQ(saved->Pipes[0].T, 1000);
    // UltraWall has no editor kind of its own, so it loads as Barrier and is written back as
    // WeakWall.
    EXPECT_EQ(saved->MapBlocks.at(0).T, Things::WeakWall);
    EXPECT_EQ(saved->MapBlocks[0].Tm, 1000);
    // The element's Team is 0 while the save still writes 1000, so the recorded number has to
    // survive beside it.
    EXPECT_EQ(Elements<MapMakerBlock>().at(0)->Team, 0);
    EXPECT_EQ(saved->FuelNodes.at(0).P, DamageType::FourUltra) << "kept until its type is changed";
    EXPECT_EQ(Elements<MapMakerPowerNode>().at(0)->powerType, PowerNodeTypes::Mega);
}

TEST_F(ElementsTest, AnEvenVolumeSitsOnCellEdgesAndTheSaverMovesItsLowestCellToTheOrigin) {
    Choose("Volume");
    Click({1, 3});
    const std::shared_ptr<MapData> saved = MapSaver::CurrentLevelToMapData();
    ASSERT_EQ(saved->Volumes.size(), 1u);
    // The volume covers x 0 to 2 and y 2 to 4; saving subtracts its lowest cell (0, 2), while the
    // element stays where it was painted.
    EXPECT_EQ(saved->Volumes[0].Vol, CoordRect({0, 0}, {3, 3}));
    EXPECT_EQ(Elements<MapMakerVolume>().at(0)->Area(), CoordRect({0, 2}, {3, 3}));
    Choose("Exclusion");
    Click({1, 3});
    // An exclusion zone is listed as a MapMakerVolume too, so index 0 is the volume and index 1
    // the zone. Over the cells (1, 3) to (2, 4) its centre is (1 + 2) / 2 = 1.5 across and 3.5 up.
    const auto zones = Elements<MapMakerVolume>();
    ASSERT_EQ(zones.size(), 2u);
    const engine::Vector3 centre = zones[1]->Root().position();
    EXPECT_FLOAT_EQ(centre.x, 1.5f) << "a 2 x 2 zone moves half a cell onto the cells' edges";
    EXPECT_FLOAT_EQ(centre.y, 3.5f);
}

}  // namespace
}  // namespace editortest
