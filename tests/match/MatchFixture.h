/*
 * Sets up and tears down the state that a match test runs in. The constructor installs the fakes
 * before it makes the persistent object, and the destructor removes them and resets the static
 * flags. A test starts a match through gm(), calls PlayArena to load the scene and, where players
 * have to act, PlayPastCountIn. The fakes answer from plain fields that a test sets beforehand and
 * note calls in lists, counters or a last value that it reads afterwards.
 */
#pragma once
// A game for the match tests: a world on the fixed clock with the match flow registered, twelve
// palettes and the persistent object made as the first scene would make it; stand-ins for online
// play, input, the front end and the tutorials that remember what they were asked.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/InstallFake.h"
#include "support/NumberedPalettes.h"
#include "support/TemplateOverride.h"

#include "core/PersistentObject.h"
#include "core/References.h"
#include "core/services/FrontEndServices.h"
#include "core/services/InputServices.h"
#include "core/services/OnlineServices.h"
#include "core/services/TutorialServices.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "match/ArenaRefs.h"
#include "match/GameMaster.h"
#include "match/GameRecorder.h"
#include "match/MatchFlow.h"
#include "match/ThreeTwoOneGo.h"

namespace matchtest {

class FakeOnline : public OnlineServices {
public:
    // Matched against player numbers: a test makes a record this device's own by setting this to
    // the record's number.
    int peerId = 1;
    bool spectator = false;
    std::optional<std::string> displayName;
    int clears = 0;
    std::vector<MatchMessage> sent;
    bool host = false;
    // Not owned. A test that sets it has to keep the options alive for as long as they may be
    // asked for.
    const MatchGameOptionsData* pendingOptions = nullptr;
    std::vector<std::pair<int, int>> intChanges;
    std::vector<std::pair<int, bool>> boolChanges;

    std::optional<std::string> MyDisplayName() const override { return displayName; }
    int WhatsMyPeerID() const override { return peerId; }
    bool AmISpectator() const override { return spectator; }
    void ClearMatchCoordination() override { ++clears; }
    void Send(const MatchMessage& message) override { sent.push_back(message); }
    bool local = false;
    bool Local() const override { return local; }
    bool IAmHost() const override { return host; }
    const MatchGameOptionsData* PendingGameOptions() const override { return pendingOptions; }
    void IChangedGameOptionInt(int what, int value) override { intChanges.emplace_back(what, value); }
    void IChangedGameOptionBool(int what, bool value) override { boolChanges.emplace_back(what, value); }
};

class FakeInput : public InputServices {
public:
    std::vector<ControllingWhat> controlling;
    std::vector<int> registered;
    int tweakToggles = 0;

    void SetControllingWhat(ControllingWhat what) override { controlling.push_back(what); }
    void AddLocalPlayer(int playernum) override { registered.push_back(playernum); }
    void ToggleTweak() override { ++tweakToggles; }
};

class FakeFrontEnd : public FrontEndServices {
public:
    std::vector<int> music;
    std::vector<Stings> stings;
    std::string tv;
    std::optional<float> stingLength;
    int musicStarts = 0, musicJumps = 0;
    std::vector<std::pair<Menus, bool>> menus;  // menu, dontspawn

    void PickMusic(int matchType) override { music.push_back(matchType); }
    void PlaySting(Stings sting) override { stings.push_back(sting); }
    // Keeps only the latest message, unlike the lists above, so a test sees what was last shown
    // and not the way there.
    void SetTVText(const std::string& msg, bool) override { tv = msg; }
    std::optional<float> FoundMatchStingLength() const override { return stingLength; }
    void StartMusic() override { ++musicStarts; }
    void GotoGo() override { ++musicJumps; }
    void SpawnMenu(Menus whichMenu, bool dontspawn) override { menus.emplace_back(whichMenu, dontspawn); }
};

class FakeTutorial : public TutorialServices {
public:
    int guidedStarts = 0, skipShown = 0, tuteDemos = 0;

    void StartConventionalTurorial() override { ++guidedStarts; }
    // Adds 1 for a request to show and 0 for one to hide, so hiding leaves no trace in the count.
    void ShowSkipTuteLevel(bool shown) override { skipShown += shown; }
    void EnableTuteDemo() override { ++tuteDemos; }
};

class MatchTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the world, the log capture and the palettes
    // already exist. The services go in ahead of the persistent object so that whatever it asks
    // for while being made meets a fake.
    MatchTest() {
        MatchFlow::Register();
        online = InstallFake<OnlineServices, FakeOnline>();
        input = InstallFake<InputServices, FakeInput>();
        frontEnd = InstallFake<FrontEndServices, FakeFrontEnd>();
        tutorial = InstallFake<TutorialServices, FakeTutorial>();
        engine::Instantiate(PersistentTemplate::Name);
    }
    // Runs before the members are destroyed, so the world still exists while the services are
    // removed. The recording flag and the time scale are static and would otherwise leak into the
    // next test.
    ~MatchTest() override {
        Service<OnlineServices>::Uninstall();
        Service<InputServices>::Uninstall();
        Service<FrontEndServices>::Uninstall();
        Service<TutorialServices>::Uninstall();
        GameRecorder::Recording = false;
        engine::Time::timeScale = 1;
    }

    // Neither this nor match() checks its pointer: there must be a current game master, and
    // match() also needs its _Match to be set.
    GameMaster& gm() { return *GameMaster::Current(); }
    OldMatch& match() { return *gm()._Match; }

    // Runs frames until the arena scene has been (re)built, then one more so that it has started.
    void PlayArena() {
        // A rebuilt arena has another ArenaRefs, so comparing with the earlier handle tells the
        // new scene from an old one. That lets a test load a second match after the first.
        const engine::Handle<ArenaRefs> before = ArenaRefs::Instance;
        for (int i = 0; i < 3 && ArenaRefs::Instance == before; ++i) world.RunFrame();
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_NE(ArenaRefs::Instance, before) << "the arena was not loaded";
        world.RunFrame();
    }
    void RunFrames(int n) { world.RunFrames(n); }
    // Runs frames until the count-in has released the players and gone.
    void PlayPastCountIn() {
        // 600 frames are ten seconds of the 60-per-second clock. The bound turns a count-in that
        // never ends into a failure instead of a hang, and with no count-in the loop does nothing.
        for (int i = 0; i < 600 && ThreeTwoOneGo::Instance; ++i) world.RunFrame();
        ASSERT_FALSE(ThreeTwoOneGo::Instance) << "the count-in did not end";
    }
    // Frames of the fixed clock that cover so many seconds.
    static constexpr int FramesFor(float seconds) { return static_cast<int>(seconds * 60) + 1; }

    // Declared ahead of the world so that the palettes are in place when it is built and outlast
    // it, since members are destroyed in reverse order.
    TemplateOverride testPalettes{"Colours", AddNumberedPalettes};
    engine::LogCapture log;
    engine::World world;
    FakeOnline* online = nullptr;
    FakeInput* input = nullptr;
    FakeFrontEnd* frontEnd = nullptr;
    FakeTutorial* tutorial = nullptr;
};

}  // namespace matchtest
