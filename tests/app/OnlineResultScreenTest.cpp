// The win/lose screen of an online round against a person, in one game on a fake link whose
// messages the test hands over: the screen waits until the other side's account of the round
// agrees with this side's, and a round the two sides never agree on ends with the failed link
// said on screen and only the way back offered.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "WorldPicture.h"
#include "core/Constants.h"
#include "engine/SceneManager.h"
#include "frontend/world/TV.h"
#include "match/NewKruvWinLose.h"
#include "online/FakeBackend.h"  // the online tests' fake backend (tests/online)
#include "online/MyGSManager.h"
#include "online/OnlineGame.h"

namespace apptest {
namespace {

constexpr std::uint32_t Dead(int player) { return 1u << player; }

// The other side's account of the round (op 15): who won and who is dead there.
void OtherSideHolds(onlinetest::FakeSession& session, int round, int winner, std::uint32_t dead) {
    session.Deliver(Constants::Opcode_MatchCheck, 2,
                    RTData().SetInt(1, 0).SetInt(2, round).SetInt(3, winner).SetInt(4, dead));
}

class OnlineResultScreenTest : public GameTest {
protected:
    ~OnlineResultScreenTest() override {
        OnlineGame::Uninstall();
        for (const std::string& path : drawn) std::filesystem::remove(path);
    }

    // This device is peer 1 against peer 2, past the count-in.
    void PlayOnline() {
        OnlineGame::Install([this] {
            auto client = std::make_unique<onlinetest::FakeBackend>();
            backend = client.get();
            return client;
        });
        FrontEndServices::WhichMenuToGoto = Menus::MainMenu;
        GameStart::BeginInMenus(Menus::MainMenu);
        Frames(2);
        ASSERT_TRUE(backend && MyGSManager::Instance);
        backend->LogIn();
        MyGSManager::Instance->FindPlayers(Constants::GSMatchShortCode_Automatch1v1, nullptr, nullptr);
        MatchFoundMessage found;
        found.MatchId = "m1";
        found.Session = {"m1", "127.0.0.1", 7777, "token-a"};
        found.Participants = {{1, "Me", engine::Json::object()}, {2, "Them", engine::Json::object()}};
        backend->Found(found);
        session = backend->Sessions.back();
        session->Join(1, {1, 2});
        PlayUntilNewArena();
        for (int i = 0; i < 600 && ThreeTwoOneGo::Instance; ++i) Frames(1);
        ASSERT_FALSE(ThreeTwoOneGo::Instance) << "the count-in did not end";
    }
    // The other device reports its own player's death, which decides the round here for player 1.
    void OtherPlayerDies() { session->Deliver(Constants::Opcode_VexaSplode, 2, RTData().SetInt(1, 2)); }
    // Past the round's slow motion and the screen's own wait.
    void PastTheSlowMotion() { Frames(5 * 60); }
    static std::string TVText() {
        const TV* tv = TV::Instance.get();
        return tv && tv->TeleText && tv->TeleText->gameObject()->activeInHierarchy() ? tv->TeleText->text
                                                                                     : "";
    }

    onlinetest::FakeBackend* backend = nullptr;
    onlinetest::FakeSession* session = nullptr;
    std::vector<std::string> drawn;
};

TEST_F(OnlineResultScreenTest, TheWinLoseScreenWaitsForTheOtherSidesAccountOfTheRound) {
    PlayOnline();
    OtherPlayerDies();
    ASSERT_TRUE(Match().CurrentRound.RoundOver);
    PastTheSlowMotion();
    EXPECT_FALSE(NewKruvWinLose::Instance) << "a win shown before the other side agrees may be taken back";
    EXPECT_FALSE(OpenArenaMenu());

    OtherSideHolds(*session, Match().RoundNumber, 1, Dead(2));
    Frames(2);
    ASSERT_TRUE(NewKruvWinLose::Instance) << "both sides hold the same result";
    EXPECT_EQ(Match().winplayer, 1);
    Frames(60 * 2);
    ASSERT_TRUE(OpenArenaMenu());
    EXPECT_EQ(RowsOf(*OpenArenaMenu()), (std::vector<std::string>{"Again", "Back"}));
    EXPECT_TRUE(MyGSManager::Instance->RealTimeSessionInProgress);
}

// The message reads whole on the arena's message screen, clear of the scores, above the way back.
TEST_F(OnlineResultScreenTest, TheFailedLinkAsThePlayerSeesIt) {
    PlayOnline();
    OtherPlayerDies();
    OtherSideHolds(*session, Match().RoundNumber, 2, Dead(1));
    PastTheSlowMotion();
    ASSERT_TRUE(OpenArenaMenu());
    Frames(60);
    ExpectWorldPicture(world, "online-link-failed", drawn);
}

struct NoAgreement {
    const char* name;
    void (*otherSide)(onlinetest::FakeSession& session, int round);
    float secondsAfterTheSlowMotion;

    friend void PrintTo(const NoAgreement& c, std::ostream* os) { *os << c.name; }
};

class OnlineRoundWithoutAgreementTest : public OnlineResultScreenTest,
                                        public ::testing::WithParamInterface<NoAgreement> {};

TEST_P(OnlineRoundWithoutAgreementTest, EndsWithTheFailedLinkOnScreenAndOnlyTheWayBack) {
    PlayOnline();
    OtherPlayerDies();
    GetParam().otherSide(*session, Match().RoundNumber);
    PastTheSlowMotion();
    Frames(static_cast<int>(GetParam().secondsAfterTheSlowMotion * 60));

    EXPECT_FALSE(NewKruvWinLose::Instance) << "no side shows a result the other does not hold";
    EXPECT_FALSE(MyGSManager::Instance->RealTimeSessionInProgress) << "the match is over";
    EXPECT_EQ(TVText(), "The link to the other player failed during the match");
    ASSERT_TRUE(OpenArenaMenu());
    EXPECT_EQ(RowsOf(*OpenArenaMenu()), (std::vector<std::string>{"Back"}));
    Tap(engine::KeyCode::Return);
    Frames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), Constants::SceneName_MainMenu);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, OnlineRoundWithoutAgreementTest,
    ::testing::Values(
        NoAgreement{"TheOtherSideHoldsAnotherWinner",
                    [](onlinetest::FakeSession& s, int round) { OtherSideHolds(s, round, 2, Dead(1)); }, 0},
        NoAgreement{"TheOtherPlayerLeavesFirst", [](onlinetest::FakeSession& s, int) { s.PeerLeaves(2); }, 0},
        NoAgreement{"NoAccountComesInTime", [](onlinetest::FakeSession&, int) {},
                    static_cast<float>(AgreementWait::RoundTimeoutSeconds)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace apptest
