// The custom-match browser on a fake backend: the refresh cycle, which matches are listed and
// with what, and joining one (a running match and a failed join are told, then the menu opens
// again).
#include "OnlineFixture.h"

#include "engine/Templates.h"
#include "maps/DefaultMapImages.h"
#include "online/FindCustomMatch.h"
#include "online/MatchManager.h"

namespace onlinetest {
namespace {

constexpr const char* Entry = "BrowserTestEntry";

// Builds the browser's panel by hand, with each part the browser switches or fills as a child
// object, and logs in on the fake backend. Tests then play the server: they run time until a
// request is due and answer it.
class CustomMatchBrowserTest : public OnlineTest {
protected:
    CustomMatchBrowserTest() {
        // The browser makes its rows from a template by name, so a minimal one is registered with
        // just the image and text that the tests read.
        engine::Templates::Register(Entry, [](engine::GameObject& root) {
            auto* item = root.AddComponent<CustomMatchListItem>();
            item->MapImage = root.AddComponent<engine::Image>();
            item->Name = engine::CreateGameObject("Name", &root.transform())->AddComponent<engine::Text>();
        });
        backend->LogIn();
        engine::GameObject* panel = engine::CreateGameObject("Join");
        auto make = [&](const char* name) { return engine::CreateGameObject(name, &panel->transform()); };
        engine::GameObject *joining = make("Joining"), *display = make("Display"), *fail = make("Fail");
        joining->SetActive(false);
        fail->SetActive(false);
        browser = panel->AddComponent<FindCustomMatch>();
        browser->Joining = joining;
        browser->Display = display;
        browser->FailMessage = fail;
        browser->FailTxt = fail->AddComponent<engine::Text>();
        browser->ScrollWindowContents = make("Contents");
        browser->RefreshButton = make("Refresh");
        browser->EntryTemplate = Entry;
    }
    ~CustomMatchBrowserTest() override { MatchManager::Joining(); }

    // A match has two ids: "pm-a" is the backend's own and is sent to join it, while "a" in the
    // data names its record. The lobby key is left out altogether for an ordinary match.
    static PendingMatch Listed(const std::string& id, const std::string& host, bool lobby = false) {
        engine::Json data = {{"host", host}, {"pendingmatchid", id}};
        if (lobby) data["lobby"] = 1;
        return {"pm-" + id, "customonevone24", data};
    }
    // Answers the oldest record read with these values.
    void AnswerRecord(int inProgress, int map) {
        // The record id in the reply is a fixed "x", so a reply is matched to its match by the
        // order of the reads, not by this id.
        backend->AnswerOk("event:readpendingmatchinfo",
                          {{"scriptData", {{"pendingmatchid", "x"}, {"gameinprogress", inProgress}, {"defaultmapnum", map}}}});
    }

    FindCustomMatch* browser = nullptr;
};

TEST_F(CustomMatchBrowserTest, TheRefreshListsTheHostedMatchesThatAreNotRunning) {
    world.RunFrame();
    EXPECT_FALSE(browser->RefreshButton->activeSelf());
    // The refresh goes in timed steps: the matchmaking request is out by 0.3 s and the search for
    // pending matches by 0.55 s. The search must be waiting before PendingReply can answer it.
    RunSeconds(0.3f);
    ASSERT_TRUE(backend->Last("matchmaking"));
    EXPECT_EQ(backend->Last("matchmaking")->Fields["matchShortCode"], "customonevone24");
    RunSeconds(0.25f);
    ASSERT_EQ(backend->Count("findPendingMatches"), 1);
    PendingMatch unrecorded{"pm-z", "customonevone24", {{"host", "Zed"}}};
    backend->PendingReply(BackendReply{}, {Listed("a", "Ann"), Listed("b", "Bo"), Listed("c", "Cy"), unrecorded});
    ASSERT_EQ(backend->Count("event:readpendingmatchinfo"), 3);  // the one without a record id is passed over
    AnswerRecord(0, 3);
    AnswerRecord(1, 2);   // running: not listed
    AnswerRecord(0, 12);  // no such map: shown as map 0
    // The records were answered in the order a, b, c, so with b running the rows are Ann's and
    // Cy's.
    const std::vector<CustomMatchListItem*> entries = browser->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->Name->text, "Ann ");
    EXPECT_EQ(entries[1]->Name->text, "Cy ");
    EXPECT_EQ(entries[0]->MapImage->sprite, DefaultMapImages::SpriteFromDefaultMap(DefaultMapType(3)).value_or(""));
    // Map number 12 is expected to give the same picture as map 0.
    EXPECT_EQ(entries[1]->MapImage->sprite, DefaultMapImages::SpriteFromDefaultMap(DefaultMapType(0)).value_or(""));
    RunSeconds(1.0f);
    EXPECT_TRUE(browser->RefreshButton->activeSelf());

    // A refresh starts again from the beginning: the old entries go.
    browser->RefreshButtonHit();
    // The old rows are checked after a frame has run, not straight after the button is hit.
    world.RunFrame();
    EXPECT_TRUE(browser->Entries().empty());
    EXPECT_FALSE(browser->RefreshButton->activeSelf());
}

TEST_F(CustomMatchBrowserTest, AMatchThatStartedMeanwhileOrAFailedJoinIsToldAndTheMenuOpensAgain) {
    // Long enough to pass both timed requests of the refresh, so the search is waiting for its
    // reply.
    RunSeconds(0.6f);
    backend->PendingReply(BackendReply{}, {Listed("a", "Ann"), Listed("b", "Bo")});
    AnswerRecord(0, 0);
    AnswerRecord(0, 0);
    std::vector<CustomMatchListItem*> entries = browser->Entries();
    ASSERT_EQ(entries.size(), 2u);

    // Hitting a row reads the match's record again before joining, as it may have started since
    // the list was made. The answer below says it has, so no join request goes out.
    entries[0]->ButtonHit();
    EXPECT_TRUE(browser->Joining->activeSelf());
    EXPECT_FALSE(browser->Display->activeSelf());
    AnswerRecord(1, 0);
    EXPECT_EQ(browser->FailTxt->text, "Match In Progress, cannot join now");
    EXPECT_EQ(backend->Count("joinPendingMatch"), 0);
    // The failure text stays up for a fixed time before the join menu opens; the extra 0.1 s steps
    // just past it.
    RunSeconds(FindCustomMatch::FailureShownFor + 0.1f);
    EXPECT_EQ(frontEnd->menusOpened, std::vector<Menus>{Menus::Join});

    entries[1]->ButtonHit();
    AnswerRecord(0, 0);
    ASSERT_EQ(backend->Count("joinPendingMatch"), 1);
    // The request carries the backend's id while MatchManager remembers the record's id, so the
    // two must not be swapped.
    EXPECT_EQ(backend->Last("joinPendingMatch")->Fields["pendingMatchId"], "pm-b");
    EXPECT_EQ(MatchManager::MyPendingMatchID, "b");
    // Here the record allowed the join and the join itself is refused, which gives the general
    // text instead of the one about a running match.
    backend->AnswerError("joinPendingMatch");
    EXPECT_EQ(browser->FailTxt->text, "Failed");
}

TEST_F(CustomMatchBrowserTest, JoiningALobbysMatchJoinsItsLobby) {
    RunSeconds(0.6f);
    backend->PendingReply(BackendReply{}, {Listed("a", "Ann", true), Listed("b", "Bo")});
    AnswerRecord(0, 0);
    AnswerRecord(0, 0);
    const std::vector<CustomMatchListItem*> entries = browser->Entries();
    ASSERT_EQ(entries.size(), 2u);
    // Row 1 is the ordinary match and row 0 the lobby's, so the flag has to read false after the
    // first join and true after the second.
    for (int i : {1, 0}) {
        entries[i]->ButtonHit();
        AnswerRecord(0, 0);
        EXPECT_EQ(MatchManager::LobbySession, i == 0);
    }
}

}  // namespace
}  // namespace onlinetest
