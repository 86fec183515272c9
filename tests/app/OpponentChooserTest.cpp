// The opponent chooser as a player meets it: every row, Back included, on the screen, the row the
// keys will press lit and the others not, the selection wrapping round the column, Back to the
// play menu.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "ai/ChooseAI.h"
#include "engine/Screen.h"
#include "engine/UIEventSystem.h"
#include "frontend/menus/MenuSceneMan.h"

namespace apptest {
namespace {

using engine::KeyCode;

class OpponentChooserTest : public GameTest {
protected:
    void Open() {
        GameStart::BeginInMenus(Menus::PlayMenu);
        Frames(2);
        MenuSceneMan::GotoMenu(Menus::ChooseAI, false);
        Frames(2);
    }
    // The chooser's rows, top first.
    static std::vector<engine::Button*> Rows() {
        std::vector<engine::Button*> rows;
        for (engine::Button* row : engine::FindObjectsOfType<engine::Button>())
            if (row->gameObject()->name() == "ChooseAIButton" || row->gameObject()->name() == "BackButton")
                rows.push_back(row);
        std::sort(rows.begin(), rows.end(),
                  [](auto* a, auto* b) { return a->transform().position().y > b->transform().position().y; });
        return rows;
    }
    static engine::Rect BoxOf(const engine::Button& row) { return row.GetComponent<engine::UIRect>()->screenRect(); }
    static engine::Color BandOf(const engine::Button& row) {
        return row.GetComponentInChildren<engine::Image>()->color;
    }
    static std::string LabelOf(const engine::Button& row) { return row.GetComponentInChildren<engine::Text>()->text; }
    // Exactly the selected row is lit, and its label is the brightest.
    static void ExpectOnlyLit(const engine::Button& selected) {
        for (const engine::Button* row : Rows()) {
            const bool lit = row == &selected;
            EXPECT_EQ(row->isSelected(), lit) << LabelOf(*row);
            EXPECT_EQ(BandOf(*row) == BandOf(selected), lit) << LabelOf(*row) << " looks like the selected row";
            EXPECT_EQ(row->GetComponentInChildren<engine::Text>()->color.a == 1, lit) << LabelOf(*row);
        }
    }
};

TEST_F(OpponentChooserTest, EveryRowIsOnScreenTheSelectedOneIsLitAndBackLeadsToThePlayMenu) {
    Open();
    ASSERT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::ChooseAI);
    const std::vector<engine::Button*> rows = Rows();
    ASSERT_GE(rows.size(), 2u);
    const engine::Rect canvas{0, 0, float(engine::Screen::width()), float(engine::Screen::height())};
    for (const engine::Button* row : rows) {
        const engine::Rect box = BoxOf(*row);
        EXPECT_TRUE(box.y >= 0 && box.yMax() <= canvas.height) << LabelOf(*row) << " is cut by the screen's edge";
    }
    EXPECT_EQ(LabelOf(*rows.back()), "Back");
    ExpectOnlyLit(*rows.front());

    Tap(KeyCode::DownArrow);
    ExpectOnlyLit(*rows[1]);
    Tap(KeyCode::UpArrow);
    Tap(KeyCode::UpArrow);
    ExpectOnlyLit(*rows.back());
    Tap(KeyCode::Return);
    Frames(2);
    EXPECT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::PlayMenu);
}

}  // namespace
}  // namespace apptest
