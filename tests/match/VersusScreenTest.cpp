/*
 * Checks what the versus screen shows before a match: names, characters, colours and which player
 * stands on which side. Each test starts a local or computer match and enters the arena, then
 * looks at the screen the count-in made or makes another one over the same arena. The screen picks
 * up players and teams as it starts, so a test changes names, appearances or sides first and calls
 * MakeScreen afterwards.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "arena/Team.h"
#include "arena/TeamsManager.h"
#include "arena/zaptor/ZaptorBeam.h"
#include "core/Prefabs.h"
#include "core/services/AIPersonalities.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "match/AllCharactersForMenu.h"
#include "match/Player.h"
#include "match/ThreeTwoOneGo.h"
#include "match/VersusScreen.h"

namespace matchtest {
namespace {

class VersusScreenTest : public MatchTest {
protected:
    Player& P(int num) { return *Refs::Ref->GetPlayer<Player>(num); }
    // The screen the count-in made, once it has started.
    newVS& Screen() {
        engine::GameObject* splash = ThreeTwoOneGo::Instance->MatchFoundOb.get();
        EXPECT_NE(splash, nullptr);
        return *splash->GetComponent<newVS>();
    }
    // A fresh screen over the arena as it stands, started on the next frame.
    newVS& MakeScreen() {
        newVS* screen = engine::Instantiate<newVS>(Prefabs().Versus);
        // The screen's parts are filled in when it starts, which takes a frame after it is made;
        // reading it sooner would find it unset.
        RunFrames(1);
        return *screen;
    }
    static engine::Color BeamColour(const engine::Handle<KruvZaptorBeam>& beam) {
        return beam->MainBeam->material.GetColor("_Color1");
    }
};

TEST_F(VersusScreenTest, TheLeftPlayerStandsLeftOverTheBottomBeamAndTheRightPlayerRightOverTheTop) {
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    PlayArena();
    // Set before MakeScreen, because the expected texts come from the player infos as they stand
    // when the screen starts.
    P(1).Pinfo->Name = "Ada";
    P(1).Pinfo->Appearance.BodyNum = static_cast<int>(Characters::Sally);
    P(2).Pinfo->Name = "Bo";
    newVS& screen = MakeScreen();
    // The side a player number gets isn't assumed here: the left player is looked up, and the
    // right one is whichever of the two is left over.
    const Player& left = P(1).GetLeftOrRight() == LeftRight::Left ? P(1) : P(2);
    const Player& right = &left == &P(1) ? P(2) : P(1);
    VSCharacter& leftSide = *screen.LeftVsCharacter;
    VSCharacter& rightSide = *screen.RightVsCharacter;
    EXPECT_LT(leftSide.transform().position().x, rightSide.transform().position().x);
    EXPECT_LT(screen.GiantZaptorBottom->transform().position().y, screen.GiantZaptorTop->transform().position().y);
    EXPECT_EQ(leftSide.PlayerName->text, left.Pinfo->Name);
    EXPECT_EQ(rightSide.PlayerName->text, right.Pinfo->Name);
    EXPECT_EQ(BeamColour(screen.GiantZaptorBottom), left.Colour.HighLightColour);
    EXPECT_EQ(BeamColour(screen.GiantZaptorTop), right.Colour.HighLightColour);
    // Player 1 may stand on either side, so the checks on character and colours follow the player
    // to the matching half of the screen.
    VSCharacter& ada = &left == &P(1) ? leftSide : rightSide;
    EXPECT_EQ(ada.CharacterName->text, "Sally");
    EXPECT_EQ(ada.Character->Shown, Characters::Sally);
    EXPECT_EQ(ada.ColoredBox->color, P(1).Colour.HighLightColour);
    EXPECT_EQ(ada.PlayerName->color, P(1).Colour.BaseColour);
    EXPECT_EQ(ada.CharacterName->color, P(1).Colour.BaseColour);
}

// The two waits bracket the duration: the screen is still there 2.1 s in and gone by 2.3 s.
TEST_F(VersusScreenTest, TheCountInShowsItForTwoPointTwoSeconds) {
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    PlayArena();
    EXPECT_NE(Screen().LeftVsCharacter, nullptr);
    RunFrames(FramesFor(2.1f));
    // The handle tests false once its object has been destroyed, so it serves as the check for
    // both presence and absence.
    EXPECT_TRUE(ThreeTwoOneGo::Instance->MatchFoundOb);
    RunFrames(FramesFor(0.2f));
    EXPECT_FALSE(ThreeTwoOneGo::Instance->MatchFoundOb);
}

TEST_F(VersusScreenTest, AComputerOpponentShowsItsPersonalityAndNoPlayerName) {
    gm().StartAIMatch(AIPersonas::Vedeviz);
    PlayArena();
    newVS& screen = MakeScreen();
    // The computer may be on either side, so its half is recognised by the personality's name
    // standing in for the character name.
    for (VSCharacter* side : {screen.LeftVsCharacter.get(), screen.RightVsCharacter.get()}) {
        const bool computer = side->CharacterName->text == AIPersonalities::GetPersonality(AIPersonas::Vedeviz)->Name;
        if (computer) {
            EXPECT_EQ(side->PlayerName->text, "");
        }
    }
    // Exactly one empty player name means that the computer's is hidden while the human's is still
    // shown.
    const int computers = (screen.LeftVsCharacter->PlayerName->text.empty() ? 1 : 0) +
                          (screen.RightVsCharacter->PlayerName->text.empty() ? 1 : 0);
    EXPECT_EQ(computers, 1);
}

TEST_F(VersusScreenTest, WithEveryTeamOnOneSideTheOtherSideShowsTheFirstTeam) {
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    PlayArena();
    P(1).Pinfo->Name = "Ada";
    P(2).Pinfo->Name = "Bo";
    TeamsManager& teams = Refs::Ref->Teams();
    // Every team, the neutral ones included, is moved to the right, so no team claims the left
    // half.
    for (auto& [num, team] : teams.Teams) team.LeftOrRight = LeftRight::Right;
    newVS& screen = MakeScreen();
    // Walks the teams in the table's own order, so first and last are the earliest and the latest
    // team with members.
    const Player* first = nullptr;
    const Player* last = nullptr;
    for (auto& [num, team] : teams.Teams) {
        if (team.Members.empty()) continue;  // the neutral teams never take a side
        const Player* member = dynamic_cast<const Player*>(team.GetFirstMember());
        if (!first) first = member;
        last = member;
    }
    // With one and the same player in both roles the two checks below couldn't tell the sides
    // apart.
    ASSERT_NE(first, last);
    EXPECT_EQ(screen.RightVsCharacter->PlayerName->text, last->Pinfo->Name) << "the later team wins its side";
    // The left half has no team of its own and falls back to the first one, so it isn't left
    // blank.
    EXPECT_EQ(screen.LeftVsCharacter->PlayerName->text, first->Pinfo->Name);
}

}  // namespace
}  // namespace matchtest
