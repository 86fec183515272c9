/*
 * Opens the host-game menu in a headless game and checks which map is selected, what the entries
 * show and which match comes out. Keys are tapped through the engine's input with two frames after
 * each, so the next line sees a menu that has reacted. The helpers build on each other: open the
 * menu, choose a map, start the match. The choice is read from HostGameExtra while the menu is up,
 * and from the match or the static LastGenerationOptions once the arena is loaded.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include <set>

#include "core/Constants.h"
#include "engine/Pictures.h"
#include "engine/UIEventSystem.h"
#include "frontend/menus/MenuSceneMan.h"
#include "maps/DefaultMapPictures.h"
#include "maps/MapMenuItem.h"
#include "maps/PCGMapOptionsUI.h"
#include "online/HostGameExtra.h"

namespace apptest {
namespace {

using engine::KeyCode;

// The host-game menu driven by keys as a person drives it: down the map list, Return on a map,
// right to the play button and Return.
class HostGameMenuTest : public GameTest {
protected:
    // The options are static and outlive a test, so one left from an earlier match could pass for
    // this test's own.
    HostGameMenuTest() { PCGMapOptionsUI::LastGenerationOptions.reset(); }
    ~HostGameMenuTest() override {
        PCGMapOptionsUI::LastGenerationOptions.reset();
        FrontEndServices::WhichMenuToGoto = Menus::StartMenu;
    }

    void OpenHostGameMenu() {
        GameStart::BeginInMenus(Menus::HostGameOptions);
        Frames(1);
        GameStart::OpenMenu(Menus::HostGameOptions);
        Frames(2);
        ASSERT_TRUE(HostGameExtra::Instance) << "the host-game menu is not open";
    }
    static std::string SelectedName() {
        const engine::GameObject* selected = engine::EventSystem::current()->currentSelectedGameObject();
        const MapMenuItem* item = selected ? selected->GetComponent<MapMenuItem>() : nullptr;
        // A placeholder stands in when nothing, or something other than a map, is selected, so
        // ChooseMap can go on comparing names.
        return item && item->MapName ? item->MapName->text : std::string("(not a map)");
    }
    void ChooseMap(const std::string& name) {
        // Searches downwards only, from the entry selected now. The limit of 12 taps makes a name
        // that is not found end in the ASSERT instead of an endless loop.
        for (int i = 0; i < 12 && SelectedName() != name; ++i) Tap(KeyCode::DownArrow);
        ASSERT_EQ(SelectedName(), name);
        Tap(KeyCode::Return);
    }
    void PressPlay() {
        Tap(KeyCode::RightArrow);
        StartMatch();
    }
    // Return acts on whatever is selected, so the play button has to be selected already.
    // PressPlay gets there from the map list, the procedural test from the options panel.
    void StartMatch() {
        Tap(KeyCode::Return);
        ASSERT_TRUE(ArenaRefs::Instance) << "no arena was loaded";
    }
};

TEST_F(HostGameMenuTest, TheFirstMapIsChosenAndSelectedWhenTheMenuOpens) {
    OpenHostGameMenu();
    EXPECT_EQ(SelectedName(), "Arena");
    EXPECT_EQ(HostGameExtra::Instance->MapType, DefaultMapType::Arena);
    EXPECT_FALSE(HostGameExtra::Instance->PcgOptions->OptionsUI->activeSelf());
}

TEST_F(HostGameMenuTest, EveryMapEntryShowsThePictureOfItsMapType) {
    OpenHostGameMenu();
    // A set, so the count at the end is of different map types and two entries of one type would
    // count once.
    std::set<DefaultMapType> types;
    for (const MapMenuItem* entry : MapMenuItem::All()) {
        const std::string name = entry->MapName->text;
        types.insert(entry->whichami);
        ASSERT_TRUE(entry->MapPic) << name;
        EXPECT_TRUE(entry->MapPic->enabled()) << name;
        EXPECT_EQ(entry->MapPic->sprite, DefaultMapPictures::SpriteName(entry->whichami)) << name;
        EXPECT_TRUE(engine::Pictures::Find(entry->MapPic->sprite)) << name;
    }
    EXPECT_EQ(types.size(), 9u) << "seven built-in maps, Random and Procedural";
}

TEST_F(HostGameMenuTest, APickedBuiltInMapIsTheMapOfTheMatchThePlayButtonStarts) {
    OpenHostGameMenu();
    ChooseMap("Sidewar");
    EXPECT_EQ(HostGameExtra::Instance->MapType, DefaultMapType::ArenaSidewar);
    PressPlay();
    EXPECT_EQ(Match().MatchType, SpecialMatchType::Local);
    EXPECT_EQ(Match().Map->MapType, DefaultMapType::ArenaSidewar);
}

TEST_F(HostGameMenuTest, RandomEachRoundDrawsABuiltInMapForTheMatch) {
    OpenHostGameMenu();
    ChooseMap("Random each round");
    PressPlay();
    ASSERT_TRUE(Match().RandomMapIndices);
    // Takes ArenaSuper as the last built-in map in the enum; one added after it would fail here
    // whenever it is drawn.
    EXPECT_LE(static_cast<int>(Match().Map->MapType), static_cast<int>(DefaultMapType::ArenaSuper));
}

TEST_F(HostGameMenuTest, TheProceduralPanelsOptionsReachTheGenerator) {
    OpenHostGameMenu();
    ChooseMap("Procedural Arena");
    PCGMapOptionsUI& panel = *HostGameExtra::Instance->PcgOptions;
    // The key walk below counts on the panel's rows, so it stops here if they are not shown.
    ASSERT_TRUE(panel.OptionsUI->activeSelf()) << "the panel shows for the procedural map";
    Tap(KeyCode::RightArrow);  // the play button
    Tap(KeyCode::DownArrow);   // mirror left-right
    Tap(KeyCode::Return);      // off
    Tap(KeyCode::DownArrow);   // mirror top-bottom
    Tap(KeyCode::DownArrow);   // fuel nodes
    // On this row right changes the number and leaves the selection where it is; the four taps
    // have to bring it to the 20 checked below.
    for (int i = 0; i < 4; ++i) Tap(KeyCode::RightArrow);
    // Three ups retrace the three downs, from the fuel nodes back to the play button that
    // StartMatch needs selected.
    for (int i = 0; i < 3; ++i) Tap(KeyCode::UpArrow);
    StartMatch();

    ASSERT_TRUE(PCGMapOptionsUI::LastGenerationOptions);
    EXPECT_FALSE(PCGMapOptionsUI::LastGenerationOptions->symmetryX);
    EXPECT_TRUE(PCGMapOptionsUI::LastGenerationOptions->symmetryY);
    EXPECT_EQ(PCGMapOptionsUI::LastGenerationOptions->randomNodes, 20);
    ASSERT_EQ(Match().Map->MapType, DefaultMapType::Procedural);
    const MapData& map = *Match().Map->MapData;
    // Ten draws in the lower half, each mirrored top-bottom only.
    EXPECT_FALSE(map.FuelNodes.empty());
    EXPECT_LE(map.FuelNodes.size(), 20u);
    for (const MapFuelNode& node : map.FuelNodes) {
        // A node at row 3 needs a partner at row 7 in the same column, as left-right mirroring is
        // off. One at row 5 is its own partner (10 - 5 = 5) and passes alone.
        const bool mirrored = std::any_of(map.FuelNodes.begin(), map.FuelNodes.end(),
                                          [&](const MapFuelNode& other) { return other.X == node.X && other.Y == 10 - node.Y; });
        EXPECT_TRUE(mirrored) << node.X << "," << node.Y;
    }
}

}  // namespace
}  // namespace apptest
