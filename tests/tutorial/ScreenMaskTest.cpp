// The guided tutorial's screen masks: dark over the canvas but for soft windows onto what a step
// points at, on red's half or, with two players, on both.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuidedFixture.h"
#include "engine/Camera.h"
#include "tutorial/ScreenMask.h"

namespace tutorialtest {
namespace {

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one spanning
// x 100 to 150 and one starting at 150 give 150 < 150, which is false. Tiles laid edge to edge
// depend on this.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// No cover piece may overlap a box or another piece, so nothing is counted twice; the areas adding
// up to the canvas then shows that no gap is left between them.
TEST(ScreenMaskAround, TheCoverAndTheBoxesTileTheCanvasWithoutOverlaps) {
    const engine::Rect canvas(0, 0, 1280, 720);
    struct Case {
        const char* what;
        std::vector<engine::Rect> boxes;
        float boxesArea;  // inside the canvas, once each
    };
    // The box over the edge spans x -20 to 30, so 30 * 40 = 1200 of it lies on the canvas. The
    // overlapping pair spans 100 to 170 both ways and counts as 70 * 70 = 4900, more than the 4100
    // the two boxes cover themselves, because the corners between them are left open too.
    const Case cases[] = {
        {"none", {}, 0},
        {"one", {{100, 200, 50, 40}}, 2000},
        {"two on a row", {{100, 200, 50, 40}, {1130, 200, 50, 40}}, 4000},
        {"one over the edge", {{-20, 300, 50, 40}}, 1200},
        {"two that overlap count as the box round both", {{100, 100, 50, 50}, {120, 120, 50, 50}}, 70 * 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<engine::Rect> cover = ScreenMask::Around(c.boxes, canvas);
        float area = 0;
        for (std::size_t i = 0; i < cover.size(); ++i) {
            area += cover[i].width * cover[i].height;
            for (const engine::Rect& box : c.boxes) EXPECT_FALSE(Overlap(cover[i], box));
            for (std::size_t j = i + 1; j < cover.size(); ++j) EXPECT_FALSE(Overlap(cover[i], cover[j]));
        }
        EXPECT_FLOAT_EQ(area + c.boxesArea, canvas.width * canvas.height);
    }
}

class ScreenMaskTest : public GuidedTutorialTest {
protected:
    // How the shown mask has the screen point: under a window, under the dark, or not at all.
    static std::string Under(const engine::GameObject& mask, const engine::Vector3& world) {
        // The pieces' rectangles are in screen coordinates, so the world point is projected by the
        // main camera before it is compared with them.
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(world);
        // The first child whose rectangle contains the point decides, and its sprite name is the
        // answer. Children without a UIRect are passed over, and a point that no piece covers
        // gives "nothing", which keeps a hole in the mask distinct from a window.
        for (const engine::Transform* piece : mask.transform().children()) {
            const auto* rect = piece->gameObject()->GetComponent<engine::UIRect>();
            if (rect && rect->screenRect().Contains({at.x, at.y}))
                return piece->gameObject()->GetComponent<engine::Image>()->sprite;
        }
        return "nothing";
    }
    static engine::Vector3 BaseAt(int team) {
        return BaseManager::Instance->GetABaseOfThisTeam(team)->_Bank->transform().position();
    }
    // Looks up the mask of the step that is current at the time of the call, so the wanted step
    // has to be shown first.
    engine::GameObject& ShownMask() {
        const ConTuteMessage& step = Step();
        EXPECT_TRUE(step.Mask);
        engine::GameObject& mask = *Driver().Masks[*step.Mask];
        EXPECT_TRUE(mask.activeInHierarchy());
        return mask;
    }
};

TEST_F(ScreenMaskTest, WithTwoPlayersTheBankStepsShowBothBanks) {
    Begin(false);
    PlayStep(0, true);
    ShowStep(1);
    const engine::GameObject& mask = ShownMask();
    EXPECT_EQ(Under(mask, BaseAt(1)), "MaskWindow");
    EXPECT_EQ(Under(mask, BaseAt(2)), "MaskWindow");
    // One wide window stretched across both banks would satisfy the two checks above; the dark
    // between them shows that each bank has its own.
    EXPECT_EQ(Under(mask, {8, 5, 0}), "MaskDark") << "the middle of the arena";
}

TEST_F(ScreenMaskTest, AgainstTheBotOnlyRedsHalfIsShown) {
    Begin(true);
    PlayStep(0, false);
    ShowStep(1);
    const engine::GameObject& mask = ShownMask();
    EXPECT_EQ(Under(mask, BaseAt(1)), "MaskWindow");
    // Expecting the dark piece by name also rules out a mask that simply ends before the other
    // half, which would give "nothing".
    EXPECT_EQ(Under(mask, BaseAt(2)), "MaskDark");
}

TEST_F(ScreenMaskTest, TheGaugeStepsShowTheGaugesAndDimTheBanks) {
    Begin(false);
    // The steps are played in order, 0 to 6, to bring the tutorial to step 7, the first one
    // checked here.
    for (int i = 0; i < 7; ++i) PlayStep(i, true);
    ShowStep(7);
    const engine::GameObject& mask = ShownMask();
    for (int team : {1, 2}) {
        const Infrastructure* base = BaseManager::Instance->GetABaseOfThisTeam(team);
        EXPECT_EQ(Under(mask, base->_IncomeGauge->transform().position()), "MaskWindow") << "team " << team;
        // The bank's lowest hole, well below the gauge.
        EXPECT_EQ(Under(mask, BaseAt(team)), "MaskDark") << "team " << team;
    }
}

}  // namespace
}  // namespace tutorialtest
