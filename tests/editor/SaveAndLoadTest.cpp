#include "EditorFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "editor/EditorMaps.h"
#include "editor/LoadMapButton.h"
#include "editor/MapMakerBlock.h"
#include "editor/MapNameRules.h"
#include "editor/MapSaver.h"
#include "editor/MapShift.h"
#include "editor/SaveMapButton.h"
#include "engine/Json.h"
#include "maps/GetLocalSavedMaps.h"
#include "maps/MapData.h"
#include "maps/MapFilePath.h"
#include "maps/MapPreviewImage.h"
#include "maps/MapSerializer.h"

namespace editortest {
namespace {

using engine::KeyCode;

TEST(MapNameRulesTest, RefusesNamesNoPlatformCanStoreOrThatAreTaken) {
    struct Case {
        std::string name;
        const std::string* why;
    };
    const std::vector<std::string> existing = {"Duel Pit"};
    const Case cases[] = {
        {"", &MapNameRules::Empty},
        {"   ", &MapNameRules::Empty},
        {"a/b", &MapNameRules::InvalidCharacters},
        {"a\\b", &MapNameRules::InvalidCharacters},
        {"what?", &MapNameRules::InvalidCharacters},
        {"say \"hi\"", &MapNameRules::InvalidCharacters},
        {"a<b>c|d*e:f", &MapNameRules::InvalidCharacters},
        {"tab\there", &MapNameRules::InvalidCharacters},
        {"ends.", &MapNameRules::InvalidCharacters},
        {"CON", &MapNameRules::Reserved},
        {"nul.map", &MapNameRules::Reserved},
        {"Com3", &MapNameRules::Reserved},
        {std::string(65, 'x'), &MapNameRules::TooLong},
        {"duel pit", &MapNameRules::AlreadyTaken},
        {"Duel Pit", &MapNameRules::AlreadyTaken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MapNameRules::Refusal(c.name, existing), *c.why);
    }
    for (const std::string& ok : std::vector<std::string>{"Duel Pit 2", std::string(64, 'x'), "Arène d'été", "COM10", "console"})
        EXPECT_EQ(MapNameRules::Refusal(ok, existing), std::nullopt) << ok;
}

class SaveAndLoadTest : public EditorTest {
protected:
    std::filesystem::path MapFile(const std::string& name) const {
        return std::filesystem::path(MapFilePath::GetFilePath(false, false)) / (name + ".zvmap3");
    }
    std::filesystem::path PreviewFile(const std::string& name) const {
        return std::filesystem::path(MapFilePath::GetFilePath(false, true)) / (name + ".zvmap2");
    }
    void PaintSomething() {
        Choose("Volume");
        Click({5, 5});
        Choose("Block");
        Click({5, 5});
        Choose("Select");
    }
    void SaveAs(const std::string& name) {
        ClickButton("Save as");
        Type(name);
        Key(KeyCode::Return);
        FinishSaves();
    }
};

TEST_F(SaveAndLoadTest, ARefusedNameKeepsTheDialogOpenWithItsReasonAndWritesNothing) {
    Open();
    PaintSomething();
    SaveAs("bad/name");
    ASSERT_TRUE(SaveMapModal::Instance);
    EXPECT_EQ(SaveMapModal::Instance->ErrorText->text, MapNameRules::InvalidCharacters);
    EXPECT_FALSE(std::filesystem::exists(MapFilePath::GetFilePath(false, false)));
    ClickButton("Cancel");
    EXPECT_FALSE(SaveMapModal::Instance);
    EXPECT_TRUE(SaveMapButton::Instance->MapName.empty());
}

TEST_F(SaveAndLoadTest, KeysTypedIntoTheNameNeverReachTheEditorsShortcuts) {
    Open();
    PaintSomething();
    Click({5, 5});
    ClickButton("Save");  // a new map asks for its name
    ASSERT_TRUE(SaveMapModal::Instance);
    Type("Pit 3");
    Key(KeyCode::Alpha3);
    Key(KeyCode::Delete);
    Key(KeyCode::Backspace);  // takes back the last letter, deletes nothing
    Type("4");
    Key(KeyCode::Return);
    FinishSaves();
    EXPECT_FALSE(SaveMapModal::Instance);
    EXPECT_EQ(SaveMapButton::Instance->MapName, "Pit 4");
    ASSERT_EQ(Elements<MapMakerBlock>().size(), 1u);
    Choose("Block");
    Click({6, 5});
    EXPECT_EQ(Elements<MapMakerBlock>().back()->Team, 1) << "the digit went into the name, not the team keys";
    EXPECT_TRUE(std::filesystem::exists(MapFile("Pit 4")));
    EXPECT_EQ(std::filesystem::file_size(PreviewFile("Pit 4")),
              MapPreviewImage::ByteArrayFile(ByteArray(MapPreviewImage::ByteCount)).size());
    EXPECT_EQ(SaveMapButton::Instance->LastMessage, "Map Saved");
}

TEST_F(SaveAndLoadTest, SaveWritesAgainUnderTheNameAndTheNameOfAnExistingMapIsRefused) {
    Open();
    PaintSomething();
    SaveAs("Pit");
    ASSERT_EQ(SaveMapButton::Instance->MapName, "Pit");
    Choose("Block");
    Click({4, 5});
    ClickButton("Save");
    FinishSaves();
    EXPECT_FALSE(SaveMapModal::Instance) << "a named map saves without asking";
    EXPECT_EQ(GetLocalSavedMaps::DeserializeJson(MapFile("Pit").string())->MapBlocks.size(), 2u);
    SaveAs("PIT");
    ASSERT_TRUE(SaveMapModal::Instance);
    EXPECT_EQ(SaveMapModal::Instance->ErrorText->text, MapNameRules::AlreadyTaken);
}

TEST_F(SaveAndLoadTest, AFailedSaveSaysSoAndLeavesTheEarlierFilesWhole) {
    Open();
    PaintSomething();
    SaveAs("Pit");
    // The file's place is taken by a folder: the rename over it fails.
    std::filesystem::remove(MapFile("Pit"));
    std::filesystem::create_directory(MapFile("Pit"));
    engine::LogCapture log;
    Choose("Block");
    Click({4, 5});
    ClickButton("Save");
    FinishSaves();
    EXPECT_EQ(SaveMapButton::Instance->LastMessage, "Saving map failed!!");
    EXPECT_TRUE(log.Contains("Pit.zvmap3", engine::LogLevel::Error));
    EXPECT_TRUE(std::filesystem::is_directory(MapFile("Pit")));
}

TEST_F(SaveAndLoadTest, ABrokenCustomMapIsListedAsBrokenAndCannotBeOpened) {
    std::filesystem::create_directories(MapFilePath::GetFilePath(false, false));
    { std::ofstream(MapFile("Broken")) << R"({"Volumes":{}})"; }
    engine::LogCapture log;
    Open();
    ClickButton("Load");
    bool listed = false;
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>())
        if (button->gameObject()->name() == "MapEntry" && !button->interactable) listed = true;
    EXPECT_TRUE(listed);
    std::string error;
    EXPECT_FALSE(OpenEditor("Broken", error));
    EXPECT_NE(error.find("could not be read"), std::string::npos) << error;
}

// The spellings that mean the same: a block of team 0 is neutral (1000), and a pipe's letters of
// unlinked directions come in any order (the editor writes them as U, D, L, R).
MapData Canonical(MapData map) {
    for (MapBlock& b : map.MapBlocks)
        if (b.Tm == 0) b.Tm = 1000;
    for (MapPipeSegmentData& p : map.Pipes) {
        std::vector<Direction> unlinked = p.GetDontConnections();
        std::sort(unlinked.begin(), unlinked.end());
        p.SetDontConnections(unlinked);
    }
    return map;
}

// Every map that comes with the game, opened and saved unchanged, gives its own record back,
// moved so that its lowest volume cell is (0, 0).
TEST_F(SaveAndLoadTest, EveryMapThatComesWithTheGameSavesBackAsItWas) {
    Open();
    for (const EditorMaps::Listed& listed : EditorMaps::BuiltIn()) {
        SCOPED_TRACE(listed.name);
        LoadMapButton::LoadMapStatic(listed.map);
        Frames(2);
        std::shared_ptr<MapData> saved = MapSaver::CurrentLevelToMapData();
        std::vector<CoordRect> areas;
        for (const MapVolumeData& v : listed.map->Volumes) areas.push_back(v.Vol);
        MapData expected = MapShift::Moved(*listed.map, Coord(0, 0) - CoordRect::BoundsFromMany(areas).Position);
        expected.Name = saved->Name;
        expected.Custom = true;
        const engine::Json got = engine::Json::parse(MapSerializer::SerializeMap(Canonical(*saved)));
        const engine::Json want = engine::Json::parse(MapSerializer::SerializeMap(Canonical(expected)));
        for (const auto& [key, value] : want.items()) EXPECT_EQ(got[key], value) << key;
    }
}

}  // namespace
}  // namespace editortest
