#include "engine/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Points the config folder at a fresh folder and starts every test with an unloaded store.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "beamfield-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        Files::SetConfigPath(root_);
        PlayerPrefs::Unload();
    }
    void TearDown() override {
        PlayerPrefs::Unload();
        Files::ResetPathOverrides();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    std::string FileText() const { return Files::ReadAllText(PlayerPrefs::FilePath()).value_or("<none>"); }

    std::string root_;
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReload) {
    PlayerPrefs::SetInt("language", 3);
    PlayerPrefs::SetFloat("musicvol", -16.666666f);
    PlayerPrefs::SetString("allcontrols", R"({"lcs":2})");
    PlayerPrefs::SetInt("language", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::FilePath(), root_ + "/prefs.json");
    EXPECT_EQ(
        FileText(),
        R"({"language":{"int":1},"musicvol":{"float":-16.666666},"allcontrols":{"string":"{\"lcs\":2}"}})"
        "\n");

    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("musicvol"), -16.666666f);
    EXPECT_EQ(PlayerPrefs::GetString("allcontrols"), R"({"lcs":2})");
}

TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
    PlayerPrefs::SetFloat("mastervol", -80);
    EXPECT_FALSE(PlayerPrefs::HasKey("tutorialdone"));
    EXPECT_EQ(PlayerPrefs::GetInt("tutorialdone"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("tutorialdone", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("mastervol", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("mastervol", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetFloat("mastervol", 5), -80);
}

TEST_F(PlayerPrefsTest, DeletingAndClearingReachTheFileOnlyWhenSaved) {
    PlayerPrefs::SetInt("MyBody", 2);
    PlayerPrefs::SetInt("MyColour", 4);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("MyBody");
    EXPECT_FALSE(PlayerPrefs::HasKey("MyBody"));
    EXPECT_TRUE(PlayerPrefs::HasKey("MyColour"));
    EXPECT_NE(FileText().find("MyBody"), std::string::npos);

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("MyColour"));
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(FileText(), "{}\n");
}

TEST_F(PlayerPrefsTest, CorruptFileIsLoggedKeptAsideAndGivesDefaults) {
    const std::string garbage = "{\"language\":{\"int\":2},\x01 not json";
    ASSERT_TRUE(Files::WriteAllText(PlayerPrefs::FilePath(), garbage));
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("language", 0), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("language"));
    EXPECT_TRUE(log.Contains("Stored preferences in " + PlayerPrefs::FilePath() + " are unreadable",
                             LogLevel::Error));
    EXPECT_EQ(Files::ReadAllText(PlayerPrefs::FilePath() + ".corrupt"), garbage);

    PlayerPrefs::SetInt("language", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 3);
}

TEST_F(PlayerPrefsTest, UnreadableEntriesAreDroppedOthersKept) {
    ASSERT_TRUE(Files::WriteAllText(PlayerPrefs::FilePath(),
                                    R"({"a":{"int":1},"b":{"int":"x"},"c":5,"d":{"int":1,"float":2},)"
                                    R"("e":{"int":4294967296},"f":{"float":0.25},"g":{"colour":"red"}})"));
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.25f);
    for (const char* dropped : {"b", "c", "d", "e", "g"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(dropped)) << dropped;
        EXPECT_TRUE(log.Contains(std::string("Stored preference \"") + dropped + "\"")) << dropped;
    }
}

TEST_F(PlayerPrefsTest, SaveFailureIsReportedNotThrown) {
    ASSERT_TRUE(Files::WriteAllText(root_ + "/blocker", "a file where the folder should be"));
    Files::SetConfigPath(root_ + "/blocker");
    PlayerPrefs::Unload();
    LogCapture log;
    PlayerPrefs::SetInt("language", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains("Saving file FAILED: " + root_ + "/blocker/prefs.json"));
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 1);
}

}  // namespace
}  // namespace engine
