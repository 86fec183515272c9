// The example editor session of docs/examples, played from the command line's headless editor:
// it paints a volume and a block of each team, saves the map under a typed name and reports it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game/EditorRun.h"
#include "engine/Json.h"
#include "maps/GetLocalSavedMaps.h"
#include "maps/MapData.h"
#include "maps/MapFilePath.h"

namespace editortest {
namespace {

class EditorScriptTest : public ::testing::Test {
protected:
    EditorScriptTest() {
        std::filesystem::create_directories(folder_);
        // Set before the run so that settings and maps land in the temporary folder; the last
        // argument replaces a value already in the environment.
        setenv("BEAMFIELD_CONFIG_DIR", (folder_ / "config").c_str(), 1);
        setenv("BEAMFIELD_DATA_DIR", (folder_ / "data").c_str(), 1);
    }
    ~EditorScriptTest() override { std::filesystem::remove_all(folder_); }

private:
    // The process id keeps test runs going on at the same time out of each other's folders.
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("beamfield-editor-script-" + std::to_string(::getpid()));
};

TEST_F(EditorScriptTest, TheExampleSessionPaintsSavesAndReportsTheMap) {
    EditorRun run;
    run.frames = 40;
    run.script = std::string(BEAMFIELD_RESOURCES) + "/../docs/examples/editor-paint.json";
    run.report = true;
    std::string error;
    // The report is printed to standard output, so the capture spans the run and is taken back
    // before the first assertion can leave the test.
    testing::internal::CaptureStdout();
    const bool ran = RunHeadlessEditor(run, error);
    // Parsing without exceptions turns unreadable output into a discarded value, which the
    // assertion below catches before any field is read.
    const engine::Json report = engine::Json::parse(testing::internal::GetCapturedStdout(), nullptr, false);
    ASSERT_TRUE(ran) << error;
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["mapName"], "Two Blocks");
    EXPECT_EQ(report["message"], "Map Saved") << "the run ends once its saves are on the disk";
    ASSERT_EQ(report["elements"].size(), 3u) << report["elements"].dump();
    EXPECT_EQ(report["elements"][0]["kind"], "Volume");
    EXPECT_EQ(report["elements"][1]["team"], 1);
    EXPECT_EQ(report["elements"][2]["team"], 2);

    // Reads the written file itself rather than trusting the report. The volume is not among
    // MapBlocks, so three elements give two blocks here.
    const std::shared_ptr<MapData> saved = GetLocalSavedMaps::DeserializeJson(
        MapFilePath::GetFilePath(false, false) + "/Two Blocks" + MapFilePath::newmapfiletype);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->MapBlocks.size(), 2u);
}

}  // namespace
}  // namespace editortest
