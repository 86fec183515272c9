// Screens without players driven by the raw device events of an input script, as a person would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game/HeadlessMenu.h"
#include "app/game/HeadlessTutorial.h"
#include "support/ScratchPath.h"

namespace apptest {
namespace {

const std::string kMenuWalk = std::string(BEAMFIELD_RESOURCES) + "/../docs/examples/menu-walk.json";

std::string MenuAfter(int frames) {
    MenuRun run;
    run.menu = "MainMenu";
    run.frames = frames;
    run.script = kMenuWalk;
    std::string error;
    testing::internal::CaptureStdout();
    const bool ran = RunHeadlessMenu(run, error);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(ran) << error;
    return printed;
}

// Stored preferences of other tests (a language, key binds) must not change what the walk meets.
class ScriptedScreensTest : public ::testing::Test {
protected:
    ScriptedScreensTest() {
        std::filesystem::create_directories(folder_);
        setenv("BEAMFIELD_CONFIG_DIR", (folder_ / "config").c_str(), 1);
        setenv("BEAMFIELD_DATA_DIR", (folder_ / "data").c_str(), 1);
    }
    ~ScriptedScreensTest() override { std::filesystem::remove_all(folder_); }

private:
    std::filesystem::path folder_ = testsupport::TestScratchPath("scripted");
};

TEST_F(ScriptedScreensTest, TheExampleMenuWalkOpensOptionsAndEscapesBack) {
    EXPECT_NE(MenuAfter(30).find("menu Options: Audio"), std::string::npos);
    EXPECT_NE(MenuAfter(80).find("menu MainMenu:"), std::string::npos);
}

TEST_F(ScriptedScreensTest, TheTutorialReadsItsScriptBeforeItStarts) {
    TutorialRun run;
    run.script = "/nonexistent/walk.json";
    std::string error;
    EXPECT_FALSE(RunHeadlessTutorial(run, error));
    EXPECT_NE(error.find("could not be read"), std::string::npos);
}

}  // namespace
}  // namespace apptest
