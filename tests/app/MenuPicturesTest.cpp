// Menus as a player sees them, compared with the pictures kept beside the other pictures
// (tests/app/pictures): the opponent chooser with its lit row and Back on the screen, the key
// binds with every key name clear of its row's frame, and the main menu in Spanish with its
// community button grown to its label. When one changes on purpose, make it again with
//     BEAMFIELD_KEEP_PICTURES=1 build/sanitize/tests/app_tests --gtest_filter='Menus/MenuPictureTest.*'
// and look at it before keeping it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game/HeadlessMenu.h"
#include "app/game/Screenshot.h"
#include "core/Constants.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "frontend/options/LoadSavedOptions.h"
#include "input/prefs/SaveAndLoadControlPrefs.h"
#include "support/PictureCompare.h"

namespace apptest {
namespace {

struct MenuPicture {
    const char* menu;
    Languages language;
    const char* picture;
};

class MenuPictureTest : public ::testing::TestWithParam<MenuPicture> {
protected:
    MenuPictureTest() {
        std::filesystem::remove_all(scratch);
        engine::Files::SetPersistentDataPath((scratch / "data").string());
        engine::Files::SetConfigPath((scratch / "config").string());
        engine::PlayerPrefs::Unload();
        // Each run reads the stored options as a fresh start would.
        LoadSavedOptions::loaded = false;
        SaveAndLoadControlPrefs::loaded = false;
    }
    ~MenuPictureTest() override {
        engine::Files::SetPersistentDataPath("");
        engine::Files::SetConfigPath("");
        engine::PlayerPrefs::Unload();
        Constants::Language = Languages::English;
        std::filesystem::remove_all(scratch);
    }
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("beamfield-menu-picture-" + std::to_string(getpid()));
};

TEST_P(MenuPictureTest, TheMenuLooksAsItWasKept) {
    const MenuPicture& c = GetParam();
    engine::PlayerPrefs::SetInt(Constants::PPLanguage, static_cast<int>(c.language));
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    engine::PlayerPrefs::Unload();
    MenuRun run;
    run.menu = c.menu;
    run.frames = 60;
    run.screenshot = (scratch / "drawn.png").string();
    std::string error;
    ASSERT_TRUE(RunHeadlessMenu(run, error, RunForScreenshot)) << error;
    const std::filesystem::path kept =
        std::filesystem::path(BEAMFIELD_RESOURCES).parent_path() / "tests/app/pictures" / c.picture;
    if (std::getenv("BEAMFIELD_KEEP_PICTURES")) std::filesystem::copy_file(run.screenshot, kept,
                                                                           std::filesystem::copy_options::overwrite_existing);
    const picturetest::Surface before = picturetest::LoadArgb(kept.string()), now = picturetest::LoadArgb(run.screenshot);
    ASSERT_TRUE(before) << kept;
    ASSERT_TRUE(now);
    ASSERT_EQ(now->w, before->w);
    ASSERT_EQ(now->h, before->h);
    const picturetest::Difference d = picturetest::Compare(*before, *now);
    EXPECT_TRUE(picturetest::LooksAlike(d)) << c.picture << ": mean channel difference " << d.meanChannel
                                            << ", pixels astray " << d.pixelsAstray;
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuPictureTest,
                         ::testing::Values(MenuPicture{"ChooseAI", Languages::English, "opponent-chooser.png"},
                                           MenuPicture{"KeyBinds", Languages::English, "key-binds.png"},
                                           MenuPicture{"MainMenu", Languages::Spanish, "main-menu-spanish.png"}));

}  // namespace
}  // namespace apptest
