// The replay viewer as a player meets it: the heading, the newest replays first in a list that
// scrolls to the selected entry, the Back button, the line that says there are none, and an
// entry chosen plays its replay.

#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"
#include "app/game/HeadlessMenu.h"
#include "app/game/Screenshot.h"
#include "support/PictureCompare.h"
#include "engine/UIEventSystem.h"
#include "frontend/menus/MenuSceneMan.h"
#include "maps/SaveFiles.h"
#include "match/MatchRecording.h"
#include "match/ReplayFilePaths.h"
#include "match/ReplayMenuItem.h"
#include "match/ViewReplays.h"

namespace apptest {
namespace {

using namespace std::chrono;
using engine::KeyCode;

// Builds small replay files in a data folder of the test's own, opens the replay menu over them
// and judges it by the objects in the scene. The tests that need replays call Save before Open,
// then look objects up by type or name and move the selection with key taps. The data path is
// shared by the whole process, so the constructor sets it and the destructor clears it for
// whatever test runs next. The picture test at the end stands apart from this fixture: it sets up
// its own folders, runs the menu headless and compares the drawn image.
class ReplayViewerTest : public GameTest {
protected:
    ReplayViewerTest() { engine::Files::SetPersistentDataPath((configDir / "data").string()); }
    ~ReplayViewerTest() override { engine::Files::SetPersistentDataPath(""); }

    // A replay of a round begun that many days after the first of March, with one turn in it.
    static void Save(int day, const std::string& first = "Ann") {
        MatchRecording rec;
        // Built as a local calendar time, not from a time zone: Save(0) is 1 March 2026 at 09:05
        // and Save(11) is 12 March at the same hour.
        rec.DatePlayed = LocalDateTime{local_days{year{2026} / March / 1}} + days{day} + hours{9} + minutes{5};
        for (const std::string& name : {first, std::string("Bob")}) {
            PlayerMatchData p;
            // The size is read before this player is pushed, so the first name gets number and
            // team 1 and the second gets 2. The side and the spawn cell below follow from that
            // number.
            p.Num = p.Team = int(rec.MatchData.Players.size()) + 1;
            p.Name = name;
            p.LR = p.Num == 2 ? LeftRight::Right : LeftRight::Left;
            p.SpawnPos = p.Num == 2 ? Coord{14, 5} : Coord{2, 5};
            rec.MatchData.Players.push_back(p);
        }
        // Exactly one action, so a test can tell a recording read whole (one action) from one
        // stripped for the list (none).
        rec.Actions = {std::make_shared<RecordedActionTurn>(1, Direction::Down)};
        rec.Serialize();
        // The day in the name gives each replay its own file. As text "r9" sorts after "r11", so
        // sorting by name in either direction would not put the newest of twelve days first; only
        // the dates can.
        SaveFiles::SaveFileJson(ReplayFilePaths::GetFilePath(), "r" + std::to_string(day) + ".zvrec2", rec);
    }
    void Open() {
        GameStart::BeginInMenus(Menus::ReplayViewer);
        Frames(1);
        GameStart::OpenMenu(Menus::ReplayViewer);
        // The menu gets a few frames after opening before a test reads positions or the selection.
        Frames(3);
    }
    // The entries on screen, top first.
    static std::vector<ReplayMenuItem*> Entries() {
        std::vector<ReplayMenuItem*> entries;
        // Items without a recording are skipped, so callers may follow the recording pointer of
        // each entry returned. Entries scrolled out of the list are still included.
        for (ReplayMenuItem* item : engine::FindObjectsOfType<ReplayMenuItem>())
            if (item->recording) entries.push_back(item);
        // A larger y is higher up, so sorting downwards by y puts the top entry first, whatever
        // order the search found them in.
        std::sort(entries.begin(), entries.end(),
                  [](auto* a, auto* b) { return a->transform().position().y > b->transform().position().y; });
        return entries;
    }
    static engine::Rect BoxOf(const engine::GameObject& object) {
        return object.GetComponent<engine::UIRect>()->screenRect();
    }
    // Finds only objects that have a UIRect, and gives the first with that name or null when there
    // is none.
    static engine::GameObject* Named(const char* name) {
        for (engine::UIRect* box : engine::FindObjectsOfType<engine::UIRect>())
            if (box->gameObject()->name() == name) return box->gameObject();
        return nullptr;
    }
    static engine::GameObject* Selected() { return engine::EventSystem::current()->currentSelectedGameObject(); }
    // Shared edges count as inside, but an entry that sticks out even partly does not.
    static bool Inside(const engine::Rect& outer, const engine::Rect& inner) {
        return inner.x >= outer.x && inner.xMax() <= outer.xMax() && inner.y >= outer.y && inner.yMax() <= outer.yMax();
    }
    static const engine::Text* LabelOf(const engine::GameObject& object) {
        return object.GetComponentInChildren<engine::Text>();
    }
};

TEST_F(ReplayViewerTest, TheNewestReplaysListUnderTheHeadingAndTheSelectionScrollsTheListDownToBack) {
    for (int day = 0; day < 12; ++day) Save(day);
    Open();
    ASSERT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::ReplayViewer);
    ASSERT_TRUE(Named("Heading"));
    EXPECT_EQ(LabelOf(*Named("Heading"))->text, "Replays");
    // Either is fine here: the line may not be found at all, or be found but switched off.
    const engine::GameObject* empty = Named("Empty");
    EXPECT_TRUE(!empty || !empty->activeInHierarchy()) << "no line saying there are none";
    const std::vector<ReplayMenuItem*> entries = Entries();
    ASSERT_EQ(entries.size(), 12u);
    EXPECT_EQ(entries.front()->DateTxt->text, "12 Mar 2026") << "newest first";
    EXPECT_EQ(entries.back()->DateTxt->text, "1 Mar 2026");
    EXPECT_EQ(Selected(), entries.front()->gameObject()) << "the newest is selected first";

    const engine::Rect list = BoxOf(*Named("List"));
    // The list's box is measured once, but the item's box on each call, so the same check works
    // before and after scrolling.
    const auto shown = [&](const ReplayMenuItem* item) { return Inside(list, BoxOf(*item->gameObject())); };
    EXPECT_TRUE(shown(entries.front()));
    EXPECT_FALSE(shown(entries.back())) << "twelve entries are more than the list shows at once";
    // Every entry's columns sit inside the entry, apart from each other.
    const engine::Rect time = BoxOf(*entries[0]->TimeTxt->gameObject()), date = BoxOf(*entries[0]->DateTxt->gameObject()),
                       map = BoxOf(*entries[0]->MapName->gameObject());
    // Time, date and map run from left to right; each column's right edge may touch the next one's
    // left edge but not pass it.
    EXPECT_LE(time.xMax(), date.x);
    EXPECT_LE(date.xMax(), map.x);
    EXPECT_TRUE(Inside(BoxOf(*entries[0]->gameObject()), map));

    // Eleven steps lead from the first of twelve entries to the last.
    for (int i = 0; i < 11; ++i) Tap(KeyCode::DownArrow);
    Frames(2);
    EXPECT_EQ(Selected(), entries.back()->gameObject());
    EXPECT_TRUE(shown(entries.back())) << "the selected entry scrolled into view";
    EXPECT_FALSE(shown(entries.front()));
    // What scrolled out of the list is not hit by the pointer either.
    const engine::Rect hidden = BoxOf(*entries.front()->gameObject());
    // The box was measured after scrolling, so its centre is where the entry now lies, outside
    // what the list shows.
    EXPECT_NE(engine::EventSystem::current()->RaycastAt(hidden.center()), entries.front()->gameObject());

    Tap(KeyCode::DownArrow);
    EXPECT_EQ(LabelOf(*Selected())->text, "Back") << "below the last entry";
    Tap(KeyCode::Return);
    Frames(2);
    EXPECT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::ExtraStuff);
}

TEST_F(ReplayViewerTest, WithNoReplaysTheViewerSaysSoAndOffersBack) {
    Open();
    ASSERT_TRUE(Named("Empty"));
    EXPECT_TRUE(Named("Empty")->activeInHierarchy());
    EXPECT_EQ(LabelOf(*Named("Empty"))->text, "No replays yet: rounds of custom matches are saved here.");
    EXPECT_TRUE(Entries().empty());
    // With no entry to select, the selection must fall on Back; it is checked for null before its
    // label is read.
    ASSERT_TRUE(Selected());
    EXPECT_EQ(LabelOf(*Selected())->text, "Back");
}

TEST_F(ReplayViewerTest, OnlyTheNewestEntriesAreListedAndAChosenOneIsReadWholeAndPlayed) {
    // The bound is inclusive, so one replay more than the maximum is saved and the count below
    // holds only if the list is cut.
    for (int day = 0; day <= int(ViewReplays::MaxEntriesShown); ++day) Save(day, "P" + std::to_string(day));
    Open();
    const std::vector<ReplayMenuItem*> entries = Entries();
    ASSERT_EQ(entries.size(), ViewReplays::MaxEntriesShown);
    // Each saved file holds one action, so an empty list here means the entry was loaded without
    // it; the size of 1 checked after the launch shows the file was read again in full.
    EXPECT_TRUE(entries.front()->recording->Actions.empty()) << "the list holds only what it shows";
    Tap(KeyCode::Return);
    // Stops as soon as the arena exists and gives up after five frames, leaving the assertion
    // below to report a match that never started.
    for (int i = 0; i < 5 && !ArenaRefs::Instance; ++i) Frames(1);
    ASSERT_TRUE(GameMaster::Current()->_Match);
    const auto& playing = GameMaster::Current()->_Match->Recording;
    ASSERT_TRUE(playing);
    EXPECT_EQ(playing->Actions.size(), 1u);
    EXPECT_EQ(FrontEndServices::WhichMenuToGoto, Menus::ReplayViewer);
}

// The viewer as a player sees it, compared with the picture kept beside the other pictures. When it
// changes on purpose, make it again with
//     mkdir -p /tmp/viewer/Replays && cp tests/app/pictures/replays/*.zvrec2 /tmp/viewer/Replays
//     BEAMFIELD_DATA_DIR=/tmp/viewer beamfield --headless --menu ReplayViewer --frames 30
//         --screenshot tests/app/pictures/replay-viewer.png
TEST(ReplayViewerPictureTest, TheViewerLooksAsItWasKept) {
    const std::filesystem::path root = std::filesystem::path(BEAMFIELD_RESOURCES).parent_path();
    // The process id keeps test processes running at the same time out of each other's folders.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("beamfield-viewer-picture-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch / "data" / "Replays");
    for (const auto& file : std::filesystem::directory_iterator(root / "tests/app/pictures/replays"))
        std::filesystem::copy_file(file.path(), scratch / "data" / "Replays" / file.path().filename());
    engine::Files::SetPersistentDataPath((scratch / "data").string());
    engine::Files::SetConfigPath((scratch / "config").string());
    // Drops settings already loaded in this process, so that they are read from the scratch config
    // folder and cannot alter the picture.
    engine::PlayerPrefs::Unload();
    MenuRun run;
    run.menu = "ReplayViewer";
    run.frames = 30;
    run.screenshot = (scratch / "drawn.png").string();
    std::string error;
    // The result is kept rather than asserted at once: a failed assertion returns from the test,
    // and the paths and settings must be put back first.
    const bool drawn = RunHeadlessMenu(run, error, RunForScreenshot);
    engine::Files::SetPersistentDataPath("");
    engine::Files::SetConfigPath("");
    engine::PlayerPrefs::Unload();
    ASSERT_TRUE(drawn) << error;
    const std::string kept = (root / "tests/app/pictures/replay-viewer.png").string();
    EXPECT_TRUE(picturetest::LooksLikeKept(kept, run.screenshot));
    // Comes after the comparison, which still needs the drawn picture.
    std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace apptest
