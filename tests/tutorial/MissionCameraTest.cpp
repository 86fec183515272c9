// The missions' camera: on every mission map the whole arena, its frame and the goal outline are in
// view, and the scores and buttons along the top stand above the map, not on its cells.

#include <gtest/gtest.h>

#include "engine/Screen.h"
#include "engine/UIElements.h"
#include "maps/VolumesManager.h"
#include "match/DisplayScore.h"
#include "tutorial/ArenaOutline.h"
#include "tutorial/GoalOutlineManager.h"
#include "tutorial/MissionsFixture.h"

namespace tutorialtest {
namespace {

class MissionCameraTest : public MissionsTest, public ::testing::WithParamInterface<int> {
protected:
    static engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
        const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
        return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
    }
    // The playable cells and both bases' cells, in world units.
    static engine::Rect ArenaArea() {
        engine::Rect area = ArenaOutline::CellsArea(VolumesManager::Instance->GetMegaVolume());
        for (int team : {1, 2})
            if (const auto base = ArenaOutline::BaseCells(team)) area = Union(area, ArenaOutline::CellsArea(*base));
        return area;
    }
    // Where a world area lands on the canvas (y up).
    static engine::Rect OnScreen(const engine::Rect& world) {
        const engine::Camera& camera = *engine::Camera::main();
        const engine::Vector3 low = camera.WorldToScreenPoint({world.x, world.y, 0});
        const engine::Vector3 high = camera.WorldToScreenPoint({world.xMax(), world.yMax(), 0});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    static bool OnCanvas(const engine::Rect& r) {
        return r.x >= 0 && r.y >= 0 && r.xMax() <= float(engine::Screen::width()) &&
               r.yMax() <= float(engine::Screen::height());
    }
    // The lowest edge of the score labels on the canvas.
    static float ScoresBottom() {
        float bottom = float(engine::Screen::height());
        for (const DisplayScore* scores : engine::FindObjectsOfType<DisplayScore>())
            for (const auto& label : scores->Scores)
                if (label) bottom = std::min(bottom, label->GetComponent<engine::UIRect>()->screenRect().y);
        return bottom;
    }
    void LoadMission(int map) {
        ProperTutorialMan::GetAllTuteMaps();
        ProperTutorialMan::CurrentMap = map;
        ProperTutorialMan::LoadTuteMap();
        PlayArena();
    }
};

TEST_P(MissionCameraTest, TheWholeArenaIsInViewBelowTheScores) {
    LoadMission(GetParam());
    const engine::Rect arena = OnScreen(ArenaArea());
    EXPECT_TRUE(OnCanvas(arena)) << "arena on the canvas from (" << arena.x << ", " << arena.y << ") to ("
                                 << arena.xMax() << ", " << arena.yMax() << ")";
    EXPECT_LE(arena.yMax(), ScoresBottom()) << "the scores stand on the map's top rows";
}

INSTANTIATE_TEST_SUITE_P(EveryMission, MissionCameraTest, ::testing::Range(0, 6));

TEST_F(MissionsTest, TheMovementGoalsOutlineIsWhollyInView) {
    BeginMissions();
    ASSERT_TRUE(Tap()) << "the Training card";
    ASSERT_TRUE(GoalShown());
    const engine::LineRenderer& goal =
        *GoalOutlineManager::Instance->Outlines[static_cast<int>(GoalOutLines::MoveTo)];
    ASSERT_TRUE(goal.gameObject()->activeInHierarchy());
    const engine::Rect box = OutlineBox(goal);
    const engine::Camera& camera = *engine::Camera::main();
    for (const engine::Vector3 corner : {engine::Vector3{box.x, box.y, 0}, engine::Vector3{box.xMax(), box.yMax(), 0}}) {
        const engine::Vector3 at = camera.WorldToScreenPoint(corner);
        EXPECT_GT(at.x, 0);
        EXPECT_LT(at.x, float(engine::Screen::width()));
    }
}

}  // namespace
}  // namespace tutorialtest
