/*
 * Checks how preferences live in memory and in prefs.json. After Unload the next access reads the
 * file again; setters and deletions change memory only, and Save applies those changes to the file
 * as it then stands. Files that cannot be read whole are moved aside before anything is written,
 * and if that is impossible Save refuses. Failures show up as a false result and a log line, which
 * the tests catch with LogCapture.
 */
#include "engine/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Points the config folder at a fresh folder and starts every test with an unloaded store.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in the buffer it is given, so pattern holds the real folder
        // name afterwards.
        std::string pattern = (fs::temp_directory_path() / "beamfield-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        Files::SetConfigPath(root_);
        // Has to follow the change of path, so that the first access in the test reads from the
        // new folder.
        PlayerPrefs::Unload();
    }
    void TearDown() override {
        PlayerPrefs::Unload();
        Files::ResetPathOverrides();
        // With an error_code, remove_all reports trouble there instead of throwing out of the
        // clean-up.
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
    // Setting "language" a second time replaced its value but kept its place in front. Each value
    // is stored under its type, and quotes inside a string are escaped.
    EXPECT_EQ(
        FileText(),
        R"({"language":{"int":1},"musicvol":{"float":-16.666666},"allcontrols":{"string":"{\"lcs\":2}"}})"
        "\n");

    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 1);
    // Compared exactly, so the number written to the file must have enough digits to give the same
    // float back.
    EXPECT_EQ(PlayerPrefs::GetFloat("musicvol"), -16.666666f);
    EXPECT_EQ(PlayerPrefs::GetString("allcontrols"), R"({"lcs":2})");
}

TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
    PlayerPrefs::SetFloat("mastervol", -80);
    EXPECT_FALSE(PlayerPrefs::HasKey("tutorialdone"));
    EXPECT_EQ(PlayerPrefs::GetInt("tutorialdone"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("tutorialdone", 7), 7);
    // A key held with another type counts as missing: the stored float is not converted, and the
    // caller's default is returned.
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
    // The deletion has so far happened in memory only; the file still names the key.
    EXPECT_NE(FileText().find("MyBody"), std::string::npos);

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("MyColour"));
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(FileText(), "{}\n");
}

// Two games at once: each save writes only what that game changed over the file as it stands, so
// the other game's choices survive (the second game's save once wiped the first one's language).
TEST_F(PlayerPrefsTest, ASaveKeepsWhatAnotherGameSavedMeanwhile) {
    PlayerPrefs::SetInt("language", 1);
    PlayerPrefs::SetInt("MyColour", 4);
    PlayerPrefs::SetInt("MyBody", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The other game, started from the same file, changes the language and drops the body.
    ASSERT_TRUE(Files::WriteAllText(PlayerPrefs::FilePath(),
                                    R"({"language":{"int":2},"MyColour":{"int":4},"mastervol":{"float":-3.5}})"));
    PlayerPrefs::SetInt("MyColour", 7);
    // This game never set "mastervol"; it is only in the other game's file. The deletion must be
    // remembered all the same and applied when saving.
    PlayerPrefs::DeleteKey("mastervol");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Save brings memory into line with the merged result, so 2 is seen even before reloading.
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 2) << "what this game never changed follows the file";
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("MyColour"), 7);
    // This game did set "MyBody", but that was settled by the first Save. It is no longer a
    // pending change, so its absence from the file wins.
    EXPECT_FALSE(PlayerPrefs::HasKey("MyBody"));
    EXPECT_FALSE(PlayerPrefs::HasKey("mastervol"));
}

// Nested(2) gives {"a":[[]],"b":{"int":1}}. The text is well-formed at any depth, so only the
// nesting can be the reason for turning it down.
std::string Nested(int depth) {
    return "{\"a\":" + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + ",\"b\":{\"int\":1}}";
}

// Each original that is not read whole is kept under its own name, and what could be read stays.
TEST_F(PlayerPrefsTest, FilesNotReadWholeAreKeptAsideNeverOverwritten) {
    struct Case {
        std::string text;
        bool keepsLanguage;
    };
    // In order: broken syntax, nesting too deep, one entry whose value does not fit its type, and
    // a file longer than the limit. Only the third is read in part, so only there does the
    // language survive.
    const std::vector<Case> cases = {
        {"{\"language\":{\"int\":2},\x01 not json", false},
        {Nested(90000), false},
        {R"({"language":{"int":2},"b":{"int":"x"}})", true},
        {std::string(PlayerPrefs::kMaxFileBytes + 1, ' ') + R"({"language":{"int":2}})", false},
    };
    const std::string path = PlayerPrefs::FilePath();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Drops what the previous round left in memory, so that the GetInt below loads the new
        // file.
        PlayerPrefs::Unload();
        ASSERT_TRUE(Files::WriteAllText(path, cases[i].text));
        LogCapture log;
        EXPECT_EQ(PlayerPrefs::GetInt("language", 0), cases[i].keepsLanguage ? 2 : 0) << i;
        // Copies from earlier rounds stay, so each round takes the next free name: ".unreadable",
        // then ".unreadable.1", ".unreadable.2" and ".unreadable.3".
        const std::string aside = path + ".unreadable" + (i == 0 ? "" : "." + std::to_string(i));
        EXPECT_TRUE(log.Contains(
            "Stored preferences in " + path + " are not wholly readable; kept as " + aside, LogLevel::Error))
            << i;
        EXPECT_EQ(Files::ReadAllText(aside, cases[i].text.size()), cases[i].text) << i;
        // The file is moved rather than copied, which leaves the path free for the Save below.
        EXPECT_FALSE(Files::Exists(path)) << i;
        PlayerPrefs::SetInt("language", 3);
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 3);
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeSetAsideIsNeverSavedOver) {
    const std::string path = PlayerPrefs::FilePath();
    const std::string original = R"({"language":{"int":2},"b":{"int":"x"}})";
    ASSERT_TRUE(Files::WriteAllText(path, original));
    // Every name for a set-aside copy is taken.
    std::ofstream(path + ".unreadable") << "earlier";
    // Counting from 1, together with the plain name above, this takes up kMaxSetAsideCopies names
    // in all.
    for (int n = 1; n < Files::kMaxSetAsideCopies; ++n)
        std::ofstream(path + ".unreadable." + std::to_string(n));
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 2);
    EXPECT_TRUE(log.Contains("Setting file aside FAILED: " + path, LogLevel::Error));
    PlayerPrefs::SetInt("language", 3);
    // Saving would destroy the entry "b", which could not be read and has no copy elsewhere. So
    // Save refuses, and the file keeps its exact text.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains("Stored preferences NOT saved: " + path, LogLevel::Error));
    EXPECT_EQ(FileText(), original);
    EXPECT_EQ(Files::ReadAllText(path + ".unreadable"), "earlier");
}

TEST_F(PlayerPrefsTest, AFolderInPlaceOfTheFileIsSetAsideToo) {
    ASSERT_TRUE(Files::CreateDirectory(PlayerPrefs::FilePath()));
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("language", 5), 5);
    // The folder is renamed like an unreadable file, which makes room for Save to create a real
    // one.
    EXPECT_TRUE(Files::IsDirectory(PlayerPrefs::FilePath() + ".unreadable"));
    PlayerPrefs::SetInt("language", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
}

TEST_F(PlayerPrefsTest, SaveFailureIsReportedNotThrown) {
    ASSERT_TRUE(Files::WriteAllText(root_ + "/blocker", "a file where the folder should be"));
    // The config path now names a regular file, so no prefs.json can be created beneath it.
    Files::SetConfigPath(root_ + "/blocker");
    PlayerPrefs::Unload();
    LogCapture log;
    PlayerPrefs::SetInt("language", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains("Saving file FAILED: " + root_ + "/blocker/prefs.json"));
    // A failed save loses nothing in memory; the value can still be read.
    EXPECT_EQ(PlayerPrefs::GetInt("language"), 1);
}

}  // namespace
}  // namespace engine
