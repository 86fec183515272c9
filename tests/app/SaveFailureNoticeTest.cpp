// A save that fails in the window is told to the player once per folder, with the folder and why.

#include "app/game/SaveFailureNotice.h"

#include <vector>

#include "GameFixture.h"
#include "core/Constants.h"
#include "engine/Log.h"
#include "frontend/credits/Popups.h"

namespace apptest {
namespace {

// Reads the popups that exist at the time of the call, in the order they are found. One without a
// text object is skipped, so the size of the result counts only popups that have text.
std::vector<std::string> PopupTexts() {
    std::vector<std::string> texts;
    for (const UIMessagePopup* popup : engine::FindObjectsOfType<UIMessagePopup>())
        if (const engine::Text* text = popup->MessageText.get()) texts.push_back(text->text);
    return texts;
}

class SaveFailureNoticeTest : public GameTest {};

TEST_F(SaveFailureNoticeTest, TheFirstFailedSaveOfAFolderIsToldOnceWithTheFolderAndTheReason) {
    GameStart::BeginInMenus();
    Frames(2);
    // A file in place of the settings folder.
    ASSERT_TRUE(engine::Files::WriteAllText(configDir.string() + "-blocker", "x"));
    // The parent of this folder is a regular file, so writing below it fails with "Not a
    // directory" whatever rights the user running the test has.
    const std::string settings = configDir.string() + "-blocker/sub";
    SaveFailureNotice::Listen();
    engine::LogCapture quiet;
    // Three saves fail in two folders: the two under settings must share one notice, and the one
    // under x.zvrec2 gets its own.
    EXPECT_FALSE(engine::Files::WriteAllText(settings + "/prefs.json", "{}"));
    EXPECT_FALSE(engine::Files::WriteAllText(settings + "/prefs.json", "{}"));
    EXPECT_FALSE(engine::Files::WriteAllText(configDir.string() + "-blocker/x.zvrec2/a", "{}"));
    SaveFailureNotice::ShowPending();
    Frames(1);
    // The texts are copied first, so that listening can be stopped and the blocking file removed
    // before an assertion can end the test.
    const std::vector<std::string> shown = PopupTexts();
    SaveFailureNotice::Stop();
    std::filesystem::remove(configDir.string() + "-blocker");
    ASSERT_EQ(shown.size(), 2u) << "one per folder";
    EXPECT_NE(shown[0].find("cannot be saved in " + settings), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("Not a directory"), std::string::npos) << shown[0];
}

TEST_F(SaveFailureNoticeTest, TheNoticeSpeaksTheLanguageShownWhenItOpens) {
    GameStart::BeginInMenus();
    Frames(2);
    ASSERT_TRUE(engine::Files::WriteAllText(configDir.string() + "-blocker", "x"));
    SaveFailureNotice::Listen();
    engine::LogCapture quiet;
    EXPECT_FALSE(engine::Files::WriteAllText(configDir.string() + "-blocker/replays/a.zvrec2", "{}"));
    // Changed between the failure and the showing, so a text already composed when the save failed
    // would still be English.
    Constants::Language = Languages::Spanish;
    SaveFailureNotice::ShowPending();
    Frames(1);
    const std::vector<std::string> shown = PopupTexts();
    // The language is global, so it is put back before the assertions, which could otherwise leave
    // Spanish to later tests.
    Constants::Language = Languages::English;
    SaveFailureNotice::Stop();
    std::filesystem::remove(configDir.string() + "-blocker");
    ASSERT_EQ(shown.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks how the text
    // begins.
    EXPECT_EQ(shown[0].rfind("No se pueden guardar los archivos en " + configDir.string() + "-blocker/replays", 0), 0u)
        << shown[0];
}

}  // namespace
}  // namespace apptest
