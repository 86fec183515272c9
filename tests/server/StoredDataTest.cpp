/*
 * Drives the server's stored data through client requests and compares the JSON answers: private
 * account data, records owned by a host, and properties set by the operator. Tests log in one or
 * two players, send most requests as an "event" body built by one helper, and expect either a
 * successful answer or a named error code. Refused writes are followed by reads, which show that
 * the stored record did not change. The property test also writes to the store directly, beside
 * the open connection.
 */
#include "BackendFixture.h"

namespace servertest {
namespace {

using StoredDataTest = BackendTest;

// The default is an empty object and not null, so an event without fields still carries
// "attributes": {}.
Json Event(const std::string& key, Json attributes = Json::object()) {
    return {{"eventKey", key}, {"attributes", std::move(attributes)}};
}

TEST_F(StoredDataTest, AppearanceAndControlsBelongToTheirOwnAccountOnly) {
    ConnectionId alice = LoggedIn("Alice");
    ConnectionId bob = LoggedIn("Bob");
    Ok(alice, "event", Event("SetPlayerAppearance", {{"MainColour", 3}, {"BodyType", 2}, {"VisorType", 1}, {"Skill", 40}}));
    Ok(alice, "event", Event("setmyprivatedata", {{"controls", "{\"scheme\":2}"}}));

    // Without a userId the request answers for the account that is logged in, which also gives the
    // id that Bob names below.
    Json details = Ok(alice, "accountDetails");
    EXPECT_EQ(details["scriptData"]["appearance"],
              (Json{{"MainColour", 3}, {"BodyType", 2}, {"VisorType", 1}, {"Skill", 40}}));
    EXPECT_EQ(Ok(alice, "event", Event("getmyprivatedata"))["scriptData"]["controls"], "{\"scheme\":2}");

    // Bob sees nothing of Alice's, even when he names her account.
    std::string aliceId = details["userId"];
    EXPECT_FALSE(Ok(bob, "accountDetails", {{"userId", aliceId}})["scriptData"].contains("appearance"));
    // A userId among the attributes does not choose the account: Bob gets his own private data,
    // which is empty.
    EXPECT_EQ(Ok(bob, "event", {{"eventKey", "getmyprivatedata"}, {"attributes", {{"userId", aliceId}}}})["scriptData"],
              Json::object());
}

TEST_F(StoredDataTest, EventAttributesAreChecked) {
    ConnectionId c = LoggedIn();
    // Three of the four appearance fields are missing; the next case has all four, but one of the
    // wrong type.
    EXPECT_EQ(ErrorCode(c, "event", Event("SetPlayerAppearance", {{"MainColour", 3}})), "badRequest");
    EXPECT_EQ(ErrorCode(c, "event", Event("SetPlayerAppearance",
                                          {{"MainColour", "red"}, {"BodyType", 2}, {"VisorType", 1}, {"Skill", 4}})),
              "badRequest");
    // 16385 is 16 x 1024 + 1, so the text is one character over 16 KiB.
    EXPECT_EQ(ErrorCode(c, "event", Event("setmyprivatedata", {{"controls", std::string(16385, 'x')}})), "badRequest");
    EXPECT_EQ(ErrorCode(c, "event", Event("writependingmatchinfo",
                                          {{"pendingmatchid", "../etc"}, {"gameinprogress", 0}, {"defaultmapnum", 0}})),
              "badRequest");
    // The id is a plain one this time, so the refusal comes from gameinprogress being 2; the
    // host's writes in the next test use 0 and 1.
    EXPECT_EQ(ErrorCode(c, "event", Event("writependingmatchinfo",
                                          {{"pendingmatchid", "abc"}, {"gameinprogress", 2}, {"defaultmapnum", 0}})),
              "badRequest");
    EXPECT_EQ(ErrorCode(c, "event", Event("noSuchEvent")), "notFound");
}

TEST_F(StoredDataTest, PendingMatchAndLobbyRecordsAreWrittenOnlyByTheirHost) {
    ConnectionId host = LoggedIn("Host");
    ConnectionId other = LoggedIn("Other");
    Json pending = {{"pendingmatchid", "hostid123ABCDEFGHIJKLMNOP"}, {"gameinprogress", 0}, {"defaultmapnum", 4}};
    Ok(host, "event", Event("writependingmatchinfo", pending));
    Ok(host, "event", Event("postNewLobbyData", {{"lobbyid", "12345"}, {"lobbydata", "{\"host\":12345}"}}));

    // Differs from the stored record in one field only, so if the refused write had gone through,
    // the read below would show 1 in place of 0.
    Json taken = pending;
    taken["gameinprogress"] = 1;
    EXPECT_EQ(ErrorCode(other, "event", Event("writependingmatchinfo", taken)), "forbidden");
    EXPECT_EQ(ErrorCode(other, "event", Event("postNewLobbyData", {{"lobbyid", "12345"}, {"lobbydata", "{}"}})),
              "forbidden");

    // Anyone reads the browser's record; the lobby record only its host (and the members it was
    // paired with), both unchanged by the refused writes.
    EXPECT_EQ(Ok(other, "event", Event("readpendingmatchinfo", {{"pendingmatchid", "hostid123ABCDEFGHIJKLMNOP"}}))["scriptData"],
              pending);
    EXPECT_EQ(Ok(host, "event", Event("getNewLobbyData", {{"lobbyid", "12345"}}))["scriptData"]["lobbydata"],
              "{\"host\":12345}");
    EXPECT_EQ(ErrorCode(other, "event", Event("getNewLobbyData", {{"lobbyid", "12345"}})), "forbidden");
    // The two refusals differ: a record that exists but belongs to someone else is forbidden,
    // while an id nobody has written is not found.
    EXPECT_EQ(ErrorCode(other, "event", Event("getNewLobbyData", {{"lobbyid", "nothing"}})), "notFound");

    // The host changes its own record.
    Ok(host, "event", Event("writependingmatchinfo", taken));
    // The host has just sent the very body that was refused from the other player, so the owner
    // decides and not the content. The other player now reads the new value.
    EXPECT_EQ(Ok(other, "event", Event("readpendingmatchinfo", {{"pendingmatchid", "hostid123ABCDEFGHIJKLMNOP"}}))["scriptData"]["gameinprogress"],
              1);
}

TEST_F(StoredDataTest, ALobbyRecordMustBeAJsonObject) {
    ConnectionId host = LoggedIn("Host");
    // "[1,2]" and "42" are valid JSON but not objects, so parsing alone is not enough to be
    // accepted. The others do not parse at all.
    for (const char* text : {"", "not json", "[1,2]", "{\"open\":", "42"})
        EXPECT_EQ(ErrorCode(host, "event", Event("postNewLobbyData", {{"lobbyid", "12345"}, {"lobbydata", text}})),
                  "badRequest")
            << text;
    // A hundred arrays inside each other are well-formed JSON, and must end in the same error code
    // as the short texts.
    EXPECT_EQ(ErrorCode(host, "event", Event("postNewLobbyData", {{"lobbyid", "12345"},
                                                                   {"lobbydata", std::string(100, '[') + std::string(100, ']')}})),
              "badRequest");
    // The id was used in every refused write above, so "notFound" shows that none of them left a
    // record behind.
    EXPECT_EQ(ErrorCode(host, "event", Event("getNewLobbyData", {{"lobbyid", "12345"}})), "notFound");
}

TEST_F(StoredDataTest, PropertiesHaveTheirDefaultsAndTheOperatorsValues) {
    // Connected but not logged in: properties can be read before a player has an account.
    ConnectionId c = Connect();
    EXPECT_EQ(Ok(c, "getProperty", {{"propertyShortCode", "currentgameversion"}})["property"],
              (Json{{"currentgameversion", 24}}));
    EXPECT_EQ(Ok(c, "getProperty", {{"propertyShortCode", "newsfeed"}})["property"], Json::object());
    // Written straight to the store while the connection is open. The next request must give the
    // new text, so an answer kept from the read above would fail here.
    ASSERT_TRUE(Stored().SetProperty("newsfeed", "{\"message\":\"Season two\"}"));
    EXPECT_EQ(Ok(c, "getProperty", {{"propertyShortCode", "newsfeed"}})["property"]["message"], "Season two");
    // An unknown property is an error, unlike newsfeed, which answered with an empty object before
    // it was set.
    EXPECT_EQ(ErrorCode(c, "getProperty", {{"propertyShortCode", "secrets"}}), "notFound");
}

}  // namespace
}  // namespace servertest
