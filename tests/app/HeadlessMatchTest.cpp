/*
 * Calls the headless entry points for a match, a report and a tutorial directly and checks what
 * they return, the error text they fill in and the files they leave. Each case fills a request and
 * hands it over with an error string. The match cases also pass RunForScreenshot as the step that
 * draws, or leave it out to see the run refused. The fixture owns the picture path and removes it
 * afterwards, while other files, captured output and installed services have to be undone by the
 * case itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include "app/game/HeadlessMatch.h"
#include "app/game/HeadlessReport.h"
#include "app/game/HeadlessTutorial.h"
#include "app/game/MapChoice.h"
#include "app/game/Screenshot.h"
#include "core/services/FrontEndServices.h"
#include "engine/Log.h"
#include "engine/Json.h"
#include "maps/DefaultMapType.h"
#include "maps/MapData.h"
#include "maps/MapLoader.h"
#include "support/ScratchPath.h"

namespace apptest {
namespace {

TEST(MapChoiceTest, NamesTheBuiltInMapsPracticeAndFilesAndRefusesTheRest) {
    std::string error;
    EXPECT_EQ(MapChoice::Named("ArenaDiagonal", error)->type, DefaultMapType::ArenaDiagonal);
    EXPECT_TRUE(MapChoice::Named("practice", error)->practice);
    EXPECT_EQ(MapChoice::Named("arena", error)->type, DefaultMapType::Arena) << "in any letter case";
    EXPECT_FALSE(MapChoice::Named("Arenna", error));
    EXPECT_NE(error.find("unknown map Arenna"), std::string::npos);

    // The stream in the inner braces closes before the map is asked for, so the text is on disk by
    // then.
    const std::filesystem::path junk = testsupport::ScratchPath("junk.zvmap3");
    { std::ofstream(junk) << "not a map"; }
    // Drops the message left by the refused name, so the check below can only pass on what this
    // call writes.
    error.clear();
    EXPECT_FALSE(MapChoice::Named(junk.string(), error));
    EXPECT_NE(error.find("could not be read"), std::string::npos);
    std::filesystem::remove(junk);
}

class HeadlessMatchTest : public ::testing::Test {
protected:
    // Removing a path that was never written is no error, so cases that expect no picture need
    // nothing special.
    ~HeadlessMatchTest() override { std::filesystem::remove(picture); }
    // One per test: ctest runs the tests of this fixture at the same time.
    std::filesystem::path picture = testsupport::TestScratchPath("headless.png");
};

TEST_F(HeadlessMatchTest, DrawsTheRequestedFrameOfTheMatchIntoAPicture) {
    MatchRun run;
    run.map = "ArenaSidewar";
    run.frames = 3;
    run.screenshot = picture.string();
    std::string error;
    ASSERT_TRUE(RunHeadlessMatch(run, error, RunForScreenshot)) << error;
    ASSERT_TRUE(std::filesystem::exists(picture));
    // A PNG of one flat colour compresses to very little, so the size tells a drawn arena from a
    // blank one.
    EXPECT_GT(std::filesystem::file_size(picture), 10'000u) << "an arena, not an empty canvas";
}

TEST_F(HeadlessMatchTest, AMissingScriptIsRefusedBeforeAnythingRuns) {
    MatchRun run;
    run.map = "Arena";
    run.script = "/nonexistent/script.json";
    run.screenshot = picture.string();
    std::string error;
    EXPECT_FALSE(RunHeadlessMatch(run, error, RunForScreenshot));
    EXPECT_NE(error.find("could not be read"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(picture));
}

TEST_F(HeadlessMatchTest, WithoutTheDrawingLibrariesAPictureIsRefused) {
    MatchRun run;
    run.map = "Arena";
    run.screenshot = picture.string();
    std::string error;
    // With no third argument there is nothing to draw with, and the run is refused because it
    // names a picture.
    EXPECT_FALSE(RunHeadlessMatch(run, error));
    EXPECT_EQ(error, kNoPictureTaker);
    EXPECT_FALSE(std::filesystem::exists(picture));
}

TEST_F(HeadlessMatchTest, ACustomMapSeatsEveryPlayerOnItsOwnSpawnSquares) {
    MapData map;
    map.Custom = true;
    map.Volumes = {MapLoader::GetDefaultVolume()};
    map.SpawnPoints = MapLoader::GetDefaultBases();
    map.Pipes = MapLoader::GetDefaultPipes();
    map.SpawnSquares = {{{3, 2}, 1, 0, LeftRight::Left}, {{12, 8}, 2, 0, LeftRight::Right}};
    const std::filesystem::path file = picture.string() + ".zvmap3";
    { std::ofstream(file) << map.SerialiseTojson(); }
    ReportRequest request;
    request.map = file.string();
    request.frames = 2;
    std::string error;
    testing::internal::CaptureStdout();
    const bool ran = RunHeadlessReport(request, error);
    const std::string out = testing::internal::GetCapturedStdout();
    // Removed ahead of the first ASSERT, which would leave the test at once and the file behind;
    // the fixture only clears the picture.
    std::filesystem::remove(file);
    ASSERT_TRUE(ran) << error;
    // The whole output is parsed as one JSON document, so a stray line on stdout would fail here.
    const engine::Json players = engine::Json::parse(out).at("players");
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].at("cell"), (engine::Json{{"x", 3}, {"y", 2}}));
    EXPECT_EQ(players[1].at("cell"), (engine::Json{{"x", 12}, {"y", 8}}));
}

// Running out of memory part way through building the arena.
class FrontEndOutOfMemory : public FrontEndServices {
public:
    void PickMusic(int) override { throw std::bad_alloc(); }
};

TEST_F(HeadlessMatchTest, AnArenaThatCannotBeSetUpFailsTheMatchTheReportAndTheTutorial) {
    Service<FrontEndServices>::Install(std::make_unique<FrontEndOutOfMemory>());
    engine::LogCapture log;
    MatchRun run;
    run.map = "Arena";
    run.screenshot = picture.string();
    std::string error;
    EXPECT_FALSE(RunHeadlessMatch(run, error, RunForScreenshot));
    EXPECT_EQ(error, kArenaSetUpFailed);
    EXPECT_FALSE(std::filesystem::exists(picture));
    ReportRequest request;
    request.map = "Arena";
    // The three entry points give the same message, so without clearing, the text of the run
    // before would satisfy the next check.
    error.clear();
    EXPECT_FALSE(RunHeadlessReport(request, error));
    EXPECT_EQ(error, kArenaSetUpFailed);
    error.clear();
    EXPECT_FALSE(RunHeadlessTutorial(TutorialRun{}, error));
    EXPECT_EQ(error, kArenaSetUpFailed);
    EXPECT_TRUE(log.Contains("Arena set-up FAILED: std::bad_alloc", engine::LogLevel::Error));
    // The checks above are EXPECTs, so a failed one still reaches this line. Left installed, the
    // throwing service would be there for whatever runs next in the process.
    Service<FrontEndServices>::Uninstall();
}

}  // namespace
}  // namespace apptest
