// Sign-in, account details, stored looks, control preferences, the version gate and the news.

#include "OnlineFixture.h"
#include "engine/GameObject.h"

namespace onlinetest {
namespace {

using SignInTest = OnlineTest;

TEST_F(SignInTest, EachAvailabilityReportLogsInByDeviceAndFetchesTheAccountVersionAndNews) {
    int afterLogin = 0;
    MyGSManager::WhenLoggedOn = [&] { ++afterLogin; };
    backend->Availability(false);
    EXPECT_EQ(backend->Count("deviceLogin"), 0);

    // The second report comes while the first login is still unanswered, and it still sends a
    // login of its own.
    backend->Availability(true);
    backend->Availability(true);
    ASSERT_EQ(backend->Count("deviceLogin"), 2);
    const std::string name = backend->Last("deviceLogin")->Fields["displayName"];
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix; what follows it is left open.
    EXPECT_EQ(name.rfind("Zaptortron", 0), 0u) << name;
    EXPECT_FALSE(gsm().IamLoggedOn);

    // One answer settles one of the two waiting logins. The other stays open and is answered
    // further down.
    backend->AnswerOk("deviceLogin");
    EXPECT_TRUE(gsm().IamLoggedOn) << "logged on before the details arrive";
    EXPECT_EQ(backend->Count("accountDetails"), 1);
    EXPECT_EQ(backend->Count("property:currentgameversion"), 1);
    EXPECT_EQ(backend->Count("property:newsfeed"), 1);
    // The hook runs once for each successful login, so code attached to it has to cope with being
    // called again.
    EXPECT_EQ(afterLogin, 1);

    backend->AnswerOk("deviceLogin");
    EXPECT_EQ(backend->Count("accountDetails"), 2) << "every login fetches everything again";
    EXPECT_EQ(afterLogin, 2);
}

TEST_F(SignInTest, AFailedDeviceLoginLeavesThePlayerLoggedOff) {
    backend->Availability(true);
    backend->AnswerError("deviceLogin");
    EXPECT_FALSE(gsm().IamLoggedOn);
    // The account is requested only from a successful login, so an error must not lead to any
    // further request.
    EXPECT_EQ(backend->Count("accountDetails"), 0);
    EXPECT_TRUE(log.Contains("Error Authenticating Device..."));
}

TEST_F(SignInTest, AccountDetailsSetTheNameAndTakeOnlyStoredLooksInRange) {
    int recoloured = 0;
    MyGSManager::WhenAppearanceFromServer = [&] { ++recoloured; };
    // The values are the main colour, a second one the server does not store, the body, the visor
    // and the skill. Starting from looks that differ from the stored ones below shows whether an
    // answer changed them.
    Refs::Ref->LocalAppearance = {3, 0, 2, 0, 10};
    backend->Availability(true);
    backend->AnswerOk("deviceLogin");
    backend->AnswerOk("accountDetails", {{"displayName", "Ann"}});
    EXPECT_EQ(gsm().MyDisplayName, "Ann");
    EXPECT_EQ(Refs::Ref->LocalAppearance, (PlayerAppearance{3, 0, 2, 0, 10})) << "no stored looks: kept";

    // Details are requested once per login, so every new answer in this test needs a fresh report
    // and login first.
    backend->Availability(true);
    backend->AnswerOk("deviceLogin");
    const engine::Json looks = {{"MainColour", 5}, {"BodyType", 4}, {"VisorType", 1}, {"Skill", 12}};
    backend->AnswerOk("accountDetails", {{"displayName", "Ann"}, {"scriptData", {{"appearance", looks}}}});
    EXPECT_EQ(Refs::Ref->LocalAppearance, (PlayerAppearance{5, 0, 4, 1, 12}));
    EXPECT_EQ(recoloured, 1) << "only stored looks recolour the menus";

    backend->Availability(true);
    backend->AnswerOk("deviceLogin");
    // Each value fails in its own way: 99 and 9 lie beyond their tables, the visor is text and the
    // skill is negative. Each field then keeps the value of the previous login.
    const engine::Json wild = {{"MainColour", 99}, {"BodyType", 9}, {"VisorType", "x"}, {"Skill", -4}};
    backend->AnswerOk("accountDetails", {{"displayName", "Ann"}, {"scriptData", {{"appearance", wild}}}});
    EXPECT_EQ(Refs::Ref->LocalAppearance, (PlayerAppearance{5, 0, 4, 1, 12})) << "values outside the tables are ignored";
}

TEST_F(SignInTest, LooksAndControlsAreStoredAndControlsReadBackOnlyWhenPresent) {
    backend->LogIn();
    gsm().SaveAppearancetoServer({2, 0, 3, 1, 40});
    const Request* posted = backend->Last("event:SetPlayerAppearance");
    ASSERT_TRUE(posted);
    // The second value of the looks, 0 here, is left out of the event; the other four are sent
    // under the names that the account details use when they come back.
    EXPECT_EQ(posted->Fields, (engine::Json{{"MainColour", 2}, {"BodyType", 3}, {"VisorType", 1}, {"Skill", 40}}));

    gsm().SetControlPrefsOnGS("[1,2]");
    EXPECT_EQ(backend->Last("event:setmyprivatedata")->Fields["controls"], "[1,2]");

    std::vector<std::string> heard;
    // Each call makes a new request with its own callback. A missing text would be recorded as an
    // empty entry, so a callback without controls could not go unnoticed.
    const auto ask = [&] { gsm().GetControlPrefsFromGS([&](const auto& text) { heard.push_back(text.value_or("")); }); };
    // Three answers without controls follow: empty script data, an error and a reply with no
    // script data. Each is given before the next ask, so it is clear which request it belongs to.
    ask();
    backend->AnswerOk("event:getmyprivatedata", {{"scriptData", engine::Json::object()}});
    ask();
    backend->AnswerError("event:getmyprivatedata");
    ask();
    backend->AnswerOk("event:getmyprivatedata");
    EXPECT_TRUE(heard.empty()) << "never called back without controls";
    // A last ask with controls present shows that the earlier failures did not block later
    // requests.
    ask();
    backend->AnswerOk("event:getmyprivatedata", {{"scriptData", {{"controls", "[3]"}}}});
    EXPECT_EQ(heard, std::vector<std::string>{"[3]"});
}

TEST_F(SignInTest, BeforeSigningInNothingIsAskedOrSentAboutControlsAndAnEarlyAskWaitsForTheSignIn) {
    std::vector<std::string> heard;
    // The callback has to be kept until the sign-in, since the request is sent only then and its
    // answer must still reach this caller.
    gsm().GetControlPrefsFromGS([&](const auto& text) { heard.push_back(text.value_or("")); });
    gsm().SetControlPrefsOnGS("[1]");
    EXPECT_EQ(backend->Count("event:getmyprivatedata"), 0) << "offline, no answer to wait for";
    EXPECT_EQ(backend->Count("event:setmyprivatedata"), 0);
    backend->LogIn();
    ASSERT_EQ(backend->Count("event:getmyprivatedata"), 1) << "asked once signed in";
    backend->AnswerOk("event:getmyprivatedata", {{"scriptData", {{"controls", "[3]"}}}});
    EXPECT_EQ(heard, std::vector<std::string>{"[3]"});
}

TEST_F(SignInTest, TheVersionGateOpensForTwentyFourAndNeverClosesAgain) {
    backend->Availability(true);
    backend->AnswerOk("deviceLogin");
    backend->AnswerOk("property:currentgameversion", {{"property", engine::Json::object()}});
    // MenuForOnline gives no menu as long as no version has been read, so a malformed answer must
    // not count as a check.
    EXPECT_FALSE(CheckVersion::MenuForOnline()) << "an answer without the version changes nothing";

    // Each call asks for the property again, which gives the test a new request to answer.
    CheckVersion::CheckAmIUpToDate();
    backend->AnswerOk("property:currentgameversion", {{"property", {{"currentgameversion", 25}}}});
    EXPECT_TRUE(CheckVersion::CheckedUpToDate);
    // The number is the version the server calls current. A higher one than 24 means that this
    // game is the old one, so 25 keeps the gate shut.
    EXPECT_EQ(CheckVersion::MenuForOnline(), Menus::OldVersionNoOnline) << "25 leads to the old-version screen";

    CheckVersion::CheckAmIUpToDate();
    backend->AnswerOk("property:currentgameversion", {{"property", {{"currentgameversion", 24}}}});
    EXPECT_TRUE(CheckVersion::UpToDate);
    CheckVersion::CheckAmIUpToDate();
    backend->AnswerOk("property:currentgameversion", {{"property", {{"currentgameversion", 30}}}});
    // The flag is static and stays set once 24 was seen, even though 30 alone would have failed.
    // The fixture clears it before each test, so the order of tests does not matter.
    EXPECT_TRUE(CheckVersion::UpToDate) << "an answer never turns it off";
}

TEST_F(SignInTest, NewsThatArrivesBeforeAnyPanelIsShownByTheNextPanel) {
    backend->Availability(true);
    backend->AnswerOk("deviceLogin");
    backend->AnswerOk("property:newsfeed", {{"property", {{"message", "Season two!"}}}});
    // The message is held in a static member, so it can wait there for a panel that does not exist
    // yet.
    EXPECT_EQ(NewsFeed::newsMessage, "Season two!");

    engine::GameObject* panel = engine::CreateGameObject("News");
    engine::GameObject* all = engine::CreateGameObject("AllDisplay");
    // Switched off beforehand, so that finding it active later proves that the panel turned it on.
    all->SetActive(false);
    auto* text = engine::CreateGameObject("Text")->AddComponent<engine::Text>();
    // The panel is inactive while the component is added and its two references are set.
    // Activating it afterwards lets it start with both in place.
    panel->SetActive(false);
    auto* news = panel->AddComponent<NewsFeed>();
    news->AllDisplay = all;
    news->NewsDisplay = text;
    panel->SetActive(true);
    EXPECT_TRUE(all->activeSelf());
    EXPECT_EQ(text->text, "Season two!");

    NewsFeed::GetNewsMessage();
    backend->AnswerOk("property:newsfeed", {{"property", {{"message", "Patch notes"}}}});
    EXPECT_EQ(text->text, "Patch notes") << "a panel that exists is updated";
}

TEST_F(SignInTest, WithoutASessionThePeerQueriesGiveTheOfflineAnswers) {
    EXPECT_EQ(MyGSManager::WhatsMyPeerID(), 1);
    EXPECT_EQ(MyGSManager::HowManyPlayersAreThere(), 1);
    // Being alone does not make this device the lowest active peer: without a session there are no
    // active peers, although the id and the player count both say 1.
    EXPECT_FALSE(MyGSManager::AmILowestActivePeer());
    // Ending a match that never began has to be harmless, because callers may do so without a
    // session.
    gsm().EndInternetMatch();
    EXPECT_TRUE(log.Contains("END INTERNET MATCH"));
    EXPECT_FALSE(gsm().RealTimeSessionInProgress);
}

TEST_F(SignInTest, AnAccountSwapResetsTheClientAndLogsInWithTheNewCredentials) {
    backend->LogIn();
    std::vector<std::optional<std::string>> results;
    std::string token;
    // The first callback receives an error text, or nothing on success; the second receives the
    // token.
    gsm().LogoutAndLogin(Credentials("ann", "secret-pass"), [&](const auto& r) { results.push_back(r); },
                         [&](const std::string& t) { token = t; });
    EXPECT_EQ(backend->Resets, 1);
    // The old login ends with the reset, before the new one is answered, so there is a time in
    // between when nobody is logged on.
    EXPECT_FALSE(gsm().IamLoggedOn);
    ASSERT_TRUE(backend->Last("login"));
    EXPECT_EQ(backend->Last("login")->Fields["userName"], "ann");

    backend->AnswerOk("login", {{"token", "tok-1"}});
    EXPECT_TRUE(gsm().IamLoggedOn);
    EXPECT_EQ(token, "tok-1");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0]);

    // This call logs in without resetting the client first. Its result is added to the same list,
    // so the failure is expected at index 1.
    gsm().UserNameAndPasswordLogin(Credentials("bob", "wrong-pass"), [&](const auto& r) { results.push_back(r); });
    backend->AnswerError("login");
    ASSERT_EQ(results.size(), 2u);
    ASSERT_TRUE(results[1]);
    // Only a part of the error text is checked, so the rest of its wording may change.
    EXPECT_NE(results[1]->find("refused"), std::string::npos);
}

}  // namespace
}  // namespace onlinetest
