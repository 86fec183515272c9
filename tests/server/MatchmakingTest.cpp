/*
 * Checks how searches become matches, from two players paired under one short code to lobbies that
 * several members join, on a backend run inside the test process. A test logs players in, sends
 * their requests, and reads the outcome from the notifications each connection received and from
 * the list of pending matches. Searches under autoMatch1v1 pair as soon as a second player
 * arrives, while those under customonevone24 wait until somebody joins them by id. A host must
 * therefore have searched before a guest can list or join its match. Time passes only through
 * Advance, so timeouts of many minutes are tested without waiting.
 */
#include "BackendFixture.h"

#include "protocol/Limits.h"

namespace servertest {
namespace {

using MatchmakingTest = BackendTest;

// Builds the fields of a search, all with skill 3. Data that a caller leaves out is sent as an
// empty object.
Json Search(const std::string& code, Json participantData = Json::object(), Json matchData = Json::object()) {
    return {{"matchShortCode", code}, {"skill", 3}, {"participantData", participantData}, {"matchData", matchData}};
}

TEST_F(MatchmakingTest, TwoSearchersArePairedWithTheirOwnTokens) {
    ConnectionId first = LoggedIn("First");
    ConnectionId second = LoggedIn("Second");
    Ok(first, "matchmaking", Search("autoMatch1v1", {{"paletteindex", 2}, {"bodyindex", 1}}));
    // One search alone has nobody to meet, so the first player hears nothing until the second one
    // searches.
    EXPECT_TRUE(Notifications(first, "matchFound").empty());
    Ok(second, "matchmaking", Search("autoMatch1v1", {{"paletteindex", 0}}));

    auto a = Notifications(first, "matchFound");
    auto b = Notifications(second, "matchFound");
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0]["matchId"], b[0]["matchId"]);
    // The match id is shared but the tokens differ, because the relay tells by the token which
    // seat a connection is taking.
    EXPECT_NE(a[0]["accessToken"], b[0]["accessToken"]);
    EXPECT_EQ(a[0]["port"], 7777);
    // Both players get the same list in the same order, so they agree on who holds which peer id.
    // Ids start at 1 and follow the order of the searches: First is 1 and Second is 2.
    EXPECT_EQ(a[0]["participants"], b[0]["participants"]);
    const Json& participants = a[0]["participants"];
    ASSERT_EQ(participants.size(), 2u);
    EXPECT_EQ(participants[0]["peerId"], 1);
    EXPECT_EQ(participants[0]["displayName"], "First");
    EXPECT_EQ(participants[0]["participantData"], (Json{{"paletteindex", 2}, {"bodyindex", 1}}));
    EXPECT_EQ(participants[1]["peerId"], 2);
    EXPECT_EQ(participants[1]["displayName"], "Second");
}

TEST_F(MatchmakingTest, SearchesMeetOnlyUnderTheSameCodeAndNeverThemselves) {
    ConnectionId one = LoggedIn("One");
    ConnectionId two = LoggedIn("Two");
    Ok(one, "matchmaking", Search("autoMatch1v1"));
    // If this request stood beside the earlier one instead of replacing it, the player could be
    // paired with itself.
    Ok(one, "matchmaking", Search("autoMatch1v1"));  // replaces its own request
    Ok(two, "matchmaking", Search("onevoneonline22"));
    EXPECT_TRUE(Notifications(one, "matchFound").empty());
    EXPECT_TRUE(Notifications(two, "matchFound").empty());
}

TEST_F(MatchmakingTest, SearchesEndWithNotFoundAfterTheTimeoutButNotAfterACancel) {
    ConnectionId waiting = LoggedIn();
    ConnectionId cancelled = LoggedIn();
    Ok(waiting, "matchmaking", Search("autoMatch1v1"));
    // The two wait under different codes; under the same one they would be paired at once and
    // neither search could time out.
    Ok(cancelled, "matchmaking", Search("onevoneonline22"));
    Ok(cancelled, "matchmaking", {{"matchShortCode", "onevoneonline22"}, {"action", "cancel"}});
    // Nothing is sent at 29 seconds and the notice is there at 31, so the timeout lies between the
    // two without the test fixing the exact moment.
    Advance(29);
    EXPECT_TRUE(Notifications(waiting, "matchNotFound").empty());
    Advance(2);
    auto notFound = Notifications(waiting, "matchNotFound");
    ASSERT_EQ(notFound.size(), 1u);
    EXPECT_EQ(notFound[0]["matchShortCode"], "autoMatch1v1");
    EXPECT_TRUE(Notifications(cancelled, "matchNotFound").empty());

    // A cancel with nothing waiting is fine; the cancel-only code takes no searches.
    Ok(cancelled, "matchmaking", {{"matchShortCode", "multicustommatch24"}, {"action", "cancel"}});
    // This code is known well enough to accept the cancel above, yet a search under it gets the
    // same answer as a code that does not exist.
    EXPECT_EQ(ErrorCode(cancelled, "matchmaking", Search("multicustommatch24")), "unknownShortCode");
    EXPECT_EQ(ErrorCode(cancelled, "matchmaking", Search("noSuchCode")), "unknownShortCode");
    // The code is valid here and the action is not, which makes it a malformed request and not an
    // unknown code.
    EXPECT_EQ(ErrorCode(cancelled, "matchmaking", {{"matchShortCode", "autoMatch1v1"}, {"action", "explode"}}), "badRequest");
}

// Follows a hosted match through its stages: listed for others, refused to its own host, joined
// once, then gone from the list. The host's matchData must come through unchanged both in the list
// and in matchFound.
TEST_F(MatchmakingTest, AHostedMatchIsListedAndJoined) {
    ConnectionId host = LoggedIn("Host");
    ConnectionId guest = LoggedIn("Guest");
    Json hostData = {{"host", "Host"}, {"pendingmatchid", "hostABCDEFGHIJKLMNOP"}};
    Ok(host, "matchmaking", Search("customonevone24", {{"name", "Host"}, {"host", 1}}, hostData));
    // Host and guest now both search under the same code and are still not paired; that takes
    // joinPendingMatch. The participantData given here is what the match later shows for the
    // guest, as the join itself carries none.
    Ok(guest, "matchmaking", Search("customonevone24", {{"name", "Guest"}, {"paletteindex", 4}}));

    Json listed = Ok(guest, "findPendingMatches", {{"matchShortCode", "customonevone24"}, {"maxMatchesToFind", 100}});
    // The one entry is the host's; the guest's own search under this code does not show up.
    ASSERT_EQ(listed["pendingMatches"].size(), 1u);
    const Json& pending = listed["pendingMatches"][0];
    EXPECT_EQ(pending["matchShortCode"], "customonevone24");
    EXPECT_EQ(pending["matchData"], hostData);
    // The host does not see its own; nothing is listed under another code.
    EXPECT_TRUE(Ok(host, "findPendingMatches", {{"matchShortCode", "customonevone24"}})["pendingMatches"].empty());
    EXPECT_TRUE(Ok(guest, "findPendingMatches", {{"matchShortCode", "externalonevone21"}})["pendingMatches"].empty());

    // Leaving the entry out of the host's list is not enough, since the host could still name the
    // id. The join itself refuses it too.
    EXPECT_EQ(ErrorCode(host, "joinPendingMatch", {{"matchShortCode", "customonevone24"}, {"pendingMatchId", pending["id"]}}),
              "forbidden");
    Ok(guest, "joinPendingMatch", {{"matchShortCode", "customonevone24"}, {"pendingMatchId", pending["id"]}});
    auto hostFound = Notifications(host, "matchFound");
    auto guestFound = Notifications(guest, "matchFound");
    ASSERT_EQ(hostFound.size(), 1u);
    ASSERT_EQ(guestFound.size(), 1u);
    EXPECT_EQ(hostFound[0]["matchData"], hostData);
    EXPECT_EQ(hostFound[0]["participants"][0]["displayName"], "Host");
    EXPECT_EQ(hostFound[0]["participants"][1]["participantData"], (Json{{"name", "Guest"}, {"paletteindex", 4}}));

    // Joined: no longer listed, and a second join finds nothing.
    EXPECT_TRUE(Ok(guest, "findPendingMatches", {{"matchShortCode", "customonevone24"}})["pendingMatches"].empty());
    EXPECT_EQ(ErrorCode(guest, "joinPendingMatch", {{"matchShortCode", "customonevone24"}, {"pendingMatchId", pending["id"]}}),
              "notFound");
    // The host owns the records under its pending match id; the member it was paired with reads
    // the lobby record, a stranger does not.
    auto lobbyEvent = [](const char* key, Json attributes) { return Json{{"eventKey", key}, {"attributes", attributes}}; };
    // The lobbyid repeats the pendingmatchid from the host's matchData, which is what ties this
    // record to its owner. The lobby data is JSON held in a string and is read back as the same
    // text.
    Json post = lobbyEvent("postNewLobbyData", {{"lobbyid", "hostABCDEFGHIJKLMNOP"}, {"lobbydata", "{\"Players\":[]}"}});
    Json get = lobbyEvent("getNewLobbyData", {{"lobbyid", "hostABCDEFGHIJKLMNOP"}});
    // Being paired lets the guest read the record but not write it: the same post is refused from
    // the guest and accepted from the host.
    EXPECT_EQ(ErrorCode(guest, "event", post), "forbidden");
    Ok(host, "event", post);
    EXPECT_EQ(Ok(guest, "event", get)["scriptData"]["lobbydata"], "{\"Players\":[]}");
    // The stranger is logged in, so its refusal comes from not being in the match and not from a
    // missing login.
    ConnectionId stranger = LoggedIn("Stranger", "10.9.0.1");
    EXPECT_EQ(ErrorCode(stranger, "event", get), "forbidden");
}

TEST_F(MatchmakingTest, ListingIsBoundedAndDisconnectsRemoveRequests) {
    std::vector<ConnectionId> hosts;
    for (int i = 0; i < 105; ++i) {
        hosts.push_back(LoggedIn("Host" + std::to_string(i), "10.3." + std::to_string(i / 8) + ".1"));
        Ok(hosts.back(), "matchmaking", Search("customonevone24", {}, {{"host", "Host"}}));
    }
    ConnectionId browser = LoggedIn("Browser", "10.4.0.1");
    // 105 matches wait and 500 are asked for, but an answer holds at most 100. The next request
    // shows that a smaller number is respected.
    EXPECT_EQ(Ok(browser, "findPendingMatches", {{"matchShortCode", "customonevone24"}, {"maxMatchesToFind", 500}})["pendingMatches"].size(),
              100u);
    EXPECT_EQ(Ok(browser, "findPendingMatches", {{"matchShortCode", "customonevone24"}, {"maxMatchesToFind", 3}})["pendingMatches"].size(),
              3u);
    // None of the hosts cancels; losing the connection is enough to take a request off the list.
    for (ConnectionId host : hosts) backend_->Disconnected(host);
    EXPECT_TRUE(Ok(browser, "findPendingMatches", {{"matchShortCode", "customonevone24"}})["pendingMatches"].empty());
}

// A lobby's host and the members that joined it, each on the relay.
class LobbyMatchmakingTest : public MatchmakingTest {
protected:
    // A plain hosted match, as tested above, leaves the list with its first joiner. A request with
    // this data stays listed and takes further members.
    const Json lobbyData = {{"host", "Host"}, {"lobby", 1}, {"pendingmatchid", "lobbyABCDEFGHIJKLMNOP"}};

    // The host searches before each test body runs, so that JoinLobby has a lobby to find.
    void SetUp() override {
        host = LoggedIn("Host");
        Ok(host, "matchmaking", Search("customonevone24", {{"host", 1}}, lobbyData));
    }
    // Joins the lobby from a new account; its match found, or null when the join is refused.
    Json JoinLobby(const std::string& name, std::string* error = nullptr) {
        ConnectionId member = LoggedIn(name, "10.7." + std::to_string(members.size()) + ".1");
        // Kept even when the join fails further down, so `members` can hold players who never got
        // into the lobby.
        members.push_back(member);
        Ok(member, "matchmaking", Search("customonevone24", {{"name", name}}));
        Json listed = Ok(member, "findPendingMatches", {{"matchShortCode", "customonevone24"}});
        if (listed["pendingMatches"].empty()) {
            // This text is the helper's own and not a server error code. It lets a test tell a
            // lobby that has left the list from a join that the server refused.
            if (error) *error = "not listed";
            return nullptr;
        }
        // Sent with Ask because a refusal is a valid outcome here and is handed to the caller.
        Json reply = Ask(member, "joinPendingMatch",
                         {{"matchShortCode", "customonevone24"}, {"pendingMatchId", listed["pendingMatches"][0]["id"]}});
        if (reply.contains("error")) {
            if (error) *error = reply["error"]["code"];
            return nullptr;
        }
        auto found = Notifications(member, "matchFound");
        return found.empty() ? Json(nullptr) : found.back();
    }
    // Takes a seat on a new connection that never logs in; the match id and the token from
    // matchFound are all the relay asks for.
    Json RelayJoin(const Json& found) {
        return Ok(Connect(), "relayJoin", {{"matchId", found["matchId"]}, {"accessToken", found["accessToken"]}});
    }

    ConnectionId host = 0;
    std::vector<ConnectionId> members;
};

TEST_F(LobbyMatchmakingTest, EveryJoinerEntersTheOneRelayMatchOfTheLobby) {
    Json first = JoinLobby("Ann");
    ASSERT_TRUE(first.is_object());
    Json second = JoinLobby("Bo");
    Json watcher = JoinLobby("Cy");
    ASSERT_TRUE(second.is_object() && watcher.is_object());

    // The host hears of its lobby's match once; later joiners enter the same match.
    auto hostFound = Notifications(host, "matchFound");
    ASSERT_EQ(hostFound.size(), 1u);
    for (const Json& found : {first, second, watcher}) EXPECT_EQ(found["matchId"], hostFound[0]["matchId"]);
    // The last joiner is told of everyone: the host, Ann, Bo and Cy. Peer ids follow the order of
    // joining, with the host as 1, so Cy at index 3 is peer 4.
    ASSERT_EQ(watcher["participants"].size(), 4u);
    EXPECT_EQ(watcher["participants"][0]["participantData"], (Json{{"host", 1}}));
    EXPECT_EQ(watcher["participants"][3]["peerId"], 4);
    EXPECT_EQ(watcher["participants"][3]["displayName"], "Cy");

    EXPECT_EQ(RelayJoin(hostFound[0])["peerId"], 1);
    EXPECT_EQ(RelayJoin(first)["peerId"], 2);
    EXPECT_EQ(RelayJoin(second)["peerId"], 3);
    Json joined = RelayJoin(watcher);
    EXPECT_EQ(joined["peerId"], 4);
    // The three earlier relay connections are still open, so the last one to join finds all four
    // peers active.
    EXPECT_EQ(joined["activePeers"], Json::array({1, 2, 3, 4}));

    // Every member reads the host's lobby record.
    Ok(host, "event", {{"eventKey", "postNewLobbyData"},
                       {"attributes", {{"lobbyid", "lobbyABCDEFGHIJKLMNOP"}, {"lobbydata", "{}"}}}});
    for (ConnectionId member : members)
        Ok(member, "event", {{"eventKey", "getNewLobbyData"}, {"attributes", {{"lobbyid", "lobbyABCDEFGHIJKLMNOP"}}}});

    // A joined lobby never times out under its members; it ends with its host.
    Advance(700);
    // The plain hosted match in AHostedMatchTimesOutAfterThePendingTimeout is given up within 631
    // seconds, so 700 would have ended this one too if joining did not exempt it.
    EXPECT_TRUE(Notifications(host, "matchNotFound").empty());
    backend_->Disconnected(host);
    std::string error;
    EXPECT_FALSE(JoinLobby("Late", &error).is_object());
    EXPECT_EQ(error, "not listed");
}

TEST_F(LobbyMatchmakingTest, AFullLobbyIsListedNoMore) {
    // Counting starts at 1 because the host fills one of the MaxLobbyMembers places. The loop adds
    // one member fewer than the limit, and the next join is one too many.
    for (std::size_t i = 1; i < protocol::limits::MaxLobbyMembers; ++i)
        ASSERT_TRUE(JoinLobby("M" + std::to_string(i)).is_object()) << i;
    std::string error;
    EXPECT_FALSE(JoinLobby("OneTooMany", &error).is_object());
    // The late player never gets as far as a refused join, because a full lobby is no longer
    // offered.
    EXPECT_EQ(error, "not listed");
}

TEST_F(LobbyMatchmakingTest, ALobbyWhoseMatchTheRelayForgotEnds) {
    // Neither Ann nor the host calls RelayJoin, and that is what sets this apart from the lobby
    // that lasts 700 seconds with its relay connections open.
    Json first = JoinLobby("Ann");
    ASSERT_TRUE(first.is_object());
    // Nobody joins the relay match in time: the relay forgets it, and the lobby with it.
    Advance(Options.UnjoinedMatchSeconds + 1);
    std::string error;
    EXPECT_FALSE(JoinLobby("Bo", &error).is_object());
    EXPECT_EQ(error, "not listed");
}

TEST_F(MatchmakingTest, AHostedMatchTimesOutAfterThePendingTimeout) {
    ConnectionId host = LoggedIn("Host");
    Ok(host, "matchmaking", Search("customonevone24", {}, {{"host", "Host"}}));
    // The timeout of about 30 seconds for automatic searches does not apply to a hosted match:
    // nothing is sent at 31 seconds, and the one notice has come by 631.
    Advance(31);
    EXPECT_TRUE(Notifications(host, "matchNotFound").empty());
    Advance(600);
    EXPECT_EQ(Notifications(host, "matchNotFound").size(), 1u);
}

}  // namespace
}  // namespace servertest
