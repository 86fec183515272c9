#pragma once
// A game with online play installed on a fake backend: the match flow, twelve palettes, the
// persistent object with the backend manager and the match searcher, and stand-ins for input,
// the front end and the tutorials. The manager has started after the first frame. A test may give
// a real client instead.

#include <gtest/gtest.h>

#include "FakeBackend.h"
#include "support/InstallFake.h"

#include "core/PersistentObject.h"
#include "core/References.h"
#include "core/services/FrontEndServices.h"
#include "core/services/InputServices.h"
#include "core/services/TutorialServices.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "match/ArenaRefs.h"
#include "match/GameMaster.h"
#include "match/MatchFlow.h"
#include "match/ThreeTwoOneGo.h"
#include "online/CheckVersion.h"
#include "online/LobbyMessages.h"
#include "online/MyGSManager.h"
#include "online/NewsFeed.h"
#include "online/OnlineGame.h"
#include "support/NumberedPalettes.h"
#include "support/TemplateOverride.h"

namespace onlinetest {

class QuietFrontEnd : public FrontEndServices {
public:
    std::string tv;
    float tvFade = 0;
    void SetTVText(const std::string& msg, bool) override { tv = msg; }
    void FadeTVText(const std::string& msg, float fadetime) override {
        tv = msg;
        tvFade = fadetime;
    }
    std::vector<std::string> popups;
    std::vector<Menus> menusOpened;
    int blockers = 0;
    void ShowPopup(const std::string& message) override { popups.push_back(message); }
    void GotoMenu(Menus whichMenu, bool) override { menusOpened.push_back(whichMenu); }
    void CreateBlocker(const std::string&) override { ++blockers; }
    void RemoveBlockers() override { blockers = 0; }
};

class OnlineTest : public ::testing::Test {
protected:
    using ClientFactory = std::function<std::unique_ptr<BackendClient>()>;

    // Without a factory the game gets a fake backend.
    explicit OnlineTest(ClientFactory makeClient = nullptr) {
        MatchFlow::Register();
        if (!makeClient)
            makeClient = [this] {
                auto client = std::make_unique<FakeBackend>();
                backend = client.get();
                return client;
            };
        OnlineGame::Install(std::move(makeClient));
        Service<InputServices>::Install(std::make_unique<InputServices>());
        frontEnd = InstallFake<FrontEndServices, QuietFrontEnd>();
        Service<TutorialServices>::Install(std::make_unique<TutorialServices>());
        CheckVersion::CheckedUpToDate = CheckVersion::UpToDate = false;
        NewsFeed::newsMessage.reset();
        engine::Instantiate(PersistentTemplate::Name);
        world.RunFrame();
    }
    ~OnlineTest() override {
        MyGSManager::WhenLoggedOn = nullptr;
        MyGSManager::WhenAppearanceFromServer = nullptr;
        OnlineGame::Uninstall();
        LobbyMessageReceiver::Installed.reset();
        Service<InputServices>::Uninstall();
        Service<FrontEndServices>::Uninstall();
        Service<TutorialServices>::Uninstall();
        engine::Time::timeScale = 1;
    }

    MyGSManager& gsm() { return *MyGSManager::Instance; }
    GameMaster& gm() { return *GameMaster::Current(); }

    // Frames of the fixed clock that cover so many seconds.
    static constexpr int FramesFor(float seconds) { return static_cast<int>(seconds * 60) + 1; }
    void RunSeconds(float seconds) { world.RunFrames(FramesFor(seconds)); }

    // Logs in, asks for an automatic match and has it found: this device peer `me`, the other
    // peer `other`; the session is created but nobody has joined yet.
    FakeSession& FindMatch(int me = 1, int other = 2, engine::Json otherData = engine::Json::object()) {
        backend->LogIn();
        gsm().FindPlayers("autoMatch1v1", nullptr, nullptr);
        MatchFoundMessage found;
        found.MatchId = "m1";
        found.Session = {"m1", "127.0.0.1", 7777, "token-a"};
        found.Participants = {{me, "Me", engine::Json::object()}, {other, "Them", std::move(otherData)}};
        if (me > other) std::swap(found.Participants[0], found.Participants[1]);
        backend->Found(found);
        return *backend->Sessions.back();
    }
    // As FindMatch, then both peers join and the arena of the online match is played past its count-in.
    FakeSession& PlayOnlineMatch(int me = 1, int other = 2) {
        FakeSession& session = FindMatch(me, other);
        session.Join(me, {me, other});
        for (int i = 0; i < 4 && !ArenaRefs::Instance; ++i) world.RunFrame();
        world.RunFrame();
        for (int i = 0; i < 600 && ThreeTwoOneGo::Instance; ++i) world.RunFrame();
        return session;
    }

    TemplateOverride testPalettes{"Colours", AddNumberedPalettes};
    engine::LogCapture log;
    engine::World world;
    FakeBackend* backend = nullptr;
    QuietFrontEnd* frontEnd = nullptr;
};

}  // namespace onlinetest
