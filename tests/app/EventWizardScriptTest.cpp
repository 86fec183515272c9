// The event wizard walked headless by the example scripts' raw device events (the chord, a click
// on the chooser, keys through the steps, pads plugged in): each run ends in a local match with
// that many players.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game/HeadlessMenu.h"
#include "core/Constants.h"
#include "support/ScratchPath.h"

namespace apptest {
namespace {

class EventWizardScriptTest : public ::testing::TestWithParam<int> {
protected:
    EventWizardScriptTest() {
        std::filesystem::create_directories(folder_);
        setenv("BEAMFIELD_CONFIG_DIR", (folder_ / "config").c_str(), 1);
        setenv("BEAMFIELD_DATA_DIR", (folder_ / "data").c_str(), 1);
    }
    ~EventWizardScriptTest() override {
        Constants::DemoBuild = Constants::NewDemoBuild = false;
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_ = testsupport::ScratchPath("event-walk-" + std::to_string(GetParam()));
};

TEST_P(EventWizardScriptTest, TheWalkLaunchesALocalMatchWithThatManyPlayers) {
    MenuRun run;
    run.menu = "MainMenu";
    run.frames = 90;
    run.script = std::string(BEAMFIELD_RESOURCES) + "/../docs/examples/event-wizard-" + std::to_string(GetParam()) + ".json";
    std::string error;
    testing::internal::CaptureStdout();
    const bool ran = RunHeadlessMenu(run, error);
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ran) << error;
    EXPECT_NE(printed.find("scene " + Constants::SceneName_Arena), std::string::npos) << printed;
    EXPECT_NE(printed.find("local match of " + std::to_string(GetParam()) + " players"), std::string::npos) << printed;
}

INSTANTIATE_TEST_SUITE_P(People, EventWizardScriptTest, ::testing::Values(2, 4, 6));

}  // namespace
}  // namespace apptest
