#include <gtest/gtest.h>

#include <filesystem>

#include "GameFixture.h"
#include "app/game/RowMenu.h"
#include "match/DisplayScore.h"

namespace apptest {
namespace {

using engine::KeyCode;

class RoundEndTest : public GameTest {
protected:
    // Player 2 falls; plays through the slow motion and the screen's wait until the rows are up.
    void WinRoundForPlayer1() {
        P(2).Died();
        for (int i = 0; i < 10 * 60 && !FrontEndStandIn().OpenMenu(); ++i) Frames(1);
        ASSERT_TRUE(FrontEndStandIn().OpenMenu()) << "the win/lose rows never opened";
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> shown;
        for (const auto& label : FrontEndStandIn().OpenMenu()->labels()) shown.push_back(label->text);
        return shown;
    }
    std::string ScoreShown(int team) {
        auto scores = engine::FindObjectsOfType<DisplayScore>();
        return scores.size() == 1 ? scores[0]->Scores.at(team - 1)->text : "no score display";
    }
};

TEST_F(RoundEndTest, AgainOnEitherPlayersActionKeyPlaysTheNextRoundWithTheScoreShown) {
    Begin();
    EXPECT_EQ(ScoreShown(1), "0");
    WinRoundForPlayer1();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"> Again <", "Back"}));
    const engine::Handle<ArenaRefs> before = ArenaRefs::Instance;
    Tap(KeyCode::Return);
    Frames(2);
    ASSERT_NE(ArenaRefs::Instance, before) << "the arena was not loaded again";
    EXPECT_EQ(Match().RoundNumber, 1);
    EXPECT_FALSE(Match().CurrentRound.RoundOver);
    EXPECT_EQ(ScoreShown(1), "1");
    EXPECT_EQ(ScoreShown(2), "0");
    EXPECT_FALSE(P(2).IAmDead) << "both play again";
}

TEST_F(RoundEndTest, BackLeavesTheMatchAndWithoutAMenuSceneQuitsSavingThePreferences) {
    int stops = 0;
    ApplicationQuit::SetStopper([&stops] { ++stops; });
    Begin();
    WinRoundForPlayer1();
    Tap(KeyCode::S);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Again", "> Back <"}));
    Tap(KeyCode::Space);
    Frames(1);
    EXPECT_TRUE(ApplicationQuit::Requested());
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(std::filesystem::exists(engine::PlayerPrefs::FilePath()));
    EXPECT_EQ(Match().RoundNumber, 0) << "no rematch";
}

class DeveloperKeysTest : public GameTest {};

TEST_F(DeveloperKeysTest, EscapeQuitsOnceSavingThePreferences) {
    int stops = 0;
    ApplicationQuit::SetStopper([&stops] { ++stops; });
    Begin();
    engine::PlayerPrefs::SetInt("kept", 7);
    Tap(KeyCode::Escape);
    Tap(KeyCode::Escape);
    EXPECT_EQ(stops, 1);
    engine::PlayerPrefs::Unload();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("kept"), 7);
}

TEST_F(DeveloperKeysTest, RReloadsTheArenaOnTheSameRound) {
    Begin();
    engine::Input::PressKey(KeyCode::W);
    Frames(30);
    engine::Input::ReleaseKey(KeyCode::W);
    const Coord start(2, 5);
    ASSERT_NE(CellOf(1), start);
    const engine::Handle<ArenaRefs> before = ArenaRefs::Instance;
    Tap(KeyCode::R);
    Frames(1);
    ASSERT_NE(ArenaRefs::Instance, before) << "the arena was not loaded again";
    EXPECT_EQ(CellOf(1), start);
    EXPECT_EQ(Match().RoundNumber, 0);
}

}  // namespace
}  // namespace apptest
