// Matchmaking requests and their bounds, pending matches, and the two searching components.

#include "OnlineFixture.h"
#include "engine/GameObject.h"
#include "online/Automatcher.h"
#include "online/AutoMatcherToggler.h"
#include "online/HostMatch.h"
#include "online/MatchManager.h"
#include "online/MatchSearcher.h"
#include "online/PendingMatchDataRedis.h"

namespace onlinetest {
namespace {

using MatchmakingTest = OnlineTest;

// One login carries three searches in turn, each ended a different way: an error, silence and a
// cancel. The counters found and notFound run on through all three, so each expected number
// includes the earlier endings.
TEST_F(MatchmakingTest, RequestsCarryTheLooksAndEndAsNotFoundOnErrorsOrAfterTheTimeLimit) {
    backend->LogIn();
    // The request below shows where these values go: the first, 4, is sent as paletteindex, the
    // third, 2, as bodyindex and the fifth, 33, as skill.
    Refs::Ref->LocalAppearance = {4, 0, 2, 0, 33};
    int found = 0, notFound = 0;
    gsm().FindPlayers("autoMatch1v1", [&] { ++found; }, [&] { ++notFound; });
    const Request* request = backend->Last("matchmaking");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Fields["matchShortCode"], "autoMatch1v1");
    EXPECT_EQ(request->Fields["skill"], 33);
    EXPECT_EQ(request->Fields["participantData"], (engine::Json{{"paletteindex", 4}, {"bodyindex", 2}}));
    EXPECT_EQ(frontEnd->tv, "Searching for Match");
    EXPECT_EQ(frontEnd->tvFade, 3.0f) << "the message fades out";

    backend->AnswerError("matchmaking");
    EXPECT_EQ(notFound, 1) << "an error counts as not found";

    gsm().FindPlayers("autoMatch1v1", [&] { ++found; }, [&] { ++notFound; });
    // This answer accepts the request but does not settle the search, so notFound stays at 1 until
    // the time limit runs out.
    backend->AnswerOk("matchmaking");
    RunSeconds(MyGSManager::MatchmakingTimeout - 1);
    EXPECT_EQ(notFound, 1);
    // One second short of the limit plus these two ends one second past it, so the two checks sit
    // on either side of the limit.
    RunSeconds(2);
    EXPECT_EQ(notFound, 2) << "a request with no answer ends after the time limit";

    gsm().FindPlayers("autoMatch1v1", [&] { ++found; }, [&] { ++notFound; });
    gsm().CancelMatchmakingRequest("autoMatch1v1");
    // A cancel goes out as another matchmaking request with an action field, so Last returns it
    // here and Count includes it in the tests below.
    EXPECT_EQ(backend->Last("matchmaking")->Fields["action"], "cancel");
    // Waiting past the limit shows that the cancel also ended the timeout, which would otherwise
    // have raised notFound to 3.
    RunSeconds(MyGSManager::MatchmakingTimeout + 1);
    EXPECT_EQ(notFound, 2) << "a cancelled search reports nothing";
    EXPECT_EQ(found, 0);
}

TEST_F(MatchmakingTest, HostingPutsTheHostIntoTheRequestAndJoiningDoesNot) {
    backend->LogIn("Ann");
    gsm().HostOrFindCustomMatch(true, nullptr, nullptr, "customonevone24", false, std::nullopt, std::nullopt);
    const Request* hosted = backend->Last("matchmaking");
    EXPECT_EQ(hosted->Fields["matchData"]["host"], "Ann");
    const std::string id = hosted->Fields["matchData"]["pendingmatchid"];
    // Two characters for the user id "u1" and sixteen random ones make 18. The id is checked by
    // length and prefix because the rest differs from one hosting to the next.
    EXPECT_EQ(id.size(), 2u + 16u);
    EXPECT_EQ(id.rfind("u1", 0), 0u) << "the host's user id, then 16 letters and digits";
    EXPECT_EQ(gsm().MyPendingMatchID(), id);
    EXPECT_EQ(hosted->Fields["participantData"]["host"], 1);
    EXPECT_EQ(hosted->Fields["participantData"]["name"], "Ann");

    // The same short code is used for joining as for hosting, so the host fields alone tell the
    // two kinds of request apart.
    gsm().FindCustomMatch(nullptr, nullptr, "customonevone24", false);
    const Request* joining = backend->Last("matchmaking");
    EXPECT_TRUE(joining->Fields["matchData"].empty());
    EXPECT_FALSE(joining->Fields["participantData"].contains("host"));
}

TEST_F(MatchmakingTest, ListingPassesOnlyMatchesWithAHostAndJoinErrorsCallFailed) {
    backend->LogIn();
    std::vector<std::string> listed;
    gsm().ListCustomMatches([&](const PendingMatch& m) { listed.push_back(m.Id); }, "customonevone24");
    EXPECT_EQ(backend->Last("findPendingMatches")->Fields["max"], 100);
    // Three matches come back and the middle one has no host in its data, so the callback hears a
    // and c, in the order of the reply.
    backend->PendingReply({}, {{"a", "customonevone24", {{"host", "Ann"}}},
                              {"b", "customonevone24", engine::Json::object()},
                              {"c", "customonevone24", {{"host", "Bob"}}}});
    EXPECT_EQ(listed, (std::vector<std::string>{"a", "c"}));

    int failed = 0;
    // The match is built by hand with empty data: joining needs its id, which is sent as
    // pendingMatchId, and not the host entry that listing asks for.
    gsm().JoinCustomMatch({"a", "customonevone24", {}}, [&] { ++failed; });
    EXPECT_EQ(backend->Last("joinPendingMatch")->Fields["pendingMatchId"], "a");
    backend->AnswerError("joinPendingMatch");
    EXPECT_EQ(failed, 1);
}

TEST_F(MatchmakingTest, ThePendingMatchRecordIsWrittenAndReadBackForTheBrowser) {
    backend->LogIn();
    // The flag true is stored as the number 1, and the reading side below turns the stored 0 back
    // into false.
    PendingMatchDataRedis::SetPendingMatchData("u1abc", true, 3);
    EXPECT_EQ(backend->Last("event:writependingmatchinfo")->Fields,
              (engine::Json{{"pendingmatchid", "u1abc"}, {"gameinprogress", 1}, {"defaultmapnum", 3}}));

    std::vector<std::string> heard;
    const PendingMatch listed{"u1abc", "customonevone24", {}};
    // Each call sends one read request, and all of them append to the same list, so a single entry
    // at the end means that just one of the three answers was accepted.
    const auto read = [&] {
        PendingMatchDataRedis::GetPendingMatchData(
            "u1abc", [&](bool inprogress, int map, const PendingMatch& m) {
                heard.push_back(m.Id + " " + std::to_string(inprogress) + " " + std::to_string(map));
            },
            listed);
    };
    read();
    EXPECT_EQ(backend->Last("event:readpendingmatchinfo")->Fields["pendingmatchid"], "u1abc");
    backend->AnswerOk("event:readpendingmatchinfo", {{"scriptData", {{"gameinprogress", 0}, {"defaultmapnum", 2}}}});
    read();
    backend->AnswerError("event:readpendingmatchinfo");
    read();
    // This record is malformed twice: gameinprogress is missing and the map number is text. It
    // must be dropped without a throw or a made-up default reaching the callback.
    backend->AnswerOk("event:readpendingmatchinfo", {{"scriptData", {{"defaultmapnum", "two"}}}});
    EXPECT_EQ(heard, std::vector<std::string>{"u1abc 0 2"}) << "errors and malformed records give no answer";
}

TEST_F(MatchmakingTest, AHostWaitsInPracticeAndHostsAgainAtAPaceUntilItStops) {
    backend->LogIn("Ann");
    Online().HostACustomMatch(false, "");
    const Request* hosted = backend->Last("matchmaking");
    ASSERT_TRUE(hosted);
    EXPECT_EQ(hosted->Fields["matchShortCode"], "customonevone24");
    const std::string first = hosted->Fields["matchData"]["pendingmatchid"];
    // The record is written under the id the host request carried, so a browser that lists the
    // match can look it up. Not in progress and map 0 are its starting values.
    EXPECT_EQ(backend->Last("event:writependingmatchinfo")->Fields,
              (engine::Json{{"pendingmatchid", first}, {"gameinprogress", 0}, {"defaultmapnum", 0}}));
    // The practice match is checked after a frame has run, not straight after the call that starts
    // hosting.
    world.RunFrame();
    ASSERT_TRUE(gm()._Match);
    EXPECT_TRUE(gm()._Match->IaminWaitingRoom);

    backend->NotFound();
    // One frame after the failed search is far too early for a retry. The count must hold at 1
    // here and reach 2 only after the pause.
    world.RunFrame();
    EXPECT_EQ(backend->Count("matchmaking"), 1) << "no storm of host requests";
    RunSeconds(HostMatch::RetryPause);
    ASSERT_EQ(backend->Count("matchmaking"), 2);
    EXPECT_NE(backend->Last("matchmaking")->Fields["matchData"]["pendingmatchid"], first) << "a new pending match id";

    Online().ExitHosting();
    // Entries 0 and 1 are the two host requests from above, so 2 and 3 are what leaving sent: one
    // for multicustommatch24 and then the cancel for customonevone24.
    const auto all = backend->All("matchmaking");
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[2]->Fields["matchShortCode"], "multicustommatch24");
    EXPECT_EQ(all[3]->Fields["matchShortCode"], "customonevone24");
    EXPECT_EQ(all[3]->Fields["action"], "cancel");
    backend->NotFound();
    // The wait is longer than the pause that brought the second host request, so a retry still
    // pending would have shown up as a fifth entry.
    RunSeconds(HostMatch::RetryPause + 1);
    EXPECT_EQ(backend->Count("matchmaking"), 4) << "stopped hosting hosts no more";
}

// The lobby is opened twice, first without a login and then with one. The player list holds one
// entry both times, so opening it again does not add the host a second time.
TEST_F(MatchmakingTest, AHostedLobbyIsListedAsALobbyAndAlonePlaysOnThisDevice) {
    Online().OpenLobbyAsHost();
    EXPECT_EQ(backend->Count("matchmaking"), 0) << "without a login the lobby is this device's";
    ASSERT_EQ(MatchManager::PendingMatchData().Players.size(), 1u);

    backend->LogIn("Ann");
    Online().OpenLobbyAsHost();
    const Request* hosted = backend->Last("matchmaking");
    ASSERT_TRUE(hosted);
    EXPECT_EQ(hosted->Fields["matchShortCode"], "customonevone24");
    EXPECT_TRUE(hosted->Fields["matchData"].contains("lobby"));
    // The id in the request and the one kept in MatchManager have to match, since both name the
    // same pending match.
    EXPECT_EQ(hosted->Fields["matchData"]["pendingmatchid"], MatchManager::MyPendingMatchID);
    EXPECT_TRUE(MatchManager::IAmHost);
    ASSERT_EQ(MatchManager::PendingMatchData().Players.size(), 1u);
    EXPECT_TRUE(MatchManager::PendingMatchData().Players[0].Host);
    Online().ExitHosting();
    MatchManager::Joining();  // the lobby is left, as its back button leaves it
}

class SearcherTest : public OnlineTest {
protected:
    // The searcher is looked up through Refs at each call and dereferenced unchecked, so the
    // fixture must have set it before a test uses it.
    MatchSearcher& searcher() { return *Refs::Ref->_MatchSearcher; }
};

TEST_F(SearcherTest, TheSearchWaitsForTheLoginAndRepeatsAtAPace) {
    searcher().SearchForMatch();
    // The search is already asked for but has no login yet. It is remembered, so the login and one
    // frame are enough to send it, with no second call to SearchForMatch.
    RunSeconds(1);
    EXPECT_EQ(backend->Count("matchmaking"), 0) << "nothing is sent before the login";
    backend->LogIn();
    world.RunFrame();
    ASSERT_EQ(backend->Count("matchmaking"), 1);
    EXPECT_EQ(backend->Last("matchmaking")->Fields["matchShortCode"], "onevoneonline22");

    // The same request ends twice, as not found and as an error. Both together may lead to one
    // retry only, so the count after the pause is 2 and not 3.
    backend->NotFound();
    backend->AnswerError("matchmaking");
    world.RunFrame();
    EXPECT_EQ(backend->Count("matchmaking"), 1) << "no storm of requests";
    RunSeconds(MatchSearcher::RetryPause);
    EXPECT_EQ(backend->Count("matchmaking"), 2);
}

TEST_F(SearcherTest, StoppingWaitsForTheRequestUnderWayButNotForever) {
    backend->LogIn();
    searcher().SearchForMatch();
    world.RunFrame();
    int stopped = 0;
    // The callback is held back while a request is under way, because that request may still find
    // a match.
    searcher().StopSearch([&] { ++stopped; });
    EXPECT_EQ(stopped, 0);
    backend->NotFound();
    EXPECT_EQ(stopped, 1) << "runs once the request ends without a match";
    // This outlasts both the retry pause and the stop limit. Neither a new search nor a second
    // call of the callback may follow, and the count of 1 shows that no cancel was sent for a
    // request that had already ended.
    RunSeconds(MatchSearcher::RetryPause + MatchSearcher::StopWaitLimit);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(backend->Count("matchmaking"), 1);

    // The second round leaves the request unanswered, so the stop limit is what calls the
    // callback, and the request is cancelled on the server.
    searcher().SearchForMatch();
    world.RunFrame();
    searcher().StopSearch([&] { ++stopped; });
    RunSeconds(MatchSearcher::StopWaitLimit + 0.1f);
    EXPECT_EQ(stopped, 2) << "a request that never ends does not hold the exit";
    EXPECT_EQ(backend->Last("matchmaking")->Fields["action"], "cancel");
    // The late answer belongs to a stop that is already done, so the callback must not run again.
    backend->NotFound();
    EXPECT_EQ(stopped, 2);

    searcher().StopSearch([&] { ++stopped; });
    EXPECT_EQ(stopped, 3) << "with nothing under way it is stopped at once";
}

TEST_F(SearcherTest, AMatchFoundWhileStoppingLaunchesAndNeverCallsTheStop) {
    backend->LogIn();
    searcher().SearchForMatch();
    world.RunFrame();
    int stopped = 0;
    searcher().StopSearch([&] { ++stopped; });
    MatchFoundMessage found;
    found.Participants = {{1, "Me", {}}, {2, "Them", {}}};
    backend->Found(found);
    // Running past the stop limit proves that the found match also put an end to that timer. Left
    // running, it would have called the callback and cancelled the match.
    RunSeconds(MatchSearcher::StopWaitLimit + 1);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(backend->Count("matchmaking"), 1) << "the found match is not cancelled";
}

// The widget stays inactive while its component is added and given its two objects, and is
// switched on last, so it starts running with both set. The login comes at the end, so each test
// begins logged in with the first wait still ahead.
class AutomatcherTest : public OnlineTest {
protected:
    AutomatcherTest() {
        engine::GameObject* widget = engine::CreateGameObject("Automatcher");
        looking = engine::CreateGameObject("Looking");
        button = engine::CreateGameObject("LookButton");
        looking->SetActive(false);
        button->SetActive(false);
        widget->SetActive(false);
        matcher = widget->AddComponent<Automatcher>();
        matcher->LookingForMatch = looking;
        matcher->LookForMatchButton = button;
        widget->SetActive(true);
        backend->LogIn();
    }
    Automatcher* matcher = nullptr;
    engine::GameObject* looking = nullptr;
    engine::GameObject* button = nullptr;
};

TEST_F(AutomatcherTest, ShowsItselfAfterFourSecondsSearchesAfterEightAndRetriesAtAPace) {
    RunSeconds(Automatcher::waitAfterLoad - 0.1f);
    EXPECT_FALSE(looking->activeSelf());
    // Together with the wait before, this crosses the first delay by 0.1 seconds. That margin
    // carries over, so the next wait also ends just after the search is due.
    RunSeconds(0.2f);
    EXPECT_TRUE(looking->activeSelf());
    EXPECT_EQ(backend->Count("matchmaking"), 0);
    RunSeconds(Automatcher::waitAfterAppear);
    ASSERT_EQ(backend->Count("matchmaking"), 1);
    EXPECT_EQ(backend->Last("matchmaking")->Fields["matchShortCode"], "autoMatch1v1");

    backend->NotFound();
    world.RunFrame();
    EXPECT_EQ(backend->Count("matchmaking"), 1);
    RunSeconds(Automatcher::RetryPause);
    EXPECT_EQ(backend->Count("matchmaking"), 2);

    matcher->StopLookingButtonPressed();
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(backend->Last("matchmaking")->Fields["action"], "cancel");
    backend->NotFound();  // a late answer to the cancelled request
    RunSeconds(Automatcher::RetryPause + 1);
    // Two searches and one cancel make 3. The wait is longer than the retry pause, so a search
    // restarted by the late answer would have made it 4.
    EXPECT_EQ(backend->Count("matchmaking"), 3) << "a stopped widget does not search again";
}

TEST_F(AutomatcherTest, TheTogglerSwitchesItOffInTheLobbyMenuAndOnElsewhere) {
    auto* toggler = engine::CreateGameObject("Toggler")->AddComponent<AutoMatcherToggler>();
    toggler->Automatcher = matcher;
    std::optional<Menus> menu = Menus::Lobby;
    // The toggler reads the local variable by reference, so assigning menu is all it takes to
    // change what it sees in the next frame. The variable has to outlive those frames.
    toggler->CurrentMenu = [&] { return menu; };
    world.RunFrame();
    EXPECT_FALSE(matcher->active);
    // Nothing of its own to cancel: a cancel would end the lobby's real-time match.
    EXPECT_EQ(backend->Count("matchmaking"), 0);
    RunSeconds(Automatcher::waitAfterLoad + Automatcher::waitAfterAppear + 1);
    EXPECT_EQ(backend->Count("matchmaking"), 0) << "switched off: no search";

    menu = Menus::MainMenu;
    world.RunFrame();
    EXPECT_TRUE(matcher->active);
    RunSeconds(Automatcher::waitAfterLoad + Automatcher::waitAfterAppear + 0.1f);
    EXPECT_EQ(backend->Count("matchmaking"), 1);

    // Switched off while its search is under way, it cancels that search.
    menu = Menus::Lobby;
    world.RunFrame();
    EXPECT_EQ(backend->Last("matchmaking")->Fields["action"], "cancel");
}

// Two searches overlap here, the widget's own and a newer one for joining. Switching the widget
// off has to cancel its request on the server without taking the callbacks away from the newer
// search.
TEST_F(AutomatcherTest, SwitchedOffAfterANewerSearchTookOverItLeavesThatSearchItsAnswers) {
    auto* toggler = engine::CreateGameObject("Toggler")->AddComponent<AutoMatcherToggler>();
    toggler->Automatcher = matcher;
    std::optional<Menus> menu = Menus::MainMenu;
    toggler->CurrentMenu = [&] { return menu; };
    RunSeconds(Automatcher::waitAfterLoad + Automatcher::waitAfterAppear + 0.1f);
    ASSERT_EQ(backend->Count("matchmaking"), 1);

    // A joining search, then the lobby's menu switches the widget off.
    int joinNotFound = 0;
    gsm().FindCustomMatch(nullptr, [&] { ++joinNotFound; }, "customonevone24", false);
    menu = Menus::Lobby;
    world.RunFrame();
    // The cancel names the widget's short code and not customonevone24, so the joining request
    // stays in place.
    EXPECT_EQ(backend->Last("matchmaking")->Fields["matchShortCode"], "autoMatch1v1");
    EXPECT_EQ(backend->Last("matchmaking")->Fields["action"], "cancel") << "the server forgets the widget's request";
    backend->NotFound();
    EXPECT_EQ(joinNotFound, 1) << "the joining search still hears its answer";
}

// The other online activities during which the widget never asks.
enum class Activity { Lobby, Hosting, Session };

// Each parameter stands for one flag that marks an activity as running. Set raises or clears just
// the flag of the current parameter, so each activity is shown to hold the widget back by itself.
class AutomatcherActivityTest : public AutomatcherTest, public ::testing::WithParamInterface<Activity> {
protected:
    // Two of the flags are static and would outlive the test, keeping the widget silent in
    // whichever test runs next. They are cleared here, while the base fixture and its gsm() still
    // exist.
    ~AutomatcherActivityTest() override { Set(false); }
    void Set(bool on) {
        switch (GetParam()) {
            case Activity::Lobby: MatchManager::LobbySession = on; break;
            case Activity::Hosting: HostMatch::AttemptHost = on; break;
            case Activity::Session: gsm().RealTimeSessionInProgress = on; break;
        }
    }
};

TEST_P(AutomatcherActivityTest, BegunBetweenItsTimersItKeepsTheWidgetFromAskingUntilItEnds) {
    // The widget alone: the activity begins after it showed itself, before it asks.
    RunSeconds(Automatcher::waitAfterLoad + 0.1f);
    ASSERT_TRUE(looking->activeSelf());
    Set(true);
    // This covers the moment the first search was due and a full retry pause after it, so neither
    // a delayed first request nor a retry gets through.
    RunSeconds(Automatcher::waitAfterAppear + Automatcher::RetryPause);
    EXPECT_EQ(backend->Count("matchmaking"), 0);

    // With its toggler it hides, asks nothing and cancels nothing while the activity runs...
    auto* toggler = engine::CreateGameObject("Toggler")->AddComponent<AutoMatcherToggler>();
    toggler->Automatcher = matcher;
    // The menu is fixed to one where the toggler switches the widget on, as the test above shows.
    // If it hides now, the activity is the reason and not the menu.
    toggler->CurrentMenu = [] { return std::optional<Menus>(Menus::MainMenu); };
    RunSeconds(Automatcher::waitAfterLoad + Automatcher::waitAfterAppear + 1);
    EXPECT_FALSE(looking->activeSelf());
    EXPECT_FALSE(button->activeSelf());
    // Cancels are counted too, so 0 rules out both a search and a cancel, which could have ended
    // the activity's own match.
    EXPECT_EQ(backend->Count("matchmaking"), 0);
    // ...and starts over once it ended.
    Set(false);
    RunSeconds(Automatcher::waitAfterLoad + 0.1f);
    EXPECT_TRUE(looking->activeSelf());
    // The first wait has run again from its start, and this one completes the second. Exactly one
    // request shows that the time spent held back did not pile up searches.
    RunSeconds(Automatcher::waitAfterAppear);
    ASSERT_EQ(backend->Count("matchmaking"), 1);
    EXPECT_EQ(backend->Last("matchmaking")->Fields["matchShortCode"], "autoMatch1v1");
}

INSTANTIATE_TEST_SUITE_P(InALobbyHostingOrInASession, AutomatcherActivityTest,
                         ::testing::Values(Activity::Lobby, Activity::Hosting, Activity::Session));

}  // namespace
}  // namespace onlinetest
