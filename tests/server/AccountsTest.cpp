/*
 * Sends account requests to the server by operation name and checks the answers, from the first
 * device login to passwords, session tokens and display names. Ok expects a result and returns it,
 * ErrorCode returns the code of a refusal, and Ask gives back the whole reply. Connections may
 * name the address they come from, because failed and repeated logins are counted by address.
 * Limits depend on the fixture's clock, which stands still until Advance moves it, so the order of
 * logins and waits within a test matters.
 */
#include "BackendFixture.h"

namespace servertest {
namespace {

using AccountsTest = BackendTest;

TEST_F(AccountsTest, DeviceLoginMakesAnAccountOnceAndKeepsItsName) {
    ConnectionId first = Connect();
    EXPECT_EQ(Ok(first, "hello", {{"protocol", 1}})["protocol"], 1);
    Json made = Ok(first, "deviceLogin", {{"displayName", "Zaptortron12"}});
    EXPECT_TRUE(made["newAccount"].get<bool>());
    EXPECT_EQ(made["displayName"], "Zaptortron12");
    EXPECT_EQ(made["userId"].get<std::string>().size(), 24u);
    std::string deviceToken = made["deviceToken"];

    Ok(first, "changeUserDetails", {{"displayName", "BobSmith"}});
    ConnectionId again = Connect();
    // The device token decides which account is meant. The display name sent along is for new
    // accounts only, so the changed name BobSmith stays.
    Json back = Ok(again, "deviceLogin", {{"displayName", "Zaptortron99"}, {"deviceToken", deviceToken}});
    EXPECT_FALSE(back["newAccount"].get<bool>());
    EXPECT_EQ(back["userId"], made["userId"]);
    EXPECT_EQ(back["displayName"], "BobSmith");
    EXPECT_EQ(Ok(again, "accountDetails")["displayName"], "BobSmith");

    // An unknown device token starts a new account with a new token.
    Json other = Ok(Connect(), "deviceLogin", {{"displayName", "Zaptortron3"}, {"deviceToken", "abcdef0123"}});
    EXPECT_TRUE(other["newAccount"].get<bool>());
    // The server does not take over a token it does not know but hands out its own.
    EXPECT_NE(other["deviceToken"], "abcdef0123");
}

TEST_F(AccountsTest, NothingButHelloLoginsAndPropertiesWorksBeforeLogin) {
    ConnectionId c = Connect();
    for (const char* op : {"accountDetails", "changeUserDetails", "event", "matchmaking", "findPendingMatches",
                           "joinPendingMatch", "register"}) {
        // The requests are sent without any of their fields and still answer notLoggedIn, so the
        // login is checked before the fields are.
        EXPECT_EQ(ErrorCode(c, op), "notLoggedIn") << op;
    }
    // An unknown operation is reported as such even without a login.
    EXPECT_EQ(ErrorCode(c, "noSuchOp"), "unknownOp");
}

TEST_F(AccountsTest, UserNameLoginChecksTheArgon2idHash) {
    ConnectionId owner = LoggedIn("Zaptortron1");
    std::string ownerId = Ok(owner, "accountDetails")["userId"];
    EXPECT_EQ(Ok(owner, "register", {{"userName", "bob.smith"}, {"password", "correct horse"}})["userName"], "bob.smith");
    // The account already has a user name, and a second one is refused although bob2 is free.
    EXPECT_EQ(ErrorCode(owner, "register", {{"userName", "bob2"}, {"password", "correct horse"}}), "forbidden");
    EXPECT_EQ(ErrorCode(LoggedIn(), "register", {{"userName", "bob.smith"}, {"password", "another one"}}), "nameTaken");

    ConnectionId device = LoggedIn("Zaptortron2", "10.0.0.2");
    // A login on a connection that is already logged in moves it to the other account: the
    // device's own account is replaced by the owner's.
    Json swapped = Ok(device, "login", {{"userName", "bob.smith"}, {"password", "correct horse"}});
    EXPECT_EQ(swapped["userId"], ownerId);
    EXPECT_EQ(Ok(device, "accountDetails")["userName"], "bob.smith");
    // A wrong password and an unknown user name get the same code, so the answer does not reveal
    // which names exist.
    EXPECT_EQ(ErrorCode(Connect("10.0.0.3"), "login", {{"userName", "bob.smith"}, {"password", "wrong horse"}}),
              "badCredentials");
    EXPECT_EQ(ErrorCode(Connect("10.0.0.3"), "login", {{"userName", "nobody"}, {"password", "correct horse"}}),
              "badCredentials");

    auto stored = Stored().FindAccount(ownerId);
    ASSERT_TRUE(stored && stored->PasswordHash);
    // The stored value starts with the marker of the Argon2id format, and the loop below makes
    // sure the password is in no log line.
    EXPECT_EQ(stored->PasswordHash->rfind("$argon2id$", 0), 0u);
    for (const std::string& line : Logged) EXPECT_EQ(line.find("correct horse"), std::string::npos) << line;
}

TEST_F(AccountsTest, RegisterRefusesWeakOrMalformedCredentials) {
    ConnectionId c = LoggedIn();
    // Each pair has one fault: a name of two characters, a space in the name, a password of five
    // characters, a name of 33 characters.
    for (auto [name, password] : std::vector<std::pair<std::string, std::string>>{
             {"ab", "long enough"}, {"has space", "long enough"}, {"bob", "short"}, {std::string(33, 'a'), "long enough"}}) {
        EXPECT_EQ(ErrorCode(c, "register", {{"userName", name}, {"password", password}}), "badRequest") << name;
    }
}

// Two limits work side by side. Failures from one address lock that address out for a while,
// whatever it sends next. Failures against one user name only space out the tries for that name,
// so its owner can still log in from elsewhere.
TEST_F(AccountsTest, FailedLoginsLockOneAddressOutAndOnlySlowTheUserNameDown) {
    ConnectionId owner = LoggedIn();
    Ok(owner, "register", {{"userName", "carol"}, {"password", "good password"}});
    const Json guess = {{"userName", "carol"}, {"password", "a wrong guess"}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ErrorCode(Connect("10.1.0.1"), "login", guess), "badCredentials");
        Advance(2);
    }
    // That address is refused for the window, even with the right password.
    EXPECT_EQ(ErrorCode(Connect("10.1.0.1"), "login", {{"userName", "carol"}, {"password", "good password"}}), "rateLimited");
    // The owner elsewhere is only slowed: one try per two seconds for the name.
    const Json right = {{"userName", "carol"}, {"password", "good password"}};
    // This success uses up the name's turn, so the guess that follows at the same moment is
    // answered busy. Two seconds later the guess is checked again and fails on its password.
    EXPECT_TRUE(Ask(Connect("10.2.0.1"), "login", right).contains("ok"));
    EXPECT_EQ(ErrorCode(Connect("10.3.0.1"), "login", guess), "busy");
    Advance(2);
    EXPECT_EQ(ErrorCode(Connect("10.3.0.1"), "login", guess), "badCredentials");
    // Past the lockout window the first address is heard again.
    Advance(61);
    EXPECT_TRUE(Ask(Connect("10.1.0.1"), "login", right).contains("ok"));

    ConnectionId flood = Connect("10.9.9.9");
    // Device logins have a limit per address too, even when they succeed: ten at once pass and the
    // eleventh is refused. After eleven seconds there is room again.
    for (int i = 0; i < 10; ++i) Ok(flood, "deviceLogin", {{"displayName", "Zaptortron5"}});
    EXPECT_EQ(ErrorCode(flood, "deviceLogin", {{"displayName", "Zaptortron5"}}), "rateLimited");
    Advance(11);
    Ok(flood, "deviceLogin", {{"displayName", "Zaptortron5"}});
}

TEST_F(AccountsTest, ATryTurnedAwayBusyDoesNotSpendASlowedUserNamesTurn) {
    // The option must be set before MakeBackend, which builds the backend the rest of the test
    // uses.
    Options.MaxQueuedHashes = 1;
    MakeBackend();
    Ok(LoggedIn(), "register", {{"userName", "erin"}, {"password", "good password"}});
    const Json guess = {{"userName", "erin"}, {"password", "a wrong guess"}};
    // Five failures for one name, each from a different address. The name gets slowed while no
    // address collects enough failures to be locked out.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ErrorCode(Connect("10.1.0." + std::to_string(i + 1)), "login", guess), "badCredentials");
    // Someone else's login fills the hashing queue while the owner tries.
    const ConnectionId owner = Connect("10.2.0.1"), other = Connect("10.4.0.1");
    // SendText does not wait for the answer, so this login still sits in the queue of one when the
    // owner tries. The name frank was never registered, but its login takes a place all the same.
    SendText(other, R"({"id":1,"op":"login","userName":"frank","password":"whatever it is"})");
    const Json right = {{"userName", "erin"}, {"password", "good password"}};
    EXPECT_EQ(ErrorCode(owner, "login", right), "busy");
    // No time has passed since the busy answer. Had that try used the name's turn, this one would
    // be refused for another two seconds.
    EXPECT_TRUE(Ask(owner, "login", right).contains("ok")) << "the queue has room again and the name's turn is unspent";
}

TEST_F(AccountsTest, SessionTokensResumeUntilLogoutAndAreStoredHashed) {
    ConnectionId c = Connect();
    Json login = Ok(c, "deviceLogin", {{"displayName", "Zaptortron8"}});
    std::string token = login["sessionToken"];
    // Looking up the token as the client knows it finds nothing, which shows that it is not stored
    // in that form.
    EXPECT_FALSE(Stored().FindSession(token, 0));  // kept only as a hash
    ConnectionId resumed = Connect();
    EXPECT_EQ(Ok(resumed, "sessionLogin", {{"sessionToken", token}})["userId"], login["userId"]);
    // Logging out ends the token itself and not just this connection's login, so a new connection
    // cannot resume with it.
    Ok(c, "logout");
    EXPECT_EQ(ErrorCode(c, "accountDetails"), "notLoggedIn");
    EXPECT_EQ(ErrorCode(Connect(), "sessionLogin", {{"sessionToken", token}}), "badCredentials");
}

TEST_F(AccountsTest, DisplayNamesAreBounded) {
    ConnectionId c = LoggedIn();
    // No characters, one more than 32, and a control character. The same rule applies to the name
    // sent with a device login.
    for (const std::string& bad : {std::string(), std::string(33, 'x'), std::string("tab\there")}) {
        EXPECT_EQ(ErrorCode(c, "changeUserDetails", {{"displayName", bad}}), "badRequest") << bad;
    }
    EXPECT_EQ(ErrorCode(Connect(), "deviceLogin", {{"displayName", ""}}), "badRequest");
    // Letters outside ASCII are allowed and come back unchanged.
    EXPECT_EQ(Ok(c, "changeUserDetails", {{"displayName", "Zoë"}})["displayName"], "Zoë");
}

}  // namespace
}  // namespace servertest
