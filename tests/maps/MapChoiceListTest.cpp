/*
 * Drives the map choice list, its tabs and the procedural options panel as menu screens do, with
 * fake lobby, editor and event services that record what they are told. The fixture redirects the
 * file paths to a temporary folder, registers an entry template and installs the fakes before a
 * list is made, because a list fills itself on its first frame and may choose an entry at once. A
 * choice travels from an entry to the service whose screen exists, and the tests read it back from
 * the fake. A tab press goes to the lobby first, and the fake lobby then refills the list through
 * PopulateDefaultMapsList::Instance. Services, paths and the last generation options are
 * process-wide, so the fixture's destructor undoes them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <unistd.h>

#include "core/services/EditorServices.h"
#include "core/services/FrontEndServices.h"
#include "core/services/OnlineServices.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Pictures.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/UIEventSystem.h"
#include "engine/World.h"
#include "maps/DefaultMapImages.h"
#include "maps/MapFilePath.h"
#include "maps/MapMenuItem.h"
#include "maps/MapSerializer.h"
#include "maps/MapTabButton.h"
#include "maps/PCGMapOptionsUI.h"
#include "maps/PopulateDefaultMapsList.h"
#include "maps/SaveFiles.h"
#include "support/InstallFake.h"

namespace {

namespace fs = std::filesystem;
namespace Files = engine::Files;

// One recorded choice. onInit separates a choice the list made by itself from a person's, and map
// is null when the choice carries no map data.
struct Pick {
    int type;
    bool onInit;
    std::shared_ptr<MapData> map;
};

// The lobby and host-game screens as the list sees them: each records what it is told; the lobby's
// tabs refill the list as the lobby screen does.
struct FakeOnline : OnlineServices {
    // A test sets these before the step that should see them; they decide which screen a choice is
    // sent to.
    bool lobby = false, hostGame = false, played = false;
    std::optional<int> pendingType;
    std::vector<Pick> lobbyPicks;
    std::vector<int> hostPicks, tabs;

    bool LobbyExists() const override { return lobby; }
    void LobbyMapSelected(int maptype, bool onInit, std::shared_ptr<MapData> map) override {
        // Keeps the pointer and not a copy of the map, so a test can change the options of the
        // very map the lobby was given.
        lobbyPicks.push_back({maptype, onInit, std::move(map)});
    }
    void LobbyTabPressed(int whichtab) override {
        tabs.push_back(whichtab);
        // The press is recorded before this lookup, so it counts even with no list. The procedural
        // tab is recorded too but refills nothing.
        PopulateDefaultMapsList* list = PopulateDefaultMapsList::Instance.get();
        if (!list) return;
        if (whichtab == static_cast<int>(MapTabs::Default)) list->PopulateListWithDefault();
        if (whichtab == static_cast<int>(MapTabs::Custom)) list->PopulateListWithCustom();
    }
    bool HostGameExtraExists() const override { return hostGame; }
    void HostGameExtraMapSelected(int maptype) override { hostPicks.push_back(maptype); }
    bool AlreadyPlayedThis() const override { return played; }
    std::optional<int> PendingMapType() const override { return pendingType; }
};

// Copies the name out of the reference, so the record doesn't depend on how long the map lives.
struct FakeEditor : EditorServices {
    bool loadButton = false;
    std::vector<std::string> opened;
    bool LoadMapButtonExists() const override { return loadButton; }
    void LoadThisMap(MapData& map) override { opened.push_back(map.Name); }
};

struct FakeFrontEnd : FrontEndServices {
    bool eventLobby = false;
    std::vector<Pick> picks;
    bool EventModeLobbyExists() const override { return eventLobby; }
    void EventModeLobbyMapSelected(int maptype, std::shared_ptr<MapData> map) override {
        // This service isn't told whether a choice was automatic, so false is only a filler here.
        picks.push_back({maptype, false, std::move(map)});
    }
};

constexpr const char* EntryTemplate = "TestMapEntry";

// The smallest entry a list can spawn, with its parts wired by hand. The tests read the shown name
// from MapName, the highlight from BG and the preview's sprite name from MapPic.
void BuildEntry(engine::GameObject& root) {
    root.AddComponent<engine::UIRect>();
    auto* item = root.AddComponent<MapMenuItem>();
    item->MapName = engine::CreateGameObject("MapName", &root.transform())->AddComponent<engine::Text>();
    item->BG = engine::CreateGameObject("BG", &root.transform())->AddComponent<engine::Image>();
    item->MapPic = engine::CreateGameObject("MapPic", &root.transform())->AddComponent<engine::Image>();
    // The highlighter takes the focus and the presses, and this link leads from it to the entry it
    // stands for.
    root.AddComponent<MapMenuItemHighlighter>()->Item = item;
}

// All but the name and the custom mark keeps MapData's defaults, so an option set by a test is the
// only difference between its map and another.
MapData Named(const std::string& name) {
    MapData map;
    map.Name = name;
    map.Custom = true;
    return map;
}

class MapChoiceList : public ::testing::Test {
protected:
    MapChoiceList() {
        // Process id and test name together give each running test a folder of its own.
        root_ = fs::temp_directory_path() / ("beamfield-maplist-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so leftovers of a run that ended early are cleared
        // first.
        fs::remove_all(root_);
        // Both paths must be set before the first WriteResource, which asks Files for the
        // resources folder.
        Files::SetPersistentDataPath((root_ / "data").string());
        Files::SetResourcesPath((root_ / "resources").string());
        engine::Templates::Register(EntryTemplate, BuildEntry);
        online = InstallFake<OnlineServices, FakeOnline>();
        editor = InstallFake<EditorServices, FakeEditor>();
        frontEnd = InstallFake<FrontEndServices, FakeFrontEnd>();
        world.CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        auto* images = world.CreateGameObject("Pictures")->AddComponent<DefaultMapImages>();
        // Ten names, Preview0 to Preview9, indexed by map type: Super is expected to show Preview7
        // and Random's picture is Preview8. Only the names are compared, so no pictures are stored
        // for them.
        for (int i = 0; i <= 9; ++i) images->Images.push_back("Preview" + std::to_string(i));
        // The resource maps: one to offer and the practice room, which lists never offer.
        WriteResource("DefaultMaps/ListOfDefaultMaps", "Big Arena\npracticeRoom");
        WriteResource("DefaultMaps/Big Arena", MapSerializer::SerializeMap(Named("Big Arena")));
        WriteResource("DefaultMaps/practiceRoom", MapSerializer::SerializeMap(Named("practiceRoom")));
        // Lets the pictures component start before a list asks it for sprites.
        world.RunFrame();
    }
    ~MapChoiceList() override {
        // This body runs before the members are destroyed, so the world and its components go
        // after the services and the folder. What a component does on destruction has to manage
        // without them. The raw pointers to the fakes must not be used past this point either.
        Service<OnlineServices>::Uninstall();
        Service<EditorServices>::Uninstall();
        Service<FrontEndServices>::Uninstall();
        // Static, so options kept by one panel test would otherwise reach the next test.
        PCGMapOptionsUI::LastGenerationOptions.reset();
        Files::ResetPathOverrides();
        fs::remove_all(root_);
    }

    void WriteResource(const std::string& resource, const std::string& text) {
        // A fatal assertion needs a void function, so it can't stand in the constructor itself. On
        // failure it leaves only this helper and the caller goes on.
        ASSERT_TRUE(Files::WriteAllText(Files::Join(Files::ResourcesPath(), resource + ".txt"), text));
    }
    void WriteCustom(const std::string& file, const std::string& text) {
        // The second argument picks the folder: false for the map files, true for their previews.
        // The file name must carry its extension, as that tells the two map formats apart.
        ASSERT_TRUE(Files::WriteAllText(Files::Join(MapFilePath::GetFilePath(false, false), file), text));
    }

    // A list as a screen makes it; it fills itself when it starts, on the next frame.
    PopulateDefaultMapsList& MakeList(bool local = false, bool startWithCustom = false, bool event = false) {
        engine::GameObject* object = world.CreateGameObject("MapList");
        auto* list = object->AddComponent<PopulateDefaultMapsList>();
        list->Content = world.CreateGameObject("Content", &object->transform());
        list->MapItemTemplate = EntryTemplate;
        // Set before the frame runs, because the first fill happens in that frame and would miss a
        // later change.
        list->Local = local;
        list->StartWithCustom = startWithCustom;
        list->Event = event;
        world.RunFrame();
        return *list;
    }
    static std::vector<std::string> Names(const PopulateDefaultMapsList& list) {
        std::vector<std::string> names;
        for (const MapMenuItem* entry : list.Entries()) names.push_back(entry->MapName->text);
        return names;
    }
    // Returns the first entry showing this name. A missing name is reported and the first entry
    // stands in for it, so the list must hold at least one entry.
    static MapMenuItem& Entry(const PopulateDefaultMapsList& list, const std::string& name) {
        for (MapMenuItem* entry : list.Entries())
            if (entry->MapName->text == name) return *entry;
        ADD_FAILURE() << "no entry " << name;
        return *list.Entries().front();
    }
    static bool Lit(const MapMenuItem& entry) { return entry.BG->enabled(); }

    // Compared as a whole vector, so the order on screen is tested along with the names.
    const std::vector<std::string> builtIn = {"Arena",    "Wall Arena", "Bomberman", "Centre",
                                              "Diagonal", "Sidewar",    "Super"};
    fs::path root_;
    engine::World world;
    FakeOnline* online = nullptr;
    FakeEditor* editor = nullptr;
    FakeFrontEnd* frontEnd = nullptr;
};

TEST_F(MapChoiceList, ALobbyListOffersTheBuiltInMapsThenTheResourceMapsAndChoosesArenaOnInit) {
    online->lobby = true;
    PopulateDefaultMapsList& list = MakeList();
    std::vector<std::string> expected = builtIn;
    expected.push_back("Big Arena");
    EXPECT_EQ(Names(list), expected);
    EXPECT_EQ(PopulateDefaultMapsList::Instance.get(), &list);
    // Exactly one choice: the first fill chooses Arena once, and adding the other entries chooses
    // nothing more.
    ASSERT_EQ(online->lobbyPicks.size(), 1u);
    EXPECT_EQ(online->lobbyPicks[0].type, static_cast<int>(DefaultMapType::Arena));
    EXPECT_TRUE(online->lobbyPicks[0].onInit);
    EXPECT_TRUE(Lit(Entry(list, "Arena")));
    EXPECT_FALSE(Lit(Entry(list, "Super")));
    EXPECT_EQ(Entry(list, "Super").MapPic->sprite, "Preview7");
    const MapMenuItem& resource = Entry(list, "Big Arena");
    // A resource map has no map type of its own, so it is offered as Custom with its data
    // attached.
    EXPECT_EQ(resource.whichami, DefaultMapType::Custom);
    ASSERT_TRUE(resource.customMapData);
    EXPECT_EQ(resource.MapPic->sprite, "Preview8") << "no preview: the Random picture";
}

TEST_F(MapChoiceList, ALocalListOffersOnlyTheBuiltInMapsAndItsExtraTypes) {
    EXPECT_EQ(Names(MakeList(true)), builtIn);
    // Built by hand because MakeList runs the first frame itself, and ExtraTypes has to be set
    // before that.
    engine::GameObject* object = world.CreateGameObject("HostList");
    auto* list = object->AddComponent<PopulateDefaultMapsList>();
    list->Content = world.CreateGameObject("Content", &object->transform());
    list->MapItemTemplate = EntryTemplate;
    list->Local = true;
    list->ExtraTypes = {DefaultMapType::Random, DefaultMapType::Procedural};
    world.RunFrame();
    std::vector<std::string> expected = builtIn;
    expected.insert(expected.end(), {"Random each round", "Procedural Arena"});
    EXPECT_EQ(Names(*list), expected);
}

TEST_F(MapChoiceList, BrokenAndUnreadableCustomFilesAreLeftOutWithALogLineAndTheRestListed) {
    WriteCustom("Good.zvmap3", MapSerializer::SerializeMap(Named("Good")));
    // Valid JSON up to the point where it breaks off inside a value, as a half-written file would.
    WriteCustom("Garbled.zvmap3", "{\"Name\":\"Garbled\",\"Volumes\":[{\"Vol\":");
    WriteCustom("Legacy.zvmap", "not a binary map at all");
    // A folder with a map file's extension must not become an entry either.
    fs::create_directories(fs::path(MapFilePath::GetFilePath(false, false)) / "Folder.zvmap3");
    ByteArray preview(MapPreviewImage::ByteCount);
    // The first three bytes are the first pixel's red, green and blue. Red and blue get different
    // values, so swapping them would fail the checks at the end.
    preview[0] = 200, preview[1] = 10, preview[2] = 20;
    // The preview shares the map file's base name but has its own folder and extension, and that
    // name is the link between the two.
    SaveFiles::SaveFile(MapFilePath::GetFilePath(false, true), "Good.zvmap2", preview);
    // Must exist before the list is made, as the warnings are logged during the first fill.
    engine::LogCapture log;
    PopulateDefaultMapsList& list = MakeList(false, true);
    EXPECT_EQ(Names(list), std::vector<std::string>{"Good"});
    EXPECT_TRUE(log.Contains("Garbled", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Legacy", engine::LogLevel::Warning));
    // The entry shows its preview file's picture.
    const engine::StoredPicture* shown = engine::Pictures::Find(Entry(list, "Good").MapPic->sprite);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width, MapPreviewImage::Width);
    EXPECT_EQ(shown->pixels.front().r, 200);
    EXPECT_EQ(shown->pixels.front().b, 20);
}

TEST_F(MapChoiceList, TabsRefillTheListAndOnlyTheFirstFillChoosesAnEntryByItself) {
    online->lobby = true;
    WriteCustom("Mine.zvmap3", MapSerializer::SerializeMap(Named("Mine")));
    MakeList();
    std::vector<MapTabButton*> tabs;
    // This order makes tabs[0] the default tab and tabs[2] the custom one in the presses below.
    for (MapTabs tab : {MapTabs::Default, MapTabs::Procedural, MapTabs::Custom}) {
        engine::GameObject* object = world.CreateGameObject("Tab");
        auto* button = object->AddComponent<MapTabButton>();
        button->Tab = tab;
        button->Outline = object->AddComponent<engine::Image>();
        tabs.push_back(button);
    }
    world.RunFrame();
    // Drops the choice made by the first fill, so whatever is recorded from here on comes from a
    // refill or a press.
    online->lobbyPicks.clear();

    tabs[2]->Press();
    world.RunFrame();
    EXPECT_EQ(Names(*PopulateDefaultMapsList::Instance), std::vector<std::string>{"Mine"});
    // The pressed tab's outline turns green and the others go black, so each press has to update
    // every tab and not just its own.
    EXPECT_EQ(tabs[2]->Outline->color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(tabs[0]->Outline->color, engine::Color(0, 0, 0, 1));
    tabs[0]->Press();
    world.RunFrame();
    // The built-in maps plus the one resource map, Big Arena.
    EXPECT_EQ(Names(*PopulateDefaultMapsList::Instance).size(), builtIn.size() + 1);
    EXPECT_EQ(online->tabs, (std::vector<int>{2, 0}));
    EXPECT_TRUE(online->lobbyPicks.empty()) << "later fills choose nothing by themselves";

    // A person picks from each tab and the lobby hears it.
    Entry(*PopulateDefaultMapsList::Instance, "Sidewar").GetComponent<MapMenuItemHighlighter>()->Press();
    // The refill replaces the default maps' entries, so the next entry is looked up afresh after
    // the frame and not kept from before.
    tabs[2]->Press();
    world.RunFrame();
    Entry(*PopulateDefaultMapsList::Instance, "Mine").GetComponent<MapMenuItemHighlighter>()->Press();
    ASSERT_EQ(online->lobbyPicks.size(), 2u);
    EXPECT_EQ(online->lobbyPicks[0].type, static_cast<int>(DefaultMapType::ArenaSidewar));
    EXPECT_FALSE(online->lobbyPicks[0].onInit);
    EXPECT_EQ(online->lobbyPicks[1].type, static_cast<int>(DefaultMapType::Custom));
    ASSERT_TRUE(online->lobbyPicks[1].map);
    EXPECT_EQ(online->lobbyPicks[1].map->Name, "Mine");
}

TEST_F(MapChoiceList, ChoosingACustomMapAgainRestoresTheOptionsItsFileHolds) {
    online->lobby = true;
    MapData mine = Named("Mine");
    // The file holds 2. The value 4 written between the two choices must not survive the second
    // one.
    mine.GameOptions.MaxZaptorSize = 2;
    WriteCustom("Mine.zvmap3", MapSerializer::SerializeMap(mine));
    PopulateDefaultMapsList& list = MakeList(false, true);
    MapMenuItem& entry = Entry(list, "Mine");
    entry.Select();
    // Changes the map through the pointer the lobby was given. If that is the entry's own map,
    // choosing again has to put the file's options back, not just pass the map on.
    online->lobbyPicks.back().map->GameOptions.MaxZaptorSize = 4;  // the host changed it
    entry.Select();
    EXPECT_EQ(online->lobbyPicks.back().map->GameOptions.MaxZaptorSize, 2);
}

TEST_F(MapChoiceList, AfterALobbyMatchTheEntryOfItsMapChoosesItself) {
    online->lobby = true;
    online->played = true;
    // Set before the list is made, so that the first fill chooses the diagonal map in place of
    // Arena.
    online->pendingType = static_cast<int>(DefaultMapType::ArenaDiagonal);
    PopulateDefaultMapsList& list = MakeList();
    ASSERT_EQ(online->lobbyPicks.size(), 1u);
    EXPECT_EQ(online->lobbyPicks[0].type, static_cast<int>(DefaultMapType::ArenaDiagonal));
    EXPECT_TRUE(online->lobbyPicks[0].onInit);
    EXPECT_FALSE(Lit(Entry(list, "Arena")));
    // Unlike an ordinary refill, which chooses nothing by itself, this one adds a second choice.
    list.PopulateListWithDefault();
    EXPECT_EQ(online->lobbyPicks.size(), 2u) << "every fill after a played match chooses it again";
}

TEST_F(MapChoiceList, TheHostGameMenuTakesAPickBeforeALobbyAndTheEditorOpensOnlyMapsGivenAsData) {
    // Both screens exist at once here, which shows the order of precedence: the host-game menu
    // gets the choice and the lobby hears nothing.
    online->hostGame = online->lobby = true;
    PopulateDefaultMapsList& list = MakeList(true);
    Entry(list, "Centre").Select();
    // The 0 is Arena, chosen by the list itself on its first fill, and the 4 is Centre, chosen by
    // the test.
    EXPECT_EQ(online->hostPicks, (std::vector<int>{0, 4}));
    EXPECT_TRUE(online->lobbyPicks.empty());

    // With both screens gone, the next choice goes on to the editor.
    online->hostGame = online->lobby = false;
    editor->loadButton = true;
    WriteCustom("Mine.zvmap3", MapSerializer::SerializeMap(Named("Mine")));
    list.PopulateListWithCustom();
    Entry(list, "Mine").Select();
    EXPECT_EQ(editor->opened, std::vector<std::string>{"Mine"});
    engine::LogCapture log;
    // A built-in entry carries only a type and no map data, so the editor gets nothing to open:
    // the count stays at 1 and a warning is logged.
    list.PopulateListWithDefault();
    Entry(list, "Super").Select();
    EXPECT_EQ(editor->opened.size(), 1u);
    EXPECT_TRUE(log.Contains("editor opens only maps", engine::LogLevel::Warning));
}

TEST_F(MapChoiceList, AnEventListStartsEmptyAndItsLobbyHearsOnlyAPersonsChoice) {
    frontEnd->eventLobby = true;
    // Kept as a pointer so its address can be compared with Instance, which must still name this
    // list after the event list is made.
    PopulateDefaultMapsList* lobbyList = &MakeList();
    PopulateDefaultMapsList& list = MakeList(false, false, true);
    EXPECT_TRUE(Names(list).empty());
    EXPECT_EQ(PopulateDefaultMapsList::Instance.get(), lobbyList);
    EXPECT_TRUE(frontEnd->picks.empty()) << "the lobby list's first entry chose itself unheard";
    list.SpawnMapItem(DefaultMapType::ArenaBomberman, true);
    MapData map = Named("Base trade");
    map.GameOptions.RotateZaptors = true;
    // The entry gets a copy of the map, and RotateZaptors is true when it is made. Turning it off
    // on the entry's data and then choosing the entry must still deliver true.
    MapMenuItem* custom = list.SpawnMapItem(std::make_shared<MapData>(map));
    EXPECT_TRUE(frontEnd->picks.empty());
    custom->customMapData->GameOptions.RotateZaptors = false;
    custom->Select();
    ASSERT_EQ(frontEnd->picks.size(), 1u);
    EXPECT_EQ(frontEnd->picks[0].type, static_cast<int>(DefaultMapType::Custom));
    EXPECT_TRUE(frontEnd->picks[0].map->GameOptions.RotateZaptors) << "the options it was made with";
}

TEST_F(MapChoiceList, AnEntryLightsWhileItHasTheFocusAndEntriesChainUpAndDown) {
    PopulateDefaultMapsList& list = MakeList(true);
    const std::vector<MapMenuItem*> entries = list.Entries();
    auto* first = entries[0]->GetComponent<MapMenuItemHighlighter>();
    auto* second = entries[1]->GetComponent<MapMenuItemHighlighter>();
    // Down from the first leads to the second and up leads back. The last entry has no down
    // neighbour, so the chain doesn't wrap round.
    EXPECT_EQ(first->navigation.down.get(), second);
    EXPECT_EQ(second->navigation.up.get(), first);
    EXPECT_FALSE(entries.back()->GetComponent<MapMenuItemHighlighter>()->navigation.down);
    // Select on the highlighter only moves the focus, whereas Select on the entry chooses its map.
    // Focus belongs to one entry at a time, so the second must go dark when the first is lit.
    second->Select();
    EXPECT_TRUE(Lit(*entries[1]));
    first->Select();
    EXPECT_FALSE(Lit(*entries[1]));
    EXPECT_TRUE(Lit(*entries[0]));
}

// Adds an options panel to the list fixture, whose constructor has run by then, so the world and
// the fakes are ready. It makes no list, so recorded choices come from the panel alone.
class ProceduralPanel : public MapChoiceList {
protected:
    ProceduralPanel() {
        engine::GameObject* object = world.CreateGameObject("PCG");
        panel = object->AddComponent<PCGMapOptionsUI>();
        panel->OptionsUI = world.CreateGameObject("OptionsUI", &object->transform());
        panel->SymX = object->AddComponent<engine::Toggle>();
        panel->SymY = world.CreateGameObject("SymY", &object->transform())->AddComponent<engine::Toggle>();
        // Goes through the addresses of the panel's own slider fields, so the assignment inside
        // the loop fills the fields themselves.
        for (auto* slider : {&panel->Nodes, &panel->Walls, &panel->HomeNodes, &panel->HomeNodeDist}) {
            *slider = world.CreateGameObject("Slider", &object->transform())->AddComponent<engine::Slider>();
            (*slider)->maxValue = 20;
        }
    }
    PCGMapOptionsUI* panel = nullptr;
};

TEST_F(ProceduralPanel, ItsOptionsComeFromTheControlsRoundedAndAreKeptForTheNextPanel) {
    panel->SymX->SetIsOn(true);
    panel->SymY->SetIsOn(false);
    // 9.6 must become 10 and 4.4 must become 4, which tells rounding from cutting off (9) and from
    // rounding up (5).
    panel->Nodes->SetValue(9.6f);
    panel->Walls->SetValue(4.4f);
    panel->HomeNodes->SetValue(1);
    panel->HomeNodeDist->SetValue(3);
    // Reading the options also keeps them; no separate save comes before the restore below.
    const MapGenerationOptions options = panel->GetOptions();
    EXPECT_TRUE(options.symmetryX);
    EXPECT_FALSE(options.symmetryY);
    EXPECT_EQ(options.randomNodes, 10);
    EXPECT_EQ(options.walls, 4);
    EXPECT_EQ(options.homenodesPerPlayer, 1);
    EXPECT_EQ(options.homenodedistance, 3);
    // The panel built here has no control for super nodes, so their number stays 0.
    EXPECT_EQ(options.supernodes, 0);

    // Moves two controls away from the kept choice, so the restore has something to undo.
    panel->SymY->SetIsOn(true);
    panel->Nodes->SetValue(0);
    panel->SetOptionsToLastChoice();
    EXPECT_FALSE(panel->SymY->isOn());
    // Comes back as 10 and not 9.6, since the rounded options are kept and not the slider
    // positions.
    EXPECT_FLOAT_EQ(panel->Nodes->value(), 10);
}

TEST_F(ProceduralPanel, ShowsOnlyForProceduralGeneratesThroughTheLobbyAndRandomisesWithinRanges) {
    panel->MapSelected(DefaultMapType::Procedural);
    EXPECT_TRUE(panel->OptionsUI->activeSelf());
    panel->MapSelected(DefaultMapType::Arena);
    EXPECT_FALSE(panel->OptionsUI->activeSelf());
    // The fake's lobby flag is still false here, so Generate must report to the lobby without
    // asking whether it exists. The choice counts as a person's and carries no map.
    panel->Generate();
    ASSERT_EQ(online->lobbyPicks.size(), 1u);
    EXPECT_EQ(online->lobbyPicks[0].type, static_cast<int>(DefaultMapType::Procedural));
    EXPECT_FALSE(online->lobbyPicks[0].onInit);
    EXPECT_FALSE(online->lobbyPicks[0].map);
    panel->HomeNodeDist->minValue = 2;
    panel->HomeNodeDist->maxValue = 5;
    std::set<float> seen;
    // Enough rounds to make a miss by chance negligible: a value that turns up one time in six is
    // absent from all 200 with odds of (5/6)^200, less than one in 10^15.
    for (int i = 0; i < 200; ++i) {
        panel->Randomise();
        const float distance = panel->HomeNodeDist->value();
        EXPECT_GE(distance, 2);
        EXPECT_LE(distance, 5);
        // Rounding gathers the slider's fractions into the whole distances 2, 3, 4 and 5, which
        // gives the four expected below.
        seen.insert(std::round(distance));
    }
    EXPECT_EQ(seen.size(), 4u) << "every whole distance from 2 to 5 turns up";
}

}  // namespace
