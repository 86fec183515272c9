// What the two event-mode flags change in the parts of the game that read them, one row per
// reader and setting.

#include <gtest/gtest.h>

#include <functional>

#include "GameFixture.h"
#include "core/Constants.h"
#include "engine/Files.h"
#include "frontend/menus/MenuSpawner.h"
#include "maps/MapFilePath.h"
#include "match/DemoMode.h"
#include "match/ReplayFilePaths.h"

namespace apptest {
namespace {

// Searching backwards from position 0 can only match at the very start, so this is a plain prefix
// test; an empty root would match every path.
bool StartsWith(const std::string& path, const std::string& root) { return path.rfind(root, 0) == 0; }

class EventFlagsTest : public GameTest {
protected:
    // The flags are static and outlive a test, so they are cleared here, which also happens when
    // an ASSERT leaves the body early.
    ~EventFlagsTest() override { Constants::DemoBuild = Constants::NewDemoBuild = false; }
};

TEST_F(EventFlagsTest, EachReaderFollowsTheFlagsItReads) {
    Begin("Arena");  // a local match
    const std::string appData = engine::Files::ApplicationDataWritePath();
    const std::string persistent = engine::Files::PersistentDataPath();
    // With equal roots the prefix checks below could not tell one folder from the other.
    ASSERT_NE(appData, persistent);
    const struct {
        const char* reader;
        bool demo, newDemo;
        // Kept as a call, not a value, so that the reader runs only after the row's flags are set.
        std::function<bool()> holds;
    } rows[] = {
        {"replays in the persistent folder", false, false, [&] { return StartsWith(ReplayFilePaths::GetFilePath(), persistent); }},
        {"replays under application data", true, false, [&] { return StartsWith(ReplayFilePaths::GetFilePath(), appData); }},
        {"custom maps stay in classic event mode", true, false,
         [&] { return StartsWith(MapFilePath::GetFilePath(false, false), persistent); }},
        {"custom maps under application data", true, true,
         [&] { return StartsWith(MapFilePath::GetFilePath(false, false), appData); }},
        {"a local match's back row", false, false, [] { return MenuSpawner::ShouldISpawnBackButton(); }},
        {"no back row in classic event mode", true, false, [] { return !MenuSpawner::ShouldISpawnBackButton(); }},
        {"a back row in new event mode", true, true, [] { return MenuSpawner::ShouldISpawnBackButton(); }},
    };
    for (const auto& row : rows) {
        // Both flags are written for every row, so none inherits a setting from the row before.
        Constants::DemoBuild = row.demo;
        Constants::NewDemoBuild = row.newDemo;
        EXPECT_TRUE(row.holds()) << row.reader;
    }
}

TEST_F(EventFlagsTest, AKeyDuringTheDemoOpensTheGuidedTutorialOrInNewEventModeTheMissions) {
    const struct {
        bool newDemo;
        // The two outcomes show in different fields of the match, so each row brings its own
        // check.
        std::function<bool(const OldMatch&)> next;
    } rows[] = {{false, [](const OldMatch& m) { return m.MatchType == SpecialMatchType::ConTute; }},
                {true, [](const OldMatch& m) { return m.ProperTutorial; }}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.newDemo);
        Begin("Arena");
        Constants::DemoBuild = true;
        Constants::NewDemoBuild = row.newDemo;
        ArenaRefs::Instance->_DemoMode->SetEnabled(true);
        Tap(engine::KeyCode::Space);
        // Waits at most four frames and stops as soon as the check holds. Match() is asked afresh
        // each time, so a match that replaces the first one is the one examined.
        for (int i = 0; i < 4 && !row.next(Match()); ++i) Frames(1);
        EXPECT_TRUE(row.next(Match()));
    }
}

}  // namespace
}  // namespace apptest
