// A rebuild of the team's grids (an element leaving) must leave them as re-adding every remaining
// element in its grid's order makes them: the grids in their order, each one's elements, bank
// entries, bases and reactors on fuel nodes in order, every element pointing at its grid, and
// the lines each element shows. The expected descriptions are those of a rebuild that re-adds every
// element one by one, whatever the rebuild keeps of the grids it had.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnergyFixture.h"
#include "arena/Infrastructure.h"
#include "arena/energy/EnergyLines.h"
#include "engine/Renderer.h"

using namespace energytest;

namespace {

// One action of a case. The defaults let a row name just its kind and cell. For Pipe, dirs are the
// directions refused from the start; for Refuse they replace the current list, so leaving them out
// lifts every refusal.
struct Step {
    enum Kind { Pipe, Reactor, Node, Base, PickUp, PlaceAgain, MoveTo, Refuse } kind;
    Coord cell;
    std::vector<Direction> dirs{};
    Coord to{};  // MoveTo's cell
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    const char* grids;  // Describe after the last step
};

std::string CellText(Coord cell) {
    return "(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")";
}

// The bars on, by line index (Up, Right, Down, Left), then 'o' for the centre circle.
std::string LinesText(const Block& block) {
    const EnergyLines* lines = block.Energon->ConnectionLines.get();
    if (!lines) return "";
    std::string text;
    // Indexing the literal gives the bar's letter, with a dot for an unlit one, so positions stay
    // fixed. A pipe with everything lit reads URDLurdlo; a reactor joined only on its right reads
    // .R...... with no circle.
    for (int i = 0; i < 4; ++i) text += lines->Lines[i]->enabled() ? "URDL"[i] : '.';
    for (int i = 0; i < 4; ++i) text += lines->PipeLines[i]->enabled() ? "urdl"[i] : '.';
    if (lines->CentreCircle->enabled()) text += 'o';
    return text;
}

// Keeps the map's own iteration order, which is part of what the cases compare. It is not sorted
// by cell: one case expects (0,0), (1,0), (-1,0).
std::string Cells(const EnergyGrid::BlockMap& map) {
    std::string text;
    for (const auto& [cell, handle] : map) text += CellText(cell);
    return text;
}

class GridRebuildTest : public EnergyTest, public testing::WithParamInterface<Case> {
protected:
    void Play(const Step& step) {
        switch (step.kind) {
            case Step::Pipe:
                EnergyTest::Pipe(step.cell, step.dirs);
                break;
            case Step::Reactor:
                EnergyTest::Reactor(step.cell);
                break;
            case Step::Node:
                FuelNode(step.cell, DamageType::TwoSuper);
                break;
            case Step::Base:
                EnergyTest::Base(step.cell, 15);
                break;
            case Step::PickUp:
                EnergyTest::PickUp(At(step.cell));
                break;
            case Step::PlaceAgain: {
                Block& block = At(step.cell);
                // Picked up earlier in the same case, the block is enabled again before Init puts
                // it back into a grid.
                block.SetEnabled(true);
                block.Init();
                break;
            }
            case Step::MoveTo: {  // initialised again at another cell, leaving first only when picked up
                Block& block = At(step.cell);
                // The transform has to move before Init, since nothing else here tells the block
                // its new cell. The old place is not left first, so the grids must cope with an
                // element that was never picked up.
                block.transform().SetPosition(step.to.ToVec3(0));
                block.SetEnabled(true);
                block.Init();
                break;
            }
            case Step::Refuse:  // as a turret becoming a barrel does: no rebuild until an element leaves
                // Changes the list only. The grids keep their old shape until a later PickUp,
                // which is why both Refuse cases end by removing an unrelated pipe at (5,5).
                At(step.cell).Energon->DontConnectInTheseDirections = step.dirs;
                break;
        }
    }

    // The team's block with a role at the cell: the last one placed there.
    Block& At(Coord cell) {
        Block* found = nullptr;
        // Must turn up picked-up blocks as well, because PlaceAgain and MoveTo ask for one by the
        // cell it last stood on. The loop runs to the end and keeps the last match, so a reactor
        // placed on a pipe's cell is found before the pipe under it.
        for (Block* block : engine::FindObjectsOfType<Block>(true))
            if (block->Position == cell && block->Energon && block->TeamNum == 1) found = block;
        EXPECT_NE(found, nullptr) << CellText(cell);
        return *found;
    }

    // Writes the grids as one line of text in the order they are held. An empty list leaves two
    // spaces in a row, as in "banks  reactors", and the expected strings must keep them.
    std::string Describe() {
        std::string text;
        for (const auto& grid : grids().TheGrids) {
            text += "[team " + std::to_string(grid->teamnum) + ":";
            for (const auto& [cell, handle] : grid->Elements) {
                text += " " + CellText(cell) + LinesText(*handle);
                // An element whose own grid pointer disagrees with the grid listing it gets a "!".
                // No expected string holds one, so a single stale pointer fails the case.
                if (GridOf(*handle) != grid.get()) text += "!";
            }
            text += " banks " + Cells(grid->BankBlocks) + " reactors " + Cells(grid->ActivePgens) +
                    " bases " + std::to_string(grid->ActualBanks.size()) + "]";
        }
        return text;
    }
};

TEST_P(GridRebuildTest, GivesTheGridsOfReAddingEveryElement) {
    // Only the state after the last step is compared; the steps before it merely build the history
    // that the rebuild has to deal with.
    for (const Step& step : GetParam().steps) Play(step);
    EXPECT_EQ(Describe(), GetParam().grids);
}

using S = Step;
constexpr Direction Right = Direction::Right;

// Pipes light every allowed bar even without neighbours, so splits show in the brackets and not in
// the pipes' letters. A base at (8,0) brings entries at (6,-1) and (6,1), which begin as two grids
// that each count the base. In the loop case, removing (1,0) leaves (1,1) touching only (0,1), so
// it is now listed after (0,1) although it was placed before it. In the case of a reactor placed
// again, (3,1) reads UR: Up to the reactor at (3,2), Right to the pipe at (4,1).
const Case Cases[] = {
    {"TheEndOfARow",
     {{S::Pipe, {0, 0}}, {S::Pipe, {1, 0}}, {S::Pipe, {2, 0}}, {S::PickUp, {2, 0}}},
     "[team 1: (0,0)URDLurdlo (1,0)URDLurdlo banks  reactors  bases 0]"},
    {"TheFirstElement",
     {{S::Pipe, {0, 0}}, {S::Pipe, {1, 0}}, {S::Pipe, {2, 0}}, {S::PickUp, {0, 0}}},
     "[team 1: (1,0)URDLurdlo (2,0)URDLurdlo banks  reactors  bases 0]"},
    {"AJointSplitsTheGrid",
     {{S::Pipe, {0, 0}}, {S::Reactor, {1, 0}}, {S::Pipe, {2, 0}}, {S::PickUp, {1, 0}}},
     "[team 1: (0,0)URDLurdlo banks  reactors  bases 0][team 1: (2,0)URDLurdlo banks  reactors  bases 0]"},
    {"ALoopsCornerReordersTheRest",
     {{S::Pipe, {0, 0}}, {S::Pipe, {1, 0}}, {S::Pipe, {1, 1}}, {S::Pipe, {0, 1}}, {S::PickUp, {1, 0}}},
     "[team 1: (0,0)URDLurdlo (0,1)URDLurdlo (1,1)URDLurdlo banks  reactors  bases 0]"},
    {"AReactorOnANodePickedUpAndPlacedAgain",
     {{S::Base, {8, 0}},
      {S::Pipe, {5, 1}},
      {S::Pipe, {4, 1}},
      {S::Node, {3, 1}},
      {S::Reactor, {3, 1}},
      {S::Node, {3, 2}},
      {S::Reactor, {3, 2}},
      {S::PickUp, {3, 2}},
      {S::PlaceAgain, {3, 2}}},
     "[team 1: (6,-1)........ banks (6,-1) reactors  bases 1][team 1: (6,1)...L.... (5,1)URDLurdlo "
     "(4,1)URDLurdlo (3,1)UR...... (3,2)..D..... banks (6,1) reactors (3,1)(3,2) bases 1]"},
    {"AReactorOnANodePickedUp",
     {{S::Base, {8, 0}},
      {S::Pipe, {5, 1}},
      {S::Node, {4, 1}},
      {S::Reactor, {4, 1}},
      {S::Node, {4, 2}},
      {S::Reactor, {4, 2}},
      {S::PickUp, {4, 2}}},
     "[team 1: (6,-1)........ banks (6,-1) reactors  bases 1][team 1: (6,1)...L.... (5,1)URDLurdlo "
     "(4,1).R...... banks (6,1) reactors (4,1) bases 1]"},
    {"ABankEntrysPipe",
     {{S::Base, {8, 0}}, {S::Pipe, {5, 1}}, {S::Pipe, {4, 1}}, {S::PickUp, {5, 1}}},
     "[team 1: (6,-1)........ banks (6,-1) reactors  bases 1][team 1: (6,1)........ banks (6,1) reactors  "
     "bases 1][team 1: (4,1)URDLurdlo banks  reactors  bases 0]"},
    {"ABlockOnAPipe",
     {{S::Pipe, {0, 0}}, {S::Pipe, {1, 0}}, {S::Pipe, {2, 0}}, {S::Reactor, {1, 0}}, {S::PickUp, {1, 0}}},
     "[team 1: (0,0)URDLurdlo (1,0)URDLurdlo (2,0)URDLurdlo banks  reactors  bases 0]"},
    {"AnElementThatStoppedRefusingJoinsTheGridBeside",
     {{S::Pipe, {0, 0}, {Right}},
      {S::Pipe, {1, 0}},
      {S::Pipe, {5, 5}},
      {S::Refuse, {0, 0}},
      {S::PickUp, {5, 5}}},
     "[team 1: (0,0)URDLurdlo (1,0)URDLurdlo banks  reactors  bases 0]"},
    {"AnElementThatStartedRefusingSplitsOff",
     {{S::Pipe, {0, 0}},
      {S::Pipe, {1, 0}},
      {S::Pipe, {2, 0}},
      {S::Pipe, {5, 5}},
      {S::Refuse, {1, 0}, {Right}},
      {S::PickUp, {5, 5}}},
     "[team 1: (0,0)URDLurdlo (1,0)URDLurdlo banks  reactors  bases 0][team 1: (2,0)URDLurdlo banks  "
     "reactors  bases 0]"},
    {"AReactorMovedToTheOtherEnd",
     {{S::Pipe, {0, 0}},
      {S::Pipe, {1, 0}},
      {S::Reactor, {2, 0}},
      {S::PickUp, {2, 0}},
      {S::MoveTo, {2, 0}, {}, {-1, 0}}},
     "[team 1: (0,0)URDLurdlo (1,0)URDLurdlo (-1,0).R...... banks  reactors  bases 0]"},
    {"AnElementMovedWithoutLeaving",
     {{S::Pipe, {0, 0}},
      {S::Pipe, {1, 0}},
      {S::Reactor, {2, 0}},
      {S::Pipe, {5, 5}},
      {S::MoveTo, {2, 0}, {}, {1, 1}},
      {S::PickUp, {5, 5}}},
     "[team 1: (0,0)URDLurdlo (1,0)URDLurdlo (1,1)..DL.... banks  reactors  bases 0]"},
};

// The generator names each case in the test output. GoogleTest requires such names to be unique
// and made of letters, digits and underscores, so a new case needs a name of that form.
INSTANTIATE_TEST_SUITE_P(Rebuilds, GridRebuildTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
