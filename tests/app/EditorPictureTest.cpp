// The map editor as it is drawn: a new map with each tool chosen and one of its elements painted in
// the middle, and the Arena with the info box of a base open, compared with the pictures kept in tests/app/pictures. When a picture
// changes on purpose, make it again with the line the failing test prints.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game/EditorRun.h"
#include "app/game/Screenshot.h"
#include "support/PictureCompare.h"

namespace {

using namespace picturetest;

struct Shot {
    const char* name;
    const char* map;  // empty: a new map
    int icon;  // the palette's row, from the top (Select 0 ... Trigger 8)
    // Then a click on this window pixel (none when x is 0), as the tool is used.
    int clickX, clickY;
};

// The palette's icons stand 70 pixels apart from 60 below the top, at x 60.
std::string ScriptFor(const Shot& shot) {
    std::string script = "[{\"frame\": 1, \"mouse\": [60, " + std::to_string(60 + 70 * shot.icon) +
                         "], \"button\": \"Left\", \"do\": \"Click\"}";
    if (shot.clickX)
        script += ", {\"frame\": 4, \"mouse\": [" + std::to_string(shot.clickX) + ", " + std::to_string(shot.clickY) +
                  "], \"button\": \"Left\", \"do\": \"Click\"}";
    return script + ", {\"frame\": 8, \"mouse\": [700, 690]}]";
}

class EditorPictureTest : public ::testing::TestWithParam<Shot> {
protected:
    ~EditorPictureTest() override {
        std::filesystem::remove(drawn);
        std::filesystem::remove(script);
    }
    std::string stem = "beamfield-editor-picture-" + std::to_string(::getpid()) + "-" + GetParam().name;
    std::filesystem::path drawn = std::filesystem::temp_directory_path() / (stem + ".png");
    std::filesystem::path script = std::filesystem::temp_directory_path() / (stem + ".json");
};

TEST_P(EditorPictureTest, TheEditorLooksAsItDid) {
    { std::ofstream(script) << ScriptFor(GetParam()); }
    EditorRun run;
    run.map = GetParam().map;
    run.frames = 12;
    run.script = script.string();
    run.screenshot = drawn.string();
    std::string error;
    ASSERT_TRUE(RunHeadlessEditor(run, error, RunForScreenshot)) << error;
    const std::string root = std::filesystem::path(BEAMFIELD_RESOURCES).parent_path().string();
    const std::string kept = root + "/tests/app/pictures/editor-" + GetParam().name + ".png";
    const Surface before = LoadArgb(kept), now = LoadArgb(drawn.string());
    ASSERT_TRUE(before) << kept << " (make it with: beamfield --headless --editor --map '" << GetParam().map
                        << "' --frames 12 --script "
                        << script.string() << " --screenshot " << kept << ")";
    ASSERT_TRUE(now);
    ASSERT_EQ(now->w, before->w);
    ASSERT_EQ(now->h, before->h);
    const Difference d = Compare(*before, *now);
    EXPECT_TRUE(LooksAlike(d)) << "mean channel difference " << d.meanChannel << ", pixels astray " << d.pixelsAstray;
}

// Each tool painting one of its elements at cell (8, 5), the middle of a new map; then the select
// tool on the Arena's team 2 base (its collider at (17, 5)), its info box open.
INSTANTIATE_TEST_SUITE_P(Tools, EditorPictureTest,
                         ::testing::Values(Shot{"select", "", 0, 0, 0}, Shot{"volume", "", 1, 640, 360},
                                           Shot{"base", "", 2, 640, 360}, Shot{"block", "", 3, 640, 360},
                                           Shot{"pipe", "", 4, 640, 360}, Shot{"fuel-node", "", 5, 640, 360},
                                           Shot{"spawn", "", 6, 640, 360}, Shot{"exclusion", "", 7, 640, 360},
                                           Shot{"trigger", "", 8, 640, 360}, Shot{"info-box", "Arena", 0, 1090, 360}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
