/*
 * Plays the character creator through its own buttons and checks what each press leaves behind:
 * the player's looks, the stored preferences, the menu backdrop and, with a real server running,
 * the account's data. The looks are shared state in Refs::Ref, so a test first calls OpenCreator
 * to set them, then presses, then lets frames pass where the effect comes later. Buttons and the
 * colour grid are looked up afresh on each use, because a rebuilt creator replaces them. The
 * server fixture adds real time to the frames, since another process has to answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "GameFixture.h"
#include "core/Constants.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "arena/zaptor/ZaptorBeam.h"
#include "frontend/character/CharacterCreator.h"
#include "frontend/character/CharacterCreatorPanel.h"
#include "frontend/menus/MenuAnimationHandler.h"
#include "frontend/menus/MenuDelegates.h"
#include "frontend/menus/MenuSceneMan.h"
#include "frontend/options/LoadSavedOptions.h"
#include "match/AllCharactersForMenu.h"
#include "online/MyGSManager.h"
#include "online/OnlineBackend.h"
#include "online/OnlineGame.h"
#include "online/OwnerOnlyFile.h"
#include "server/net/ProtocolClient.h"
#include "support/ServerProcess.h"

namespace apptest {
namespace {

// The creator as the options row "Character" opens it, with the player's looks set first.
class CharacterCreatorTest : public GameTest {
protected:
    // The flag is static and outlives a test, so it is cleared at both ends: this test does not
    // start with options counted as loaded by an earlier one, nor does it leave that state to the
    // next.
    CharacterCreatorTest() { LoadSavedOptions::loaded = false; }
    ~CharacterCreatorTest() override { LoadSavedOptions::loaded = false; }

    // The menus begin first because the looks are written through Refs::Ref. The creator is then
    // opened a second time, so that it is built from these looks and not from those the game began
    // with.
    void OpenCreator(PlayerAppearance looks) {
        GameStart::BeginInMenus(Menus::CharacterCreator);
        Frames(1);
        Refs::Ref->LocalAppearance = looks;
        GameStart::OpenMenu(Menus::CharacterCreator);
        Frames(3);
    }
    static std::vector<CharacterSelectButton*> Bodies() { return engine::FindObjectsOfType<CharacterSelectButton>(); }
    // The mystery button is passed over before WhichOne is compared, so its value can never pass
    // for a real body. A missing button throws, which fails the test with a message instead of a
    // null dereference.
    static CharacterSelectButton& Body(Characters body) {
        for (CharacterSelectButton* button : Bodies())
            if (button->NonMysteryCharacter && button->WhichOne == body) return *button;
        throw std::runtime_error("no such body button");
    }
    static CharacterSelectButton& Mystery() {
        for (CharacterSelectButton* button : Bodies())
            if (!button->NonMysteryCharacter) return *button;
        throw std::runtime_error("no mystery button");
    }
    // The result is dereferenced unchecked, so a creator must be open. Fetch it again after a
    // rebuild; an earlier reference would point at the destroyed grid.
    static ChooseColorPaletter& Grid() { return *engine::FindObjectOfType<ChooseColorPaletter>(); }
    static float FigureScale(const CharacterSelectButton& button) {
        return button.CharactersParent->transform().localScale().x;
    }
    PlayerAppearance& Me() { return Refs::Ref->LocalAppearance; }
    static AllCharactersForMenu& Backdrop() { return *MenuAnimationHandler::Instance->VexaColourer; }
};

TEST_F(CharacterCreatorTest, TheCurrentBodyStartsChosenAndTheOthersSmallerWithoutABorder) {
    // The third number is the body; RoboTron is neither the first body nor a default, so a creator
    // that ignored the looks would show.
    OpenCreator({3, 0, static_cast<int>(Characters::RoboTron), 0, 0});
    EXPECT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::CharacterCreator);
    // Six bodies and the mystery button. The count is asserted first because the loop below would
    // pass on an empty list.
    ASSERT_EQ(Bodies().size(), 7u);
    for (CharacterSelectButton* button : Bodies()) {
        if (!button->NonMysteryCharacter) continue;
        const bool chosen = button->WhichOne == Characters::RoboTron;
        EXPECT_FLOAT_EQ(FigureScale(*button), chosen ? 1 : CharacterSelectButton::DeselectedScale);
        EXPECT_EQ(button->SelectedBorder->activeSelf(), chosen);
    }
    EXPECT_EQ(CharacterSelectNameSet::Instance->Name->text, "RoboTron");
    std::vector<int> palettes;
    for (ChooseColorButton* button : Grid().Buttons()) palettes.push_back(button->PaletteIndex);
    EXPECT_EQ(palettes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "eight of the nine fit";
    EXPECT_FALSE(engine::FindObjectOfType<CharacterCreatorMenu>()->NextButton->activeSelf());
}

TEST_F(CharacterCreatorTest, ABodyAndAColourChosenShowOnTheBackdropAndSurviveARestart) {
    OpenCreator({0, 0, 0, 0, 0});
    // The looks, the figure sizes and the name change within the press itself, while the backdrop
    // needs frames; the check that it is not yet Pig must therefore stay ahead of Frames(3).
    Body(Characters::Pig).ButtonPressed();
    EXPECT_EQ(Me().BodyNum, static_cast<int>(Characters::Pig));
    EXPECT_FLOAT_EQ(FigureScale(Body(Characters::Pig)), 1);
    EXPECT_FLOAT_EQ(FigureScale(Body(Characters::ZaptorVexa)), CharacterSelectButton::DeselectedScale);
    EXPECT_EQ(CharacterSelectNameSet::Instance->Name->text, "Pig");
    EXPECT_NE(Backdrop().Shown, Characters::Pig) << "the backdrop changes a moment later";
    Frames(3);
    EXPECT_EQ(Backdrop().Shown, Characters::Pig);
    // The grid lists palettes 0 to 7 in order, so index 5 is palette 5. Unlike the body, the
    // colour is on the backdrop without a frame in between.
    Grid().Buttons()[5]->ButtonPressed();
    EXPECT_EQ(Me().Colour, 5);
    EXPECT_EQ(Backdrop().Figure->color, Refs::Ref->GetPalette(5).HighLightColour);

    engine::PlayerPrefs::Unload();  // as a new process finds the store
    // With the looks blanked as well, Pig and 5 can only come back through LoadAppearance.
    Me() = {};
    LoadSavedOptions::LoadAppearance();
    EXPECT_EQ(Me().BodyNum, static_cast<int>(Characters::Pig));
    EXPECT_EQ(Me().Colour, 5);
}

// The game signed in to a real server on a free loopback port chooses its looks in the creator;
// the account's stored looks, read back from the server as another connection of this device
// reads them, are the chosen ones.
class CharacterCreatorOnServerTest : public CharacterCreatorTest {
protected:
    // The server starts in the initialiser list, so its port is known when the address is built.
    // The factory has to be in place before OpenCreator begins the game, and the data path is set
    // to the same per-test folder so that the device token is kept there.
    CharacterCreatorOnServerTest() : server(StoreIn(configDir)) {
        engine::Files::SetPersistentDataPath(configDir.string());
        OnlineGame::Uninstall();
        GameStart::BackendClientFactory = OnlineBackend::Factory("127.0.0.1:" + std::to_string(server.Port()));
    }
    // A destructor's body runs before its members are destroyed, so the online game is gone while
    // the server is still up.
    ~CharacterCreatorOnServerTest() override {
        OnlineGame::Uninstall();  // later tests play offline again
        GameStart::BackendClientFactory = nullptr;
        engine::Files::ResetPathOverrides();
    }
    // Makes the folder as well as naming the file, because the server is started before the
    // constructor's body could do it.
    static std::string StoreIn(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        return (folder / "server.db").string();
    }
    // Frames a little real time apart until done() or the seconds are over.
    template <class Done>
    bool RunUntil(Done done, double seconds = 10) {
        // The condition is tested before the clock, so one that already holds succeeds without a
        // frame. The short sleep gives the server process real time, which frames run back to back
        // would not.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // The looks the server keeps for this device's account.
    std::optional<engine::Json> StoredLooks() {
        // The steps depend on each other and stop at the first failure: token, connection, hello,
        // login, then the details. Any failure gives nullopt, which lets RunUntil simply ask again
        // on a new connection.
        server::ProtocolClient reader;
        const std::optional<std::string> token = OwnerOnlyFile::Read(OnlineBackend::DeviceTokenPath());
        if (!token || !reader.Connect("127.0.0.1", server.Port()) || !reader.Request("hello", {{"protocol", 1}}) ||
            !reader.Request("deviceLogin", {{"deviceToken", *token}}))
            return std::nullopt;
        const std::optional<engine::Json> details = reader.Request("accountDetails");
        if (!details || !details->contains("ok") || !(*details)["ok"].contains("scriptData")) return std::nullopt;
        // An account that has stored no looks yet gives an empty object, which keeps it apart from
        // a failed request.
        return (*details)["ok"]["scriptData"].value(Constants::JSONName_Appearance, engine::Json::object());
    }

    testsupport::ServerProcess server;
};

TEST_F(CharacterCreatorOnServerTest, TheChosenBodyAndColourAreStoredOnTheServer) {
    ASSERT_GT(server.Port(), 0);
    OpenCreator({0, 0, 0, 0, 0});
    // Signing in takes real time, so the choice waits for it and is made by a logged-on player.
    ASSERT_TRUE(RunUntil([] { return MyGSManager::Instance && MyGSManager::Instance->IamLoggedOn; }));
    Body(Characters::KingDog).ButtonPressed();
    Grid().Buttons()[6]->ButtonPressed();
    // Declared outside the lambda so that the failure message can print the server's last answer.
    std::optional<engine::Json> looks;
    ASSERT_TRUE(RunUntil([&] {
        looks = StoredLooks();
        // The fallback -1 is no palette, so a missing colour keeps the wait going. The colour is
        // awaited because it is chosen last; the body, chosen before it, is checked once it has
        // arrived.
        return looks && looks->value(Constants::EventAttribute_MainColour, -1) == 6;
    })) << (looks ? looks->dump() : "nothing stored");
    EXPECT_EQ(looks->value(Constants::EventAttribute_BodyType, -1), static_cast<int>(Characters::KingDog));
}

TEST_F(CharacterCreatorTest, TheMysteryBodyAndTheCurrentBodyChangeNothing) {
    OpenCreator({2, 0, static_cast<int>(Characters::Sally), 0, 0});
    Mystery().ButtonPressed();
    Body(Characters::Sally).ButtonPressed();
    EXPECT_EQ(Me(), (PlayerAppearance{2, 0, static_cast<int>(Characters::Sally), 0, 0}));
    // Equal looks alone would also result from storing Sally over Sally; the absent key shows that
    // the press wrote nothing. OpenCreator sets the looks directly, so it leaves no key either.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Constants::PPMyBody)) << "nothing was stored";
}

TEST_F(CharacterCreatorTest, ATypedCodeRebuildsTheCreatorWhichOffersPalettesZeroToSevenAgain) {
    OpenCreator({0, 0, 0, 0, 0});
    ChooseColorPaletter::GothCodeEntered();
    Frames(3);
    std::vector<int> palettes;
    for (ChooseColorButton* button : Grid().Buttons()) palettes.push_back(button->PaletteIndex);
    // The goth set, which has 9 and lacks 2, does not outlast the rebuild: the new grid is back to
    // 0 to 7.
    EXPECT_EQ(palettes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::CharacterCreator);
}

// Typed as a person types, one key a frame: each word sets its colours and makes the creator
// again; a word with a slip in it does nothing.
TEST_F(CharacterCreatorTest, EachTypedColourWordSetsItsColoursAndRebuildsTheCreator) {
    struct Case {
        const char* typed;
        std::vector<int> set;  // empty: no word
    };
    OpenCreator({0, 0, 0, 0, 0});
    // The last word has an x for an o, so it must leave the creator alone. The all-colours set
    // equals what a fresh creator offers, so for that word the replaced creator is the telling
    // sign.
    for (const Case& c : {Case{CharacterCreatorPanel::BotColoursWord, {0, 1, 3, 4, 5, 6, 7}},
                          Case{CharacterCreatorPanel::AllColoursWord, {0, 1, 2, 3, 4, 5, 6, 7}},
                          Case{CharacterCreatorPanel::GothColoursWord, {0, 1, 3, 4, 5, 6, 7, 9}},
                          Case{"gothcolxurs", {}}}) {
        // The handle turns false when its object is destroyed, which tells a rebuilt creator from
        // the old one; a raw pointer could not be asked.
        const engine::Handle<ChooseColorPaletter> before(&Grid());
        // Each distinct value of the static choices is noted after every letter, because a word's
        // set is replaced when the creator is rebuilt and a look at the end would miss it.
        std::vector<std::vector<int>> offered;
        for (char letter : std::string(c.typed)) {
            engine::DeviceStep key;
            key.kind = engine::DeviceStep::Kind::Text;
            key.text = std::string(1, letter);
            key.Queue();
            Frames(1);
            if (offered.empty() || offered.back() != ChooseColorPaletter::choices)
                offered.push_back(ChooseColorPaletter::choices);
        }
        Frames(3);
        EXPECT_EQ(static_cast<bool>(before), c.set.empty()) << c.typed << ": the creator is made again";
        if (!c.set.empty()) {
            EXPECT_NE(std::find(offered.begin(), offered.end(), c.set), offered.end()) << c.typed;
        }
        EXPECT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::CharacterCreator);
    }
}

TEST_F(CharacterCreatorTest, TheOptionsRowCharacterOpensTheCreatorAndBackReturnsToOptions) {
    OpenCreator({0, 0, 0, 0, 0});
    // Options is opened over the creator so that the row is used from there and Back has Options
    // to return to.
    GameStart::OpenMenu(Menus::Options);
    Frames(2);
    MenuDelegates::CharacterCreator();
    Frames(3);
    EXPECT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::CharacterCreator);
    EXPECT_EQ(Bodies().size(), 7u);
    engine::FindObjectOfType<CharacterCreatorMenu>()->BackButtonPressed();
    Frames(2);
    EXPECT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::Options);
}

TEST_F(CharacterCreatorTest, TappingTheBackdropCharacterSwapsBetweenTheTwoDefaultColours) {
    // Colour 4 is neither default, so the first tap must move to 1 and the second to 0.
    OpenCreator({4, 0, 0, 0, 0});
    engine::GameObject* bubble = engine::CreateGameObject("SpeechBubble");
    auto* tap = engine::CreateGameObject("Tap")->AddComponent<TapToChangeColor>();
    tap->SpeechBubble = bubble;
    Frames(1);
    tap->Tapped();
    EXPECT_EQ(Me().Colour, 1);
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::PPMyColour), 1);
    tap->Tapped();
    EXPECT_EQ(Me().Colour, 0);
    // The tap also reaches the beams of the menu scene, which take the new palette's highlight
    // colour.
    EXPECT_EQ(MenuAnimationHandler::Instance->MyBeams.front()->MainBeam->material.GetColor("_Color1"),
              Refs::Ref->GetPalette(0).HighLightColour);
}

}  // namespace
}  // namespace apptest
