/*
 * Checks how maps and their preview images get to disk and back, using real files under a scratch
 * folder that the fixture makes for each test. Tests put files in place through SaveFiles, or
 * write raw bytes and text through Files where the content has to be broken or in the legacy form.
 * They then read them back through GetLocalSavedMaps, GetLocalSavedMapPreviewImages or
 * MapBinaryFormat. Bad input is expected to give an empty result and a log line, not an exception,
 * so a LogCapture is set up before the call being checked.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Constants.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "maps/GetLocalSavedMapPreviewImages.h"
#include "maps/GetLocalSavedMaps.h"
#include "maps/MapBinaryFormat.h"
#include "maps/MapFilePath.h"
#include "maps/MapRecordJson.h"
#include "maps/MapSerializer.h"
#include "maps/SaveFiles.h"

namespace {

namespace fs = std::filesystem;
namespace Files = engine::Files;

// Points the persistent data and the resources at a fresh scratch folder.
class MapFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test programs that run at the same time out of
        // each other's files.
        root_ = fs::temp_directory_path() / ("beamfield-maps-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An aborted run may have left a folder with the same name, and its files would show up in
        // the listings.
        fs::remove_all(root_);
        Files::SetPersistentDataPath((root_ / "data").string());
        Files::SetResourcesPath((root_ / "resources").string());
    }
    void TearDown() override {
        // The path overrides and the demo flags outlive the fixture object, so they are put back
        // here. gtest runs TearDown even after a failed ASSERT, so a failing test does not change
        // the paths of the next one.
        Files::ResetPathOverrides();
        Constants::DemoBuild = Constants::NewDemoBuild = false;
        fs::remove_all(root_);
    }

    static std::string Custom() { return MapFilePath::GetFilePath(false, false); }
    static MapData Named(const std::string& name) {
        MapData map;
        map.Name = name;
        return map;
    }
    static std::vector<std::string> NamesOf(const std::vector<std::shared_ptr<MapData>>& maps) {
        std::vector<std::string> names;
        for (const auto& map : maps) names.push_back(map->Name);
        return names;
    }
    // Takes the name without its extension, since ".txt" is added here. ASSERT_TRUE leaves only
    // this helper when the write fails: the test is marked as failed but its body goes on.
    void WriteResource(const std::string& resource, const std::string& text) {
        ASSERT_TRUE(Files::WriteAllText(Files::Join(Files::ResourcesPath(), resource + ".txt"), text));
    }

    fs::path root_;
};

TEST_F(MapFiles, FoldersFollowTheDataFolders) {
    EXPECT_EQ(MapFilePath::GetFilePath(false, false), (root_ / "data" / "CustomMaps").string());
    EXPECT_EQ(MapFilePath::GetFilePath(false, true),
              (root_ / "data" / "CustomMaps" / "LocalPreviewImages").string());
    EXPECT_EQ(MapFilePath::GetFilePath(true, false), (root_ / "resources" / "DefaultMaps").string());
    EXPECT_EQ(MapFilePath::GetFilePath(true, true),
              (root_ / "resources" / "DefaultMaps" / "LocalPreviewImages").string());
    // With both demo flags on, the custom folder moves from the persistent data folder to the
    // application data write path.
    Constants::DemoBuild = Constants::NewDemoBuild = true;
    EXPECT_EQ(MapFilePath::GetFilePath(false, false),
              Files::Join(Files::ApplicationDataWritePath(), "CustomMaps"));
}

TEST_F(MapFiles, CustomMapsListLegacyFilesFirstAndSkipBrokenOnes) {
    // "a" is saved in the newer format and "b" in the legacy one, so plain alphabetical order
    // would give a, b. The expected b, a shows that the extension is ordered before the name.
    SaveFiles::SaveFileJson(Custom(), "a.zvmap3", Named("a"));
    Files::WriteAllBytes(Files::Join(Custom(), "b.zvmap"), MapBinaryFormat::Write(Named("b")));
    // The JSON stops in the middle and the binary file has just three bytes. Both must be logged
    // by file name and left out, without stopping the maps around them from loading.
    Files::WriteAllText(Files::Join(Custom(), "broken.zvmap3"), "{\"Name\":");
    Files::WriteAllBytes(Files::Join(Custom(), "broken.zvmap"), ByteArray{1, 2, 3});
    SaveFiles::SaveFile(MapFilePath::GetFilePath(false, true), "c.zvmap2",
                        ByteArray(MapPreviewImage::ByteCount));

    engine::LogCapture log;
    EXPECT_EQ(NamesOf(GetLocalSavedMaps::GetMaps(false)), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(log.Contains("Map deserialize failed!! broken.zvmap3", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Map deserialize failed!! broken.zvmap", engine::LogLevel::Error));
    auto previews = GetLocalSavedMapPreviewImages::GetMapPreviewImages(false);
    ASSERT_EQ(previews.size(), 1u);
    // The key is the file name without its extension, which is how a preview is matched to its
    // map.
    EXPECT_EQ(previews.begin()->first, "c");

    // GetFileNames lists names without opening the files, so the broken ones appear too. Names are
    // grouped by extension in the order asked for, and "b" comes twice because it exists in both
    // formats.
    SaveFiles::SaveFileJson(Custom(), "b.zvmap3", Named("b"));
    EXPECT_EQ(GetLocalSavedMaps::GetFileNames(false, {".zvmap", ".zvmap3"}),
              (std::vector<std::string>{"b", "broken", "a", "b", "broken"}));
}

TEST_F(MapFiles, MissingFoldersGiveNothing) {
    // Nothing has been saved in this test, so the folders do not exist. Listing them must give an
    // empty result.
    EXPECT_TRUE(GetLocalSavedMaps::GetMaps(false).empty());
    EXPECT_TRUE(GetLocalSavedMaps::GetFileNames(false, {".zvmap3"}).empty());
    EXPECT_TRUE(GetLocalSavedMaps::GetMaps(true).empty());
    EXPECT_TRUE(GetLocalSavedMapPreviewImages::GetMapPreviewImages(true).empty());
    EXPECT_FALSE(GetLocalSavedMapPreviewImages::GetSpriteFromPath(Files::Join(Custom(), "none.zvmap2")));
}

TEST_F(MapFiles, SavedJsonIsOneLineWithALineEnd) {
    bool result = false;
    // The lambda writes to a local by reference, and the next line reads it: the callback has to
    // run before SaveFileJson returns.
    SaveFiles::SaveFileJson(Custom(), "one.zvmap3", Named("one"), [&](bool saved) { result = saved; });
    EXPECT_TRUE(result);
    std::optional<std::string> text = Files::ReadAllText(Files::Join(Custom(), "one.zvmap3"));
    ASSERT_TRUE(text);
    // The line end is added by the save, not by SerializeMap, so text from the two differs by that
    // one character.
    EXPECT_EQ(*text, MapSerializer::SerializeMap(Named("one")) + "\n");
}

TEST_F(MapFiles, UnsafeFileNamesAreRefusedAtTheWrite) {
    // Covers a parent step, a subfolder, an empty name, the two dot names, a control character and
    // a name that is too long: 120 letters plus the 7 of ".zvmap3" make 127.
    const std::string names[] = {
        "../evil.zvmap3", "a/b.zvmap3", "", ".", "..", "bell\a.zvmap3", std::string(120, 'n') + ".zvmap3"};
    for (const std::string& name : names) {
        engine::LogCapture log;
        // Starts as true so that a callback that is never called fails the test as well.
        bool result = true;
        SaveFiles::SaveFileJson(Custom(), name, Named("x"), [&](bool saved) { result = saved; });
        EXPECT_FALSE(result) << name;
        EXPECT_TRUE(log.Contains("Saving file FAILED: ", engine::LogLevel::Error)) << name;
    }
    // From CustomMaps, "../evil.zvmap3" would land in the data folder, so that is the place to
    // look for a stray file.
    EXPECT_FALSE(Files::Exists((root_ / "data" / "evil.zvmap3").string()));
    EXPECT_TRUE(GetLocalSavedMaps::GetFileNames(false, {".zvmap3"}).empty());
}

TEST_F(MapFiles, WriteFailuresReachTheCallback) {
    // A file where the folder should be makes every write into it fail.
    Files::WriteAllText((root_ / "data" / "CustomMaps").string(), "in the way");
    engine::LogCapture log;
    bool result = true;
    SaveFiles::SaveFileJson(Custom(), "m.zvmap3", Named("m"), [&](bool saved) { result = saved; });
    EXPECT_FALSE(result);
    EXPECT_TRUE(log.Contains("Saving file FAILED: ", engine::LogLevel::Error));
}

// Three bases cover the repair of NE. With AJ false, NE is taken from E when there is one (20),
// and otherwise becomes 15 in place of the stored 3. With AJ true the stored 9 stays, although E
// is still 20.
TEST_F(MapFiles, LegacyFilesKeepTheirOptionalFieldsAndRepairBases) {
    MapData map = Named("legacy");
    MapBase old({0, 5}, 1, Direction::Right, LeftRight::Left, 0);
    old.AJ = false;
    old.E = 20;
    MapBase noEnergy = old;
    noEnergy.E.reset();
    noEnergy.NE = 3;
    MapBase valid = old;
    valid.AJ = true;
    valid.NE = 9;
    map.SpawnPoints = {old, noEnergy, valid};
    MapBlock block({2, 2}, Things::Wall);
    block.F = 1;
    map.MapBlocks.push_back(block);
    // The binary format carries E and F, which the JSON format leaves out, so only this path can
    // test them.
    Files::WriteAllBytes(Files::Join(Custom(), "legacy.zvmap"), MapBinaryFormat::Write(map));

    std::shared_ptr<MapData> back = GetLocalSavedMaps::Deserialize(Files::Join(Custom(), "legacy.zvmap"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->SpawnPoints[0].NE, 20);
    EXPECT_EQ(back->SpawnPoints[1].NE, 15);
    EXPECT_EQ(back->SpawnPoints[2].NE, 9);
    EXPECT_FALSE(back->SpawnPoints[0].AJ);
    EXPECT_EQ(back->SpawnPoints[0].E, 20);
    EXPECT_EQ(back->MapBlocks[0].F, 1);
}

// Builds the tagged tree by hand, because MapBinaryFormat::Write works from a complete MapData.
// Lists absent from the file must come back empty, and the stored P of 2 must become ThreeMega.
TEST_F(MapFiles, LegacyFilesWithoutLaterListsRead) {
    TaggedValue root = TaggedValue::OfObject();
    root.Add("Name", TaggedValue::OfString("old"));
    TaggedValue nodes = TaggedValue::OfList(TagType::Object);
    TaggedValue node = TaggedValue::OfObject();
    node.Add("X", TaggedValue::OfInt(4));
    node.Add("P", TaggedValue::OfInt(2));
    nodes.Items.push_back(node);
    root.Add("FuelNodes", nodes);
    std::shared_ptr<MapData> map =
        MapBinaryFormat::Read(TaggedBinary::Encode(TaggedBinary::MapMagic, root), "old.zvmap");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->Name, "old");
    EXPECT_EQ(map->FuelNodes[0].X, 4);
    EXPECT_EQ(map->FuelNodes[0].P, DamageType::ThreeMega);
    EXPECT_TRUE(map->Shops.empty() && map->RotBlocks.empty() && map->Triggers.empty());
}

TEST_F(MapFiles, LegacyReaderNeverLetsTheFileChooseAType) {
    // Encodes a well-formed file with one block, where only the tag of X varies. A refusal can
    // then come from nothing but the type of that field.
    auto withBlock = [](TaggedValue field) {
        TaggedValue root = TaggedValue::OfObject();
        TaggedValue blocks = TaggedValue::OfList(TagType::Object);
        TaggedValue block = TaggedValue::OfObject();
        block.Add("X", std::move(field));
        blocks.Items.push_back(block);
        root.Add("MapBlocks", blocks);
        return TaggedBinary::Encode(TaggedBinary::MapMagic, root);
    };
    engine::LogCapture log;
    // Neither the text "3" nor the float 3 is converted to an integer. The log line gives the path
    // to the field, with the list index.
    EXPECT_FALSE(MapBinaryFormat::Read(withBlock(TaggedValue::OfString("3")), "s.zvmap"));
    EXPECT_FALSE(MapBinaryFormat::Read(withBlock(TaggedValue::OfFloat(3)), "f.zvmap"));
    EXPECT_TRUE(log.Contains("Map deserialize failed!! s.zvmap: MapBlocks[0].X: wrong type"));

    // From here on the tags are right and the values are not: an enum number past the end, a
    // facing of 7, a negative height and an infinite time. The reader has to check ranges as well
    // as types.
    MapData badKind;
    badKind.MapBlocks.push_back(MapBlock({1, 1}, static_cast<Things>(40)));
    EXPECT_FALSE(MapBinaryFormat::Read(MapBinaryFormat::Write(badKind), "k.zvmap"));
    MapData badFacing;
    badFacing.MapBlocks.push_back(MapBlock({1, 1}, Things::Wall));
    badFacing.MapBlocks[0].F = 7;
    EXPECT_FALSE(MapBinaryFormat::Read(MapBinaryFormat::Write(badFacing), "F.zvmap"));
    MapData badVolume;
    badVolume.Volumes.push_back({});
    badVolume.Volumes[0].Vol.Size = {5, -1};
    EXPECT_FALSE(MapBinaryFormat::Read(MapBinaryFormat::Write(badVolume), "v.zvmap"));
    MapData badTime;
    badTime.ExZones.push_back({});
    badTime.ExZones[0].GT = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(MapBinaryFormat::Read(MapBinaryFormat::Write(badTime), "t.zvmap"));
}

TEST_F(MapFiles, ResourceMapsComeFromTheListInOrder) {
    // Carriage return and line feed each end an entry, so "Second\r\nFirst" gives an empty name
    // between the two, and the final line feed gives another at the end.
    WriteResource("DefaultMaps/ListOfDefaultMaps", "Second\r\nFirst\n../Escape\nMissing\nBroken\n");
    WriteResource("DefaultMaps/First", MapSerializer::SerializeMap(Named("First")));
    WriteResource("DefaultMaps/Second", MapSerializer::SerializeMap(Named("Second")));
    WriteResource("DefaultMaps/Broken", "{\"Custom\":1}");
    // This map really exists one folder above DefaultMaps, so its absence from the result is due
    // to the refused name and not to a missing file.
    WriteResource("Escape", MapSerializer::SerializeMap(Named("Escape")));

    EXPECT_EQ(GetLocalSavedMaps::GetListOfDefaultMapsFromResources(),
              (std::vector<std::string>{"Second", "", "First", "../Escape", "Missing", "Broken", ""}));
    engine::LogCapture log;
    // Order follows the list, not the alphabet. Empty, refused, missing and broken entries drop
    // out; "Broken" fails because Custom is a number there.
    EXPECT_EQ(NamesOf(GetLocalSavedMaps::GetMaps(true)), (std::vector<std::string>{"Second", "First"}));
    EXPECT_TRUE(log.Contains("\"../Escape\" refused"));
}

TEST_F(MapFiles, PreviewsReadBackExactlyAndRefuseOtherSizes) {
    ByteArray pixels(MapPreviewImage::ByteCount);
    // The cast wraps at 256, and as 7 is odd the pattern runs through all 256 byte values before
    // it repeats. Shifted or cut data would not compare equal.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7);
    const std::string folder = MapFilePath::GetFilePath(false, true);
    SaveFiles::SaveFile(folder, "m.zvmap2", pixels);
    std::optional<MapPreviewImage> image =
        GetLocalSavedMapPreviewImages::GetSpriteFromPath(Files::Join(folder, "m.zvmap2"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Pixels, pixels);

    engine::LogCapture log;
    // The save takes any length here; the size is checked when the image is read.
    SaveFiles::SaveFile(folder, "small.zvmap2", ByteArray(100));
    EXPECT_FALSE(GetLocalSavedMapPreviewImages::GetSpriteFromPath(Files::Join(folder, "small.zvmap2")));
    EXPECT_TRUE(log.Contains("100 pixel bytes instead of 385536"));

    // "none" is listed but has no image, so it must be left out. Resource previews add
    // MAPPREVIEWIMG to the map name in the file name, while the result is keyed by the plain name
    // "m".
    WriteResource("DefaultMaps/ListOfDefaultMaps", "m\nnone");
    Files::WriteAllBytes(
        Files::Join(Files::ResourcesPath(), "DefaultMaps/PreviewImages/mMAPPREVIEWIMG.zvmap2"),
        MapPreviewImage::ByteArrayFile(pixels));
    auto resources = GetLocalSavedMapPreviewImages::GetMapPreviewImagesFromResources();
    ASSERT_EQ(resources.size(), 1u);
    EXPECT_EQ(resources.at("m").Pixels, pixels);
}

}  // namespace
