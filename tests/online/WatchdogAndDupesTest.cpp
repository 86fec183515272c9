// The offline watchdog of online and practice matches, and the duplicate-block check.

#include "OnlineFixture.h"
#include "arena/Block.h"
#include "engine/GameObject.h"
#include "online/DupeChecker.h"
#include "online/ServerDownCheck.h"

namespace onlinetest {
namespace {

using WatchdogTest = OnlineTest;

// Finds the warning object of the current scene, or null when the scene has no watchdog. Tests
// assert that it exists before asking whether it is active, because a hidden warning and a missing
// one are different results.
engine::GameObject* Warning() {
    ServerDownCheck* check = engine::FindObjectOfType<ServerDownCheck>(true);
    return check ? check->OfflineWarningText.get() : nullptr;
}

TEST_F(WatchdogTest, TheWarningShowsTwoSecondsAfterTheLoginIsLost) {
    PlayOnlineMatch();
    ASSERT_TRUE(Warning());
    // Two full check intervals with the login intact, so at least one check has run and left the
    // warning hidden.
    RunSeconds(ServerDownCheck::CheckEvery * 2);
    EXPECT_FALSE(Warning()->activeSelf());

    backend->IsAuthenticated = false;
    // The extra tenth of a second makes sure that a whole check interval has passed since the
    // login was lost.
    RunSeconds(ServerDownCheck::CheckEvery + 0.1f);
    EXPECT_TRUE(Warning()->activeSelf());
    backend->IsAuthenticated = true;
    RunSeconds(ServerDownCheck::CheckEvery * 2);
    EXPECT_TRUE(Warning()->activeSelf()) << "once shown it stays";
}

// Goes through three kinds of match in one game: against the computer, local, and practice during
// a search. Only the last counts as guarded, even though the watchdog object exists in the local
// match too.
TEST_F(WatchdogTest, ItNeverRunsInAMatchAgainstTheComputerOrALocalMatch) {
    gm().StartAIMatch(AIPersonas::Normal);
    // A few frames let the newly started match come up before it is asked about.
    for (int i = 0; i < 3; ++i) world.RunFrame();
    EXPECT_FALSE(ServerDownCheck::GuardsCurrentMatch());
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    for (int i = 0; i < 3; ++i) world.RunFrame();
    EXPECT_FALSE(ServerDownCheck::GuardsCurrentMatch());
    RunSeconds(ServerDownCheck::CheckEvery + 0.1f);
    ASSERT_TRUE(Warning());
    EXPECT_FALSE(Warning()->activeSelf());
    gm().StartSearch();
    EXPECT_TRUE(ServerDownCheck::GuardsCurrentMatch()) << "practice while searching is guarded";
}

using DupesTest = OnlineTest;

// A block's identity is the buying player's number plus the running number of the purchase. The
// check removes what stands on the grid under a given identity, down to the last copy, and leaves
// other identities alone.
TEST_F(DupesTest, GridCopiesOfABlockIdentityAreDestroyedOnlyInOnlineMatches) {
    FakeSession& session = PlayOnlineMatch();
    // The same cell seen from both sides: the opponent sends column 3 and the block lands in
    // column 13 here.
    const Coord theirs{3, 5}, ours{13, 5};
    // Delivers one purchase of player 2. The row is 4 + bought, so purchase 1 goes to row 5 and
    // purchase 2 to row 6 and they do not collide. Field 7 carries the purchase number that ends
    // up in the identity.
    const auto place = [&](int bought) {
        session.Deliver(3, 2,
                        RTData().SetInt(1, theirs.x).SetInt(2, theirs.y - 1 + bought).SetInt(3, int(Things::WeakWall))
                            .SetFloat(4, 5).SetInt(5, 0).SetInt(6, 2).SetInt(7, bought));
    };
    const auto copies = [&](const UniqueBlockID& id) {
        int n = 0;
        // Empty cells come back as null, hence the check before the identity is compared.
        for (Block* b : Refs::Ref->_SolidsGrid.GetAll())
            if (b && b->ID == id) ++n;
        return n;
    };
    place(1);
    place(2);
    ASSERT_EQ(copies(UniqueBlockID(2, 1)), 1);
    EXPECT_EQ(Refs::Ref->_SolidsGrid.GetThingHere(ours)->PlayerNum, 2);

    gm()._Match->VSAI = true;
    DupeChecker::DestroyDupesOnGrid(UniqueBlockID(2, 1));
    world.RunFrame();
    EXPECT_EQ(copies(UniqueBlockID(2, 1)), 1) << "against the computer nothing is checked";

    gm()._Match->VSAI = false;
    // The same call as above with the match no longer marked as against the computer. The count
    // goes from 1 to 0: the check does not spare a single copy.
    DupeChecker::DestroyDupesOnGrid(UniqueBlockID(2, 1));
    world.RunFrame();
    EXPECT_EQ(copies(UniqueBlockID(2, 1)), 0);
    EXPECT_EQ(copies(UniqueBlockID(2, 2)), 1) << "another identity stays";
}

}  // namespace
}  // namespace onlinetest
