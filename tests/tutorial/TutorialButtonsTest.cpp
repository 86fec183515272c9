// The tutorial arenas' corner buttons, worked with the mouse as a person would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuidedFixture.h"
#include "MissionsFixture.h"
#include "engine/PlayerPrefs.h"
#include "engine/UIEventSystem.h"
#include "engine/WebLinks.h"
#include "engine/World.h"
#include "tutorial/InterTitleMan.h"
#include "tutorial/TutorialButtons.h"

namespace tutorialtest {
namespace {

// The arena's pointer handling, as the front end gives every arena.
void AddEventSystem() { engine::CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>(); }

// Needs an arena whose buttons exist, so call it after Begin or BeginMissions; the instance is
// looked up afresh each time.
TutorialButtons& Buttons() { return *TutorialButtons::Instance; }
// The target's position goes to ClickAt as a screen point without passing through the camera,
// unlike the world points of the arena.
engine::Vector3 Where(const engine::Handle<ClickTarget>& target) { return target->transform().position(); }

class GuidedButtonsTest : public GuidedTutorialTest {
protected:
    // The opener is shared by the whole process and the test's lambda refers to a local vector.
    // Clearing it here also covers a test that an ASSERT ends early.
    ~GuidedButtonsTest() override { engine::WebLinks::SetOpener(nullptr); }
};

TEST_F(GuidedButtonsTest, HelpTogglesItsPanelAndVideoOpensTheVideoByMouseOnly) {
    Begin(false);
    AddEventSystem();
    RunFrames(1);
    ASSERT_TRUE(Buttons().gameObject()->activeInHierarchy()) << "the guided tutorial shows its buttons";
    engine::GameObject& panel = *Buttons().Help->Help;
    ClickAt(Where(Buttons().HelpTarget));
    EXPECT_TRUE(panel.activeInHierarchy());
    // Return is blue's action key: it must not press the button the mouse clicked last.
    engine::Input::TapKey(engine::KeyCode::Return);
    // Gives a wrong press of the button time to show; the panel would then have been toggled shut.
    RunFrames(2);
    EXPECT_TRUE(panel.activeInHierarchy());
    ClickAt(Where(Buttons().HelpTarget));
    EXPECT_FALSE(panel.activeInHierarchy());

    std::vector<std::string> opened;
    // Records every address and reports failure for "refused" alone, so one opener serves both the
    // working link and the failing one.
    engine::WebLinks::SetOpener([&](const std::string& address) {
        opened.push_back(address);
        return address != "refused";
    });
    ClickAt(Where(Buttons().VideoTarget));
    // Comparing the whole list also proves that one click opens the link once.
    EXPECT_EQ(opened, std::vector<std::string>{LinkToTutorialVid::DefaultLink});
    Buttons().Video->tutelink = "refused";
    ClickAt(Where(Buttons().VideoTarget));
    EXPECT_TRUE(log.Contains("Could not open the tutorial video at refused")) << "a failure is told, not hidden";
    // With no opener set, the click has to end in a log message instead of a call.
    engine::WebLinks::SetOpener(nullptr);
    ClickAt(Where(Buttons().VideoTarget));
    EXPECT_TRUE(log.Contains("without a display"));
}

TEST_F(GuidedButtonsTest, TheStoredAddressIsTheOneOpened) {
    engine::PlayerPrefs::SetString("tutelink", "https://example.org/video");
    Begin(false);
    // The address has been read by the time Begin returns, so the key can go before the check, and
    // a failed check does not leave it stored for later tests.
    engine::PlayerPrefs::DeleteKey("tutelink");
    EXPECT_EQ(Buttons().Video->tutelink, "https://example.org/video");
}

// Adds nothing to the fixture but a suite name of its own for the button tests.
class MissionButtonsTest : public MissionsTest {};

TEST_F(MissionButtonsTest, TheMissionsShowTheButtonsAndAClickOnOneIsNoTap) {
    BeginMissions();
    AddEventSystem();
    // The click proves something only while the card is already waiting for a tap; before that,
    // nothing could be dismissed.
    ASSERT_TRUE(RunUntil([] { return BuildOf(1).TuteMessageCallback != nullptr; })) << "the Training card";
    EXPECT_TRUE(Buttons().gameObject()->activeInHierarchy());
    ClickAt(Where(Buttons().HelpTarget));
    // A tap that wrongly got through would need frames to remove the card, so the check below
    // waits for them.
    RunFrames(5);
    EXPECT_TRUE(Buttons().Help->Help->activeInHierarchy());
    EXPECT_FALSE(engine::FindObjectsOfType<Intertitle>().empty()) << "the click on the button dismissed the card";
    // The same card must still react to a click away from the buttons, which shows that the
    // earlier click was held back and the card was not simply deaf.
    ClickAt({100, 100, 0});
    RunFrames(5);
    EXPECT_TRUE(engine::FindObjectsOfType<Intertitle>().empty()) << "a click elsewhere is a tap";
}

}  // namespace
}  // namespace tutorialtest
