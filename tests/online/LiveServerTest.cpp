// The game's backend client against a real server process on a free loopback port: device login
// and a server restart, the version gate and news, the name screen, the account swap, the offline
// watchdog when the server is killed, and the honest side of a match against a hostile peer that
// speaks the protocol directly.

#include <unistd.h>

#include <chrono>
#include <thread>

#include "OnlineFixture.h"
#include "arena/Block.h"
#include "engine/GameObject.h"
#include "match/Player.h"
#include "online/ChangeNamePW.h"
#include "online/CredentialsManager.h"
#include "online/EnetBackendClient.h"
#include "online/OnlineBackend.h"
#include "online/RelayFrames.h"
#include "online/ServerDownCheck.h"
#include "online/SwapAccount.h"
#include "server/net/ProtocolClient.h"
#include "support/ServerProcess.h"
#include "support/ScratchPath.h"

namespace onlinetest {
namespace {

using testsupport::ServerProcess;

// The server starts before the game, in a folder of its own that is also the game's data folder.
struct ServerFirst {
    explicit ServerFirst(const std::vector<std::pair<std::string, std::string>>& properties = {}) {
        // Set before the fixture builds the game, so the game's files, such as the device token,
        // land in this test's folder.
        engine::Files::SetPersistentDataPath(folder);
        // Each setter process leaves scope before the next one starts, and all of them before the
        // real server opens the same database.
        for (const auto& [name, json] : properties) ServerProcess setter(folder + "/server.db", {"--set-property", name, json});
        server = std::make_unique<ServerProcess>(folder + "/server.db");
        port = server->Port();
    }
    ~ServerFirst() { engine::Files::ResetPathOverrides(); }

    // Declaration order matters: the folder name comes from scratch, and reverse destruction ends
    // the server before its scratch folder goes.
    testsupport::ScratchFolder scratch{"live"};
    std::string folder = scratch.Path();
    std::unique_ptr<ServerProcess> server;
    int port = 0;
};

// ServerFirst is the first base, so the server runs and the port is known before OnlineTest is
// built. Destruction goes the other way: the game is torn down while the server still exists.
class LiveServerTest : public ServerFirst, public OnlineTest {
protected:
    explicit LiveServerTest(const std::vector<std::pair<std::string, std::string>>& properties = {})
        : ServerFirst(properties), OnlineTest([this] {
              // The port is read when the factory is called, by which time ServerFirst is
              // complete.
              return std::make_unique<EnetBackendClient>("127.0.0.1", port, OnlineBackend::DeviceTokenPath());
          }) {}

    // Runs frames, a little real time apart, until done() or the seconds are over.
    template <class Done>
    bool RunUntil(Done done, double seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            world.RunFrame();
            // The server is a separate process and needs real time to answer; frames alone would
            // spin through without giving it any.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Waits for the login, the name and the version check together, because tests dereference
    // MyDisplayName and ask MenuForOnline straight afterwards.
    bool LoggedIn() {
        return RunUntil([this] { return gsm().IamLoggedOn && gsm().MyDisplayName && CheckVersion::CheckedUpToDate; });
    }
    BackendClient& client() { return *gsm().Client(); }
};

TEST_F(LiveServerTest, TheDeviceLogsInAndIsTheSameAccountAfterTheServerRestarts) {
    ASSERT_GT(port, 0);
    ASSERT_TRUE(LoggedIn());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(gsm().MyDisplayName->rfind("Zaptortron", 0), 0u);
    EXPECT_EQ(CheckVersion::MenuForOnline(), Menus::Online) << "the server's version 24 passes";
    const std::string account = client().UserId();
    EXPECT_EQ(account.size(), 24u);
    gsm().SaveAppearancetoServer({3, 0, 4, 0, 17});
    // Gives the saved looks time to reach the server before it is stopped; no reply is watched
    // here.
    RunUntil([] { return false; }, 0.3);

    ASSERT_TRUE(server->Stop());
    // The client must notice the loss first, or the later wait could be met by the old login.
    ASSERT_TRUE(RunUntil([this] { return !client().Authenticated(); }));
    // The same database holds the account, and the same port is needed because the client was
    // built with it.
    server = std::make_unique<ServerProcess>(folder + "/server.db", std::vector<std::string>{"--port", std::to_string(port)});
    ASSERT_EQ(server->Port(), port);
    // Both values are cleared by hand so that the next wait can end only through a new login that
    // brings the stored looks back. The 17 is the last of the five values saved above.
    gsm().IamLoggedOn = false;
    Refs::Ref->LocalAppearance = {};
    ASSERT_TRUE(RunUntil([this] { return gsm().IamLoggedOn && Refs::Ref->LocalAppearance.Skill == 17; }, 15));
    EXPECT_EQ(client().UserId(), account) << "the device token names the same account";
    EXPECT_EQ(Refs::Ref->LocalAppearance, (PlayerAppearance{3, 0, 4, 0, 17})) << "its stored looks are kept";
}

// The properties are in the database before the server starts. Version 25 is one above the 24 that
// passes in the test before.
class OldGameTest : public LiveServerTest {
protected:
    OldGameTest()
        : LiveServerTest({{"currentgameversion", R"({"currentgameversion":25})"},
                          {"newsfeed", R"({"message":"Servers move on Monday"})"}}) {}
};

TEST_F(OldGameTest, VersionTwentyFiveShowsTheUpdateScreenAndTheNewsArrives) {
    ASSERT_TRUE(LoggedIn());
    EXPECT_EQ(CheckVersion::MenuForOnline(), Menus::OldVersionNoOnline);
    // LoggedIn does not cover the news, so it is awaited separately.
    ASSERT_TRUE(RunUntil([] { return NewsFeed::newsMessage.has_value(); }));
    EXPECT_EQ(NewsFeed::newsMessage, "Servers move on Monday");
}

TEST_F(LiveServerTest, TheNameScreenChangesTheNameOnTheServer) {
    ASSERT_TRUE(LoggedIn());
    engine::GameObject* screen = engine::CreateGameObject("ChangeName");
    auto* field = engine::CreateGameObject("Name")->AddComponent<engine::InputField>();
    auto* names = screen->AddComponent<ChangeNamePW>();
    names->Name = field;
    // The expected result is BobSmith: the space and the exclamation mark are dropped.
    field->SetText("Bob Smith!");
    names->SaveNewCredsButtonPressed();
    ASSERT_TRUE(RunUntil([this] { return gsm().MyDisplayName == "BobSmith"; }));
    // The local copy is cleared so that the name seen next must come from the server's reply.
    gsm().MyDisplayName.reset();
    gsm().GetPlayerInfo();
    ASSERT_TRUE(RunUntil([this] { return gsm().MyDisplayName.has_value(); }));
    EXPECT_EQ(gsm().MyDisplayName, "BobSmith") << "the server keeps the name that was sent";
}

TEST_F(LiveServerTest, AnAccountSwapKeepsOnlyTheTokenAndFallsBackAfterAFailure) {
    // Another device made an account with a user name.
    server::ProtocolClient other;
    ASSERT_TRUE(other.Connect("127.0.0.1", port));
    ASSERT_TRUE(other.Request("hello", {{"protocol", 1}}));
    // The device login creates the account as Annie and register then adds the user name annie to
    // it. That is why the swap below ends with the display name Annie.
    ASSERT_TRUE(other.Request("deviceLogin", {{"displayName", "Annie"}}));
    const auto registered = other.Request("register", {{"userName", "annie"}, {"password", "correct horse"}});
    ASSERT_TRUE(registered && registered->contains("ok")) << registered.value_or(nullptr).dump();
    ASSERT_TRUE(LoggedIn());

    engine::GameObject* screen = engine::CreateGameObject("SwapAccount");
    // Kept inactive while the fields are wired, so the component does not start before its fields
    // are set.
    screen->SetActive(false);
    auto* swap = screen->AddComponent<SwapAccount>();
    auto field = [](const char* name) { return engine::CreateGameObject(name)->AddComponent<engine::InputField>(); };
    swap->NewUsername = field("NewUsername");
    swap->NewPassword = field("NewPassword");
    swap->MessageText = engine::CreateGameObject("Message")->AddComponent<engine::Text>();
    int reopened = 0;
    // The comparison adds 1 for the swap menu and 0 for another. Both components below share the
    // counter, so it reads 1 after the first attempt and 2 after the second.
    swap->GotoMenu = [&](Menus menu) { reopened += menu == Menus::SwapAccount; };
    screen->SetActive(true);
    swap->NewUsername->SetText("annie");
    swap->NewPassword->SetText("correct horse");
    swap->SwapButtonPressed();
    ASSERT_TRUE(RunUntil([&] { return reopened == 1; }));
    EXPECT_EQ(swap->MessageText->text, "Success!");
    EXPECT_EQ(gsm().MyDisplayName, "Annie");
    // A missing file reads as empty text, which fails the check for the name instead of stopping
    // the test with an exception.
    const std::string saved = engine::Files::ReadAllText(CredentialsManager::AccountFilePath()).value_or("");
    EXPECT_NE(saved.find("annie"), std::string::npos);
    EXPECT_EQ(saved.find("correct horse"), std::string::npos) << "the password is never stored";

    // A wrong password fails; the remembered account's token logs back in.
    auto* again = screen->AddComponent<SwapAccount>();
    again->NewUsername = swap->NewUsername;
    again->NewPassword = swap->NewPassword;
    again->MessageText = swap->MessageText;
    again->GotoMenu = swap->GotoMenu;
    // One frame lets the second component start and load the remembered account; without
    // currentCreds there would be nothing to fall back to.
    world.RunFrame();
    ASSERT_TRUE(again->currentCreds);
    again->NewPassword->SetText("wrong password");
    again->SwapButtonPressed();
    ASSERT_TRUE(RunUntil([&] { return reopened == 2; }));
    EXPECT_NE(again->MessageText->text.find("Failed"), std::string::npos);
    EXPECT_TRUE(gsm().IamLoggedOn) << "back in the remembered account";
    EXPECT_TRUE(client().Authenticated());
}

TEST_F(LiveServerTest, TheWatchdogWarnsWhenTheServerIsKilledDuringPractice) {
    ASSERT_TRUE(LoggedIn());
    gm().StartSearch();
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<ServerDownCheck>(true) != nullptr; }));
    // Half a second with the server still up shows that the running check keeps the warning
    // hidden, not merely that it has just been created.
    RunUntil([] { return false; }, 0.5);
    engine::GameObject* warning = engine::FindObjectOfType<ServerDownCheck>(true)->OfflineWarningText.get();
    ASSERT_TRUE(warning);
    EXPECT_FALSE(warning->activeSelf());
    server->Kill();
    EXPECT_TRUE(RunUntil([&] { return warning->activeSelf(); }, 15));
}

TEST_F(LiveServerTest, AHostilePeerChangesNothingOnTheHonestSide) {
    ASSERT_TRUE(LoggedIn());
    server::ProtocolClient hostile;
    ASSERT_TRUE(hostile.Connect("127.0.0.1", port));
    ASSERT_TRUE(hostile.Request("hello", {{"protocol", 1}}));
    ASSERT_TRUE(hostile.Request("deviceLogin", {{"displayName", "Mallory"}}));
    gsm().FindPlayers("autoMatch1v1", nullptr, nullptr);
    // Lets the game's search reach the server first, so that the hostile peer's request completes
    // the pair.
    RunUntil([] { return false; }, 0.3);
    ASSERT_TRUE(hostile.Request("matchmaking", {{"matchShortCode", "autoMatch1v1"}}));
    const auto found = hostile.WaitNotification("matchFound");
    ASSERT_TRUE(found);
    // The refusal does not end the connection: the same client joins with the right token next.
    const auto forged = hostile.Request("relayJoin", {{"matchId", (*found)["matchId"]}, {"accessToken", "not-the-token"}});
    ASSERT_TRUE(forged && forged->contains("error")) << "a wrong token is refused";
    ASSERT_TRUE(hostile.Request("relayJoin", {{"matchId", (*found)["matchId"]}, {"accessToken", (*found)["accessToken"]}}));
    ASSERT_TRUE(RunUntil([this] { return gsm().RealTimeSessionInProgress && ArenaRefs::Instance; }));
    RunUntil([] { return false; }, 0.2);
    const int me = MyGSManager::WhatsMyPeerID();
    // A match of two has peers 1 and 2, so the other number follows from this one.
    const int them = me == 1 ? 2 : 1;
    // Runs out the countdown, for at most 200 frames, so the position and block count below are
    // taken once play has begun.
    for (int i = 0; i < 200 && ThreeTwoOneGo::Instance; ++i) world.RunFrame();
    Player& honest = *Refs::Ref->GetPlayer<Player>(me);
    const Coord cell = honest._Block->Position;
    const std::size_t blocks = Refs::Ref->_SolidsGrid.GetAll().size();

    // The assertion inside returns from the lambda alone; the test itself goes on after such a
    // failure.
    const auto send = [&](int op, const RTPayload& payload) {
        const auto frame = RelayFrames::ToServer(op, payload, {});
        ASSERT_TRUE(frame);
        hostile.SendRaw(protocol::Channel::Reliable, *frame);
    };
    // The messages differ in kind: ops 6 and 3 carry the honest player's own number, ops 1 and 13
    // are raw bytes instead of keyed data, and op 4 holds a single field.
    send(6, RTData().SetInt(1, me));
    send(3, RTData().SetInt(1, 3).SetInt(2, 5).SetInt(3, int(Things::WeakWall)).SetFloat(4, 5).SetInt(5, 0)
                .SetInt(6, me).SetInt(7, 1));
    send(1, std::vector<std::uint8_t>{1, 1, 2});
    send(13, std::vector<std::uint8_t>{1, 2});
    send(4, RTData().SetInt(1, 3));
    // Ten bytes over the frame limit, sent raw without going through RelayFrames::ToServer.
    hostile.SendRaw(protocol::Channel::Reliable, std::vector<std::uint8_t>(RelayFrames::MaxFrameBytes + 10, 1));
    // Every frame names its true sender, whatever the hostile peer writes into it.
    std::vector<std::uint8_t> spoof = *RelayFrames::ToServer(6, RTData().SetInt(1, me), {});
    spoof[3] = 0;
    hostile.SendRaw(protocol::Channel::Reliable, spoof);
    // The hostile side gets time to send and the game half a second to receive; without both, an
    // unchanged arena would prove nothing.
    hostile.Pump(std::chrono::milliseconds(200));
    RunUntil([] { return false; }, 0.5);

    EXPECT_FALSE(honest.IAmDead);
    EXPECT_EQ(honest._Block->Position, cell);
    EXPECT_EQ(Refs::Ref->_SolidsGrid.GetAll().size(), blocks);
    // These lines show that the messages arrived and were turned down, so the unchanged state is
    // not due to lost packets.
    EXPECT_TRUE(log.Contains("Refused real-time message op 6 from peer " + std::to_string(them)));
    EXPECT_TRUE(log.Contains("Refused real-time message op 3 from peer " + std::to_string(them)));
}

TEST_F(LiveServerTest, WhenNothingAnswersTheGameStaysOffline) {
    ASSERT_TRUE(LoggedIn());
    server->Kill();
    ASSERT_TRUE(RunUntil([this] { return !client().Authenticated(); }, 15));
    std::optional<std::string> result;
    // The callback gets an error text or nothing on success, which is stored as "ok" so that
    // result also tells whether it ran.
    gsm().SetPlayerInfo("Zed", [&](const std::optional<std::string>& r) { result = r.value_or("ok"); });
    int notFound = 0;
    gsm().FindPlayers("autoMatch1v1", nullptr, [&] { ++notFound; });
    ASSERT_TRUE(RunUntil([&] { return result && notFound == 1; }));
    EXPECT_NE(result->find("not reachable"), std::string::npos) << "a request is answered with errors at once";
    // Outlasts the reconnect pause by half a second, so the client has had its chance to try again
    // and must still be offline.
    RunUntil([] { return false; }, EnetBackendClient::ReconnectPause + 0.5);
    EXPECT_FALSE(client().Authenticated());
    // Without a session the peer number is 1.
    EXPECT_EQ(MyGSManager::WhatsMyPeerID(), 1);
    EXPECT_FALSE(gsm().RealTimeSessionInProgress);
}

}  // namespace
}  // namespace onlinetest
