// The tournament hand-over: what each purpose of the match details starts, once the device has
// signed in (or, for what needs no backend, after the login wait).
#include "OnlineFixture.h"

#include "online/GamerJibeStartSceneManager.h"
#include "online/GamerjibeNameResolver.h"
#include "online/MatchManager.h"
#include "online/TournamentClient.h"

namespace onlinetest {
namespace {

// Online fixture that also hands match details to the start scene. The hand-over goes through
// static members, so what one test installs is still there for the next unless it is cleared.
class TournamentTest : public OnlineTest {
protected:
    // The installed details live in a static pointer. Left in place, they would be found by the
    // next test that creates a start object.
    ~TournamentTest() override {
        TournamentClient::Installed.reset();
        MatchManager::Joining();
    }

    // Two teams of one player. The last value of a player is its Local flag, so Bea (b1) on the
    // second team is the player on this device and Rex is the opponent. The id t-77 is what the
    // matchmaking tests look for as externalmatchid.
    static TournamentMatchDetails Details(int purpose, bool host) {
        TournamentMatchDetails details;
        details.MatchId = "t-77";
        details.Host = host;
        details.Purpose = purpose;
        details.Teams = {{"a", "Reds", {{"r1", "Rex", false}}}, {"b", "Blues", {{"b1", "Bea", true}}}};
        return details;
    }

    // The start scene of a tournament run, with these details handed over.
    void Start(const TournamentMatchDetails& details) {
        // The details have to be in place before the start object is created, since that object
        // acts on them.
        TournamentClient::Installed = std::make_unique<TournamentDetailsFile>(details);
        GamerJibeStartSceneManager::CreateStartObject();
    }

    // The start scene goes (a purpose may have loaded another scene already).
    void EndStart() {
        if (GamerJibeStartSceneManager* manager = GamerJibeStartSceneManager::Instance.get())
            engine::Destroy(manager->gameObject());
        // A frame runs after the destroy, so that a following Start does not happen in the same
        // frame as the removal.
        world.RunFrame();
    }

    // The short codes of the matchmaking requests made so far (cancels left out).
    std::vector<std::string> Searches() {
        // A matchmaking request with an "action" field counts as a cancel here. The others are
        // kept in the order the backend lists them, which is why callers read back() as the latest
        // search.
        std::vector<std::string> codes;
        for (Request* r : backend->All("matchmaking"))
            if (!r->Fields.contains("action")) codes.push_back(r->Fields["matchShortCode"]);
        return codes;
    }
};

// One table row per purpose, run one after another in the same world. Host changes nothing in the
// expected start of purpose 1, only what the request carries. Purpose 9 stands for a number with
// no meaning and has to start nothing.
TEST_F(TournamentTest, EachPurposeStartsWhatItAsksFor) {
    struct Case {
        int purpose;
        bool host;
        TournamentStart started;
        std::string search;  // the short code searched under, if any
    };
    const std::vector<Case> cases = {
        {0, false, TournamentStart::Menus, ""},
        {1, true, TournamentStart::CasualMatch, "externalonevone21"},
        {1, false, TournamentStart::CasualMatch, "externalonevone21"},
        {2, false, TournamentStart::CasualMatch, "externalonevone21"},
        {3, false, TournamentStart::BotMatch, ""},
        {4, false, TournamentStart::Tutorial, ""},
        {5, false, TournamentStart::Rematch, ""},
        {6, false, TournamentStart::Settings, ""},
        {7, true, TournamentStart::HostLobby, "externalmulticustommatch"},
        {8, false, TournamentStart::JoinLobby, "externalmulticustommatch"},
        {9, false, TournamentStart::Nothing, ""},
    };
    // One login serves the whole table, so each case waits for the purpose delay and not for the
    // login.
    backend->LogIn();
    for (const Case& c : cases) {
        SCOPED_TRACE("purpose " + std::to_string(c.purpose) + (c.host ? " hosting" : ""));
        // The rows share one backend. Without this, the searches of purpose 1 would still be
        // listed when purpose 3 expects none.
        backend->Requests.clear();
        // Put back for every row, so that the menu checks of purposes 6 and 7 see a change made by
        // that row and not one left by an earlier row.
        FrontEndServices::WhichMenuToGoto = Menus::StartMenu;
        Start(Details(c.purpose, c.host));
        // One second beyond the delay, so the purpose has started by the time it is checked.
        RunSeconds(GamerJibeStartSceneManager::PurposeDelay + 1);
        EXPECT_EQ(GamerJibeStartSceneManager::Started, c.started);
        const std::vector<std::string> searches = Searches();
        if (c.search.empty()) {
            EXPECT_TRUE(searches.empty());
        } else {
            // back() on an empty vector is undefined, so the test stops here when no search was
            // made.
            ASSERT_FALSE(searches.empty());
            EXPECT_EQ(searches.back(), c.search);
        }
        if (c.purpose == 3) {
            ASSERT_TRUE(gm()._Match);
            ASSERT_EQ(gm()._Match->Players.size(), 2u);
            // Slot 0 is left for the local player; the computer opponent sits in slot 1.
            EXPECT_EQ(gm()._Match->Players[1]->_AIPersonality->Name, "AggroTron");
        }
        if (c.purpose == 4) {
            EXPECT_EQ(gm()._Match->MatchType, SpecialMatchType::ConTute);
        }
        if (c.purpose == 6) {
            EXPECT_EQ(FrontEndServices::WhichMenuToGoto, Menus::Options);
        }
        if (c.purpose == 7) {
            EXPECT_TRUE(MatchManager::IAmHost);
            // The name comes from the local player of the details, here Bea of the second team.
            EXPECT_EQ(gsm().MyDisplayName, "Bea");
            EXPECT_NE(FrontEndServices::WhichMenuToGoto, Menus::StartMenu);
        }
        if (c.purpose == 1 && c.host) {
            // The host publishes the tournament's match id with its search. The joining side,
            // tested below, picks its match by this same field.
            EXPECT_EQ(backend->Last("matchmaking")->Fields["matchData"]["externalmatchid"], "t-77");
        }
        // Drops the match of this row, so a later row cannot pass its match checks on an old one.
        if (GameMaster* launcher = GameMaster::Current()) launcher->_Match.reset();
        EndStart();
    }
}

// The joining side polls: it asks for the pending matches, compares each one's externalmatchid
// with its own match id, and joins on a hit.
TEST_F(TournamentTest, TheJoiningSideSearchesEveryPassAndJoinsOnlyItsOwnMatch) {
    backend->LogIn();
    Start(Details(1, false));
    RunSeconds(0.6f);
    ASSERT_EQ(backend->Count("findPendingMatches"), 1);
    // Both entries have the right short code, so the code alone cannot decide. The first belongs
    // to the match "other" and the second to t-77, so p2 must be joined although p1 comes first.
    backend->PendingReply(BackendReply{}, {{"p1", "externalonevone21", {{"host", "A"}, {"externalmatchid", "other"}}},
                                           {"p2", "externalonevone21", {{"host", "B"}, {"externalmatchid", "t-77"}}}});
    ASSERT_EQ(backend->Count("joinPendingMatch"), 1);
    EXPECT_EQ(backend->Last("joinPendingMatch")->Fields["pendingMatchId"], "p2");
    // By now 4.1 seconds have passed since the start. The second search shows that asking for one
    // join does not end the polling.
    RunSeconds(3.5f);
    EXPECT_EQ(backend->Count("findPendingMatches"), 2);
}

// No LogIn is called here. Purpose 3, a match against the computer, can do without the backend;
// purpose 1 needs matchmaking and so must start nothing.
TEST_F(TournamentTest, WithoutALoginOnlyWhatNeedsNoBackendStartsAfterTheWait) {
    for (int purpose : {3, 1}) {
        Start(Details(purpose, false));
        RunSeconds(GamerJibeStartSceneManager::waitForGSLoginTime - 1);
        // One second before the login wait ends. In the second round this also shows that a new
        // start object does not keep the BotMatch result of the first.
        EXPECT_EQ(GamerJibeStartSceneManager::Started, TournamentStart::Nothing);
        // Together with the run above this ends one second after the login wait plus the purpose
        // delay.
        RunSeconds(GamerJibeStartSceneManager::PurposeDelay + 2);
        EXPECT_EQ(GamerJibeStartSceneManager::Started, purpose == 3 ? TournamentStart::BotMatch : TournamentStart::Nothing);
        EndStart();
    }
}

TEST_F(TournamentTest, TheLocalPlayersNameAndIdComeFromTheDetails) {
    // With no details installed the id is empty rather than an error.
    EXPECT_EQ(GamerjibeNameResolver::GetMyGamerjibeID(), "");
    TournamentMatchDetails details = Details(0, false);
    Start(details);
    world.RunFrame();
    EXPECT_EQ(GamerjibeNameResolver::GetMyGamerjibeName(), "Bea");
    EXPECT_EQ(Online().GetMyGamerjibeID(), "b1");
    // No local player: the game starts as usual at once.
    details.Teams[1].Players[0].Local = false;
    // The first start object has to go before the changed details are handed over, or two would
    // exist at once.
    EndStart();
    Start(details);
    world.RunFrame();
    // Reached after a single frame and without a login: when no player is local there is nothing
    // to wait for.
    EXPECT_EQ(GamerJibeStartSceneManager::Started, TournamentStart::Menus);
}

}  // namespace
}  // namespace onlinetest
