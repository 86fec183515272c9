// Fronts and relays sharing matchmaking through one PostgreSQL database.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <nlohmann/json.hpp>

#include "server/ServerLog.h"
#include "server/cluster/ClusterHeartbeat.h"
#include "server/cluster/ClusterStore.h"
#include "server/store/PostgresStore.h"
#include "support/PostgresServer.h"

namespace {

using server::ClusterStore;
using server::ServerRole;
using server::SharedRequest;
using testsupport::PostgresServer;
using Outcome = ClusterStore::Outcome;

// Times are milliseconds handed to the store by the test, not read from a clock: Now + Timeout is
// 30 s later without any waiting.
constexpr std::int64_t Now = 1'800'000'000'000;
constexpr std::int64_t Timeout = 30'000;

// Four ClusterStores with different ids share one pool and one database, so a single test process
// plays two fronts and two relays. Each test starts its own PostgreSQL server, so no rows carry
// over.
class ClusterStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        server::SetInfoLogging(false);
        // Skipping or a failed ASSERT here keeps the test body from running, so tests may use the
        // stores without checking them.
        if (PostgresServer::BinariesFolder().empty()) GTEST_SKIP() << PostgresServer::MissingReason();
        postgres_ = std::make_unique<PostgresServer>();
        ASSERT_TRUE(postgres_->Ready()) << "the test's PostgreSQL server did not start";
        ASSERT_TRUE(postgres_->CreateDatabase("cluster"));
        store_ = server::PostgresStore::Open(postgres_->ConnectionString("cluster"), 2);  // migrates
        ASSERT_TRUE(store_);
        pool_ = std::make_unique<server::PostgresPool>(postgres_->ConnectionString("cluster"), 4);
        frontA_ = std::make_unique<ClusterStore>(*pool_, "front-a");
        frontB_ = std::make_unique<ClusterStore>(*pool_, "front-b");
        relay1_ = std::make_unique<ClusterStore>(*pool_, "relay-1");
        relay2_ = std::make_unique<ClusterStore>(*pool_, "relay-2");
        // Only the fronts are registered here. Each test registers the relays it wants, with the
        // room it needs as the fourth argument.
        ASSERT_TRUE(frontA_->Refresh(ServerRole::Front, "127.0.0.1", 7001, 0, Now));
        ASSERT_TRUE(frontB_->Refresh(ServerRole::Front, "127.0.0.1", 7002, 0, Now));
    }
    // Runs after a skipped or failed SetUp too, so info logging comes back on for the tests that
    // follow.
    void TearDown() override { server::SetInfoLogging(true); }

    // The palette index repeats the connection number, so a test can tell whose data reached a
    // match: Search("bob", 21) carries {"paletteindex":21}.
    static SharedRequest Search(const std::string& account, server::ConnectionId connection,
                                const std::string& code = "autoMatch1v1") {
        return {connection, account, "Name " + account, code, 0, "{\"map\":1}", "{\"paletteindex\":" + std::to_string(connection) + "}"};
    }

    // When the process last refreshed its row ("" when it has none).
    std::string RefreshedAt(const std::string& server) {
        auto db = pool_->Borrow();
        return db ? (*db)->Run("SELECT refreshed_at FROM servers WHERE id = $1", {server}).Text(0, 0) : "";
    }
    // Waits at most 5 s for `done`.
    static bool Eventually(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The condition is not called again once it has held, so it may have effects of its own,
        // as PairWaiting does when it makes a match.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    // Destroyed from the bottom up: the cluster stores go before the pool they borrow from, and
    // the database server goes last.
    std::unique_ptr<PostgresServer> postgres_;
    std::unique_ptr<server::PostgresStore> store_;
    std::unique_ptr<server::PostgresPool> pool_;
    std::unique_ptr<ClusterStore> frontA_, frontB_, relay1_, relay2_;
};

TEST_F(ClusterStoreTest, SearchesOnTwoFrontsMeetOnALiveRelayWithRoom) {
    ASSERT_TRUE(relay1_->Refresh(ServerRole::Relay, "10.0.0.1", 7101, 1, Now));
    ASSERT_TRUE(relay2_->Refresh(ServerRole::Relay, "10.0.0.2", 7102, 5, Now));

    // With true a request may be paired at once with another one waiting; hosts of pending matches
    // pass false and an id, and stay waiting.
    EXPECT_EQ(frontA_->Submit(Search("alice", 11), {}, true, Now, Timeout).Kind, Outcome::Waiting);
    auto met = frontB_->Submit(Search("bob", 21), {}, true, Now + 10, Timeout);
    ASSERT_EQ(met.Kind, Outcome::Matched);
    EXPECT_EQ(met.Match->Relay.Id, "relay-2") << "the relay with the most room";
    EXPECT_EQ(met.Match->Relay.Port, 7102);
    // LocalPeers pairs a peer number with a connection, and only for the asking front's own
    // players. Alice waited first and is peer 1, but connection 11 means nothing to front-b, so
    // only {2, 21} is here.
    EXPECT_EQ(met.Match->LocalPeers, (std::vector<std::pair<int, server::ConnectionId>>{{2, 21}}));
    auto participants = nlohmann::json::parse(met.Match->Participants);
    EXPECT_EQ(participants[0]["id"], "alice");
    EXPECT_EQ(participants[1]["participantData"]["paletteindex"], 21);

    // Alice's front learns of it once; her seat's token is set by that front.
    EXPECT_TRUE(frontB_->CollectMatched().empty());
    // Submit already told front-b of the match through its result; front-a has to collect it.
    // Collecting uses the news up, so the second call below finds nothing.
    auto collected = frontA_->CollectMatched();
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0].MatchId, met.Match->MatchId);
    EXPECT_EQ(collected[0].LocalPeers, (std::vector<std::pair<int, server::ConnectionId>>{{1, 11}}));
    EXPECT_EQ(collected[0].Participants, met.Match->Participants);
    EXPECT_TRUE(frontA_->CollectMatched().empty());

    ASSERT_TRUE(frontB_->SetSeatToken(met.Match->MatchId, 2, "hash-bob"));
    // Seats are listed from index 0, so peer 2's hash is the second entry. The first stays empty
    // because front-a has set no token for Alice.
    EXPECT_EQ(relay2_->SeatsOf(met.Match->MatchId), (std::vector<std::string>{"", "hash-bob"}));
    EXPECT_FALSE(relay1_->SeatsOf(met.Match->MatchId)) << "another relay's match";
}

TEST_F(ClusterStoreTest, ARelayThatStoppedRefreshingOrIsFullIsNotChosen) {
    ASSERT_TRUE(relay1_->Refresh(ServerRole::Relay, "10.0.0.1", 7101, 1, Now));
    // Both relays have room for one match, so only age tells them apart: this row is one
    // millisecond older than the live window allows.
    ASSERT_TRUE(relay2_->Refresh(ServerRole::Relay, "10.0.0.2", 7102, 1, Now - ClusterStore::LiveWindowMs - 1));
    frontA_->Submit(Search("a1", 1), {}, true, Now, Timeout);
    auto first = frontB_->Submit(Search("b1", 2), {}, true, Now, Timeout);
    ASSERT_EQ(first.Kind, Outcome::Matched);
    EXPECT_EQ(first.Match->Relay.Id, "relay-1");

    // The first match is collected now so that toA below holds the second one alone.
    ASSERT_EQ(frontA_->CollectMatched().size(), 1u);

    // relay-1 is full and relay-2 silent: the next pair waits rather than going nowhere.
    frontA_->Submit(Search("a2", 3), {}, true, Now, Timeout);
    // NoRelay does not drop the request: a2 and b2 both stay waiting, and PairWaiting can match
    // them later.
    EXPECT_EQ(frontB_->Submit(Search("b2", 4), {}, true, Now + 1, Timeout).Kind, Outcome::NoRelay);
    EXPECT_TRUE(frontB_->PairWaiting(Now + 2, 8).empty());
    // Once the match ends the room is free again, and the waiting searches meet there.
    ASSERT_TRUE(relay1_->SyncMatches({}, {first.Match->MatchId}, 0));
    auto paired = frontB_->PairWaiting(Now + 2, 8);
    ASSERT_EQ(paired.size(), 1u);
    EXPECT_EQ(paired[0].Relay.Id, "relay-1");
    EXPECT_EQ(nlohmann::json::parse(paired[0].Participants)[0]["id"], "a2") << "the longer waiting is peer 1";
    auto toA = frontA_->CollectMatched();
    // PairWaiting was called by front-b, yet front-b must still collect its own player's seat,
    // unlike after Submit, where the result itself carries it.
    auto toB = frontB_->CollectMatched();
    ASSERT_EQ(toA.size(), 1u);
    ASSERT_EQ(toB.size(), 1u);
    EXPECT_EQ(toA[0].LocalPeers, (std::vector<std::pair<int, server::ConnectionId>>{{1, 3}}));
    EXPECT_EQ(toB[0].LocalPeers, (std::vector<std::pair<int, server::ConnectionId>>{{2, 4}}));
}

TEST_F(ClusterStoreTest, SearchesAreReplacedCancelledExpiredAndNeverMeetThemselves) {
    ASSERT_TRUE(relay1_->Refresh(ServerRole::Relay, "10.0.0.1", 7101, 10, Now));
    EXPECT_EQ(frontA_->Submit(Search("alice", 1), {}, true, Now, Timeout).Kind, Outcome::Waiting);
    EXPECT_EQ(frontB_->Submit(Search("alice", 2), {}, true, Now, Timeout).Kind, Outcome::Waiting)
        << "the same account on another front replaces its search";
    // Every Waiting below proves a removal: had Alice's search outlived this Cancel, Bob would
    // have been matched with it, and likewise Carol with Bob.
    ASSERT_TRUE(frontB_->Cancel("alice", "autoMatch1v1"));
    EXPECT_EQ(frontA_->Submit(Search("bob", 3), {}, true, Now, Timeout).Kind, Outcome::Waiting);
    ASSERT_TRUE(frontA_->RemoveConnection(3));
    EXPECT_EQ(frontB_->Submit(Search("carol", 4), {}, true, Now, Timeout).Kind, Outcome::Waiting);
    // A request made at Now has expired at exactly Now + Timeout, so the limit itself counts as
    // too late.
    EXPECT_TRUE(frontA_->Expire(Now + Timeout).empty()) << "each front expires only its own";
    auto expired = frontB_->Expire(Now + Timeout);
    ASSERT_EQ(expired.size(), 1u);
    EXPECT_EQ(expired[0].Connection, 4u);
}

TEST_F(ClusterStoreTest, APendingMatchHostedOnOneFrontIsListedAndJoinedThroughAnother) {
    ASSERT_TRUE(relay1_->Refresh(ServerRole::Relay, "10.0.0.1", 7101, 10, Now));
    EXPECT_EQ(frontA_->Submit(Search("host", 1, "onevoneonline22"), "pm1", false, Now, Timeout).Kind, Outcome::Waiting);
    EXPECT_TRUE(frontA_->ListPending("onevoneonline22", "host", 10, Now).empty()) << "not listed to its host";
    auto listed = frontB_->ListPending("onevoneonline22", "guest", 10, Now);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].Id, "pm1");

    // The refusal leaves the match open, since the guest can still join it below.
    EXPECT_EQ(frontA_->Join(Search("host", 1, "onevoneonline22"), "pm1", Now).Kind, Outcome::OwnMatch);
    // The guest's own waiting request supplies its participant data.
    frontB_->Submit(Search("guest", 7, "onevoneonline22"), {}, false, Now, Timeout);
    // The join comes from connection 8 with its data emptied, so the 7 expected below can only
    // come from the request waiting on connection 7.
    SharedRequest guest = Search("guest", 8, "onevoneonline22");
    guest.ParticipantData = "{}";
    auto joined = frontB_->Join(guest, "pm1", Now);
    ASSERT_EQ(joined.Kind, Outcome::Matched);
    EXPECT_EQ(nlohmann::json::parse(joined.Match->Participants)[1]["participantData"]["paletteindex"], 7);
    EXPECT_EQ(frontB_->Join(guest, "pm1", Now).Kind, Outcome::NotFound) << "a pending match is joined once";
    ASSERT_EQ(frontA_->CollectMatched().size(), 1u);
}

TEST_F(ClusterStoreTest, ALobbyTakesJoinersThroughEveryFrontIntoItsOneMatch) {
    ASSERT_TRUE(relay1_->Refresh(ServerRole::Relay, "10.0.0.1", 7101, 10, Now));
    SharedRequest host = Search("host", 1, "customonevone24");
    // This replaces Search's plain map data. Unlike pm1 in the test before, this pending match is
    // still there to be joined after its first joiner.
    host.MatchData = R"({"host":"Host","lobby":1})";
    ASSERT_EQ(frontA_->Submit(host, "pm1", false, Now, Timeout).Kind, Outcome::Waiting);

    auto first = frontB_->Join(Search("ann", 2, "customonevone24"), "pm1", Now);
    ASSERT_EQ(first.Kind, Outcome::Matched);
    auto second = frontA_->Join(Search("bo", 3, "customonevone24"), "pm1", Now);
    ASSERT_EQ(second.Kind, Outcome::Matched);
    EXPECT_EQ(second.Match->MatchId, first.Match->MatchId);
    EXPECT_TRUE(second.Match->LaterLobbyJoin);
    // The host is on front-a as well, but the result names only the new joiner: peer 3 on
    // connection 3. The host's seat comes through CollectMatched.
    EXPECT_EQ(second.Match->LocalPeers, (std::vector<std::pair<int, server::ConnectionId>>{{3, 3}}));
    auto participants = nlohmann::json::parse(second.Match->Participants);
    ASSERT_EQ(participants.size(), 3u);
    EXPECT_EQ(participants[2]["id"], "bo");

    // The host's front tells it once; the lobby stays listed, also past the pending timeout.
    auto told = frontA_->CollectMatched();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].LocalPeers, (std::vector<std::pair<int, server::ConnectionId>>{{1, 1}}));
    EXPECT_TRUE(frontA_->Expire(Now + 2 * Timeout).empty());
    // front-a's row still dates from SetUp, 60 s before the time asked about, so it is refreshed
    // before the lobby is listed for that time.
    ASSERT_TRUE(frontA_->Refresh(ServerRole::Front, "127.0.0.1", 7001, 0, Now + 2 * Timeout));
    EXPECT_EQ(frontB_->ListPending("customonevone24", "cy", 10, Now + 2 * Timeout).size(), 1u);
    ASSERT_TRUE(frontA_->SetSeatToken(first.Match->MatchId, 3, "hash-bo"));
    EXPECT_EQ(relay1_->SeatsOf(first.Match->MatchId), (std::vector<std::string>{"", "", "hash-bo"}));

    // Its host gone, the lobby is listed no more.
    ASSERT_TRUE(frontA_->Cancel("host", "customonevone24"));
    EXPECT_EQ(frontB_->Join(Search("cy", 4, "customonevone24"), "pm1", Now).Kind, Outcome::NotFound);
}

TEST_F(ClusterStoreTest, AHeartbeatRefreshesWhileItsLoopIsAliveAndFreesTheRoomOfEndedMatches) {
    // Atomic because the heartbeat reads the time in the background while the test changes it.
    std::atomic<std::int64_t> wall{Now};
    const server::HeartbeatTiming quick{std::chrono::milliseconds(10), std::chrono::milliseconds(100)};
    auto heartbeat = std::make_unique<server::ClusterHeartbeat>(
        *relay1_, server::ClusterHeartbeat::Self{ServerRole::Relay, "10.0.0.1", 7101, 1}, [&] { return wall.load(); },
        quick);
    // No LoopAlive call has been made yet: a new heartbeat writes its row without waiting for the
    // loop.
    ASSERT_TRUE(Eventually([&] { return RefreshedAt("relay-1") == std::to_string(Now); })) << "registered at start";

    frontA_->Submit(Search("a1", 1), {}, true, Now, Timeout);
    auto first = frontB_->Submit(Search("b1", 2), {}, true, Now, Timeout);
    ASSERT_EQ(first.Kind, Outcome::Matched);
    frontA_->Submit(Search("a2", 3), {}, true, Now, Timeout);
    EXPECT_EQ(frontB_->Submit(Search("b2", 4), {}, true, Now + 1, Timeout).Kind, Outcome::NoRelay) << "full";
    // The loop hands over the match it forgot; the next refresh frees its room.
    heartbeat->LoopAlive({}, {first.Match->MatchId}, 0);
    EXPECT_TRUE(Eventually([&] { return frontB_->PairWaiting(Now + 2, 8).size() == 1; }));

    // A loop that stays silent keeps its process out of the choice; once it speaks again the row
    // is refreshed again.
    std::this_thread::sleep_for(quick.LoopSilence * 3);
    wall = Now + 5000;
    std::this_thread::sleep_for(quick.LoopSilence * 2);
    EXPECT_EQ(RefreshedAt("relay-1"), std::to_string(Now));
    heartbeat->LoopAlive();
    EXPECT_TRUE(Eventually([&] { return RefreshedAt("relay-1") == std::to_string(Now + 5000); }));

    // Stopped, it writes no more, so a withdrawn row stays gone.
    heartbeat.reset();
    ASSERT_TRUE(relay1_->Withdraw());
    std::this_thread::sleep_for(quick.Interval * 5);
    EXPECT_EQ(RefreshedAt("relay-1"), "");
}

}  // namespace
