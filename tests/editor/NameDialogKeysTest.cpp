// While the name dialog is open the editor's keys and mouse leave the map alone: a script of raw
// device events paints and selects a block, opens the dialog and then presses every editing key.
// The same presses without the dialog do act, so the script is known to reach the editor.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game/EditorRun.h"
#include "engine/Json.h"

namespace editortest {
namespace {

// Window pixels of the 1280 x 720 picture: the palette's Block and Select icons, the Save button,
// the cell in the middle of the view and a cell of the map below the dialog.
constexpr const char* kPaintAndSelect = R"(
    {"frame": 1, "mouse": [60, 270], "button": "Left", "do": "Click"},
    {"frame": 4, "mouse": [640, 360], "button": "Left", "do": "Click"},
    {"frame": 7, "mouse": [60, 60], "button": "Left", "do": "Click"},
    {"frame": 10, "mouse": [640, 360], "button": "Left", "do": "Click"},)";
constexpr const char* kOpenTheDialog = R"(
    {"frame": 13, "mouse": [190, 690], "button": "Left", "do": "Click"},)";
constexpr const char* kClickTheMapBesideIt = R"(
    {"frame": 15, "mouse": [640, 600], "button": "Left", "do": "Click"},)";
// Typing "w2" as a keyboard does (the key and its text), the arrows and a pad's d-pad, Delete and
// Backspace, Left Control + C.
constexpr const char* kEditingKeys = R"(
    {"frame": 17, "key": "W", "do": "Tap"}, {"frame": 17, "text": "w"},
    {"frame": 20, "key": "Alpha2", "do": "Tap"}, {"frame": 20, "text": "2"},
    {"frame": 23, "key": "UpArrow", "do": "Press"}, {"frame": 35, "key": "UpArrow", "do": "Release"},
    {"frame": 38, "key": "RightArrow", "do": "Tap"},
    {"frame": 41, "pad": 1, "button": 11, "do": "Tap"},
    {"frame": 44, "key": "Delete", "do": "Tap"},
    {"frame": 47, "key": "Backspace", "do": "Tap"},
    {"frame": 50, "key": "LeftControl", "do": "Press"}, {"frame": 50, "key": "C", "do": "Tap"},
    {"frame": 53, "key": "LeftControl", "do": "Release"}])";

struct Case {
    const char* name;
    bool dialog;
    bool clickBeside;  // a click on the map takes the focus off the dialog's field
};

class NameDialogKeysTest : public ::testing::TestWithParam<Case> {
protected:
    NameDialogKeysTest() {
        std::filesystem::create_directories(folder_);
        setenv("BEAMFIELD_CONFIG_DIR", (folder_ / "config").c_str(), 1);
        setenv("BEAMFIELD_DATA_DIR", (folder_ / "data").c_str(), 1);
    }
    ~NameDialogKeysTest() override { std::filesystem::remove_all(folder_); }

    // The editor's report after the script (or only its painting and selecting, when keys is false).
    engine::Json ReportAfter(bool keys) {
        std::string script = std::string("[") + kPaintAndSelect;
        if (GetParam().dialog) script += kOpenTheDialog;
        if (GetParam().clickBeside) script += kClickTheMapBesideIt;
        script += keys ? kEditingKeys : R"({"frame": 16, "mouse": [640, 360]}])";
        const std::filesystem::path file = folder_ / "script.json";
        { std::ofstream(file) << script; }
        EditorRun run;
        run.frames = 60;
        run.script = file.string();
        run.report = true;
        std::string error;
        testing::internal::CaptureStdout();
        const bool ran = RunHeadlessEditor(run, error);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(ran) << error;
        return engine::Json::parse(printed, nullptr, false);
    }

private:
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                    ("beamfield-name-keys-" + std::to_string(::getpid()) + "-" + GetParam().name);
};

TEST_P(NameDialogKeysTest, EditingKeysActOnlyWithoutTheDialog) {
    const engine::Json before = ReportAfter(false);
    const engine::Json after = ReportAfter(true);
    ASSERT_FALSE(before.is_discarded());
    ASSERT_FALSE(after.is_discarded());
    ASSERT_EQ(before["elements"].size(), 1u) << before.dump();
    ASSERT_EQ(before["selected"], engine::Json::array({0})) << "the block was selected before the keys";
    if (GetParam().dialog) {
        EXPECT_TRUE(after.contains("nameDialog")) << after.dump();
        EXPECT_EQ(after["camera"], before["camera"]) << "the arrows, W and the pad move no camera";
        EXPECT_EQ(after["elements"], before["elements"]) << "Delete and Backspace delete nothing";
        EXPECT_EQ(after["selected"], before["selected"]) << "a click beside the dialog selects nothing";
        EXPECT_TRUE(after["teamKey"].is_null()) << "the digit went into the name";
        EXPECT_EQ(after["tool"], "Select") << "Left Control + C copies nothing";
    } else {
        EXPECT_NE(after["camera"], before["camera"]);
        EXPECT_TRUE(after["elements"].empty()) << after.dump();
        EXPECT_EQ(after["teamKey"], 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NameDialogKeysTest,
                         ::testing::Values(Case{"NoDialog", false, false}, Case{"DialogFieldFocused", true, false},
                                           Case{"DialogAfterAClickBesideIt", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace editortest
