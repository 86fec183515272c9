/*
 * Starts a six-player local match with chosen body requests and checks which figure each player
 * ends up with and in which colours. The requests are written into the match's player records
 * after the match has started and before the arena is built. The tests then look at the finished
 * characters through P and Art, comparing them with what CharacterArt and the player's own palette
 * give.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MatchFixture.h"
#include "arena/art/FigureColourers.h"
#include "engine/RendererFigures.h"
#include "match/CharacterArt.h"
#include "match/OldMatch.h"
#include "match/Player.h"

namespace matchtest {
namespace {

// A local match of three a side on the default arena, the six players asking for the bodies
// given (player 1 the first), the arena built.
class PlayerArtTest : public MatchTest {
protected:
    // The reference to an array of six refuses a longer list at compile time; a shorter one would
    // be filled up with zeros, each asking for body 0.
    void Play(const int (&bodies)[6]) {
        gm().StartLocalMatch(DefaultMapType::Arena, 3);
        for (int i = 0; i < 6; ++i) match().Players[static_cast<std::size_t>(i)]->Appearance.BodyNum = bodies[i];
        PlayArena();
    }
    Player& P(int num) { return *Refs::Ref->GetPlayer<Player>(num); }
    const engine::SkeletonFigure& Art(int num) { return *P(num).Anim.SkelAnimator; }
};

TEST_F(PlayerArtTest, EveryBodyIsDrawnWithItsOwnArtInItsPlayersShiftedPalette) {
    Play({0, 1, 2, 3, 4, 5});  // team 1 asks for 0, 2 and 4, team 2 for 1, 3 and 5: all granted
    for (int num = 1; num <= 6; ++num) {
        const Characters body = static_cast<Characters>(num - 1);
        Player& player = P(num);
        ASSERT_TRUE(player.Anim.SkelAnimator) << "player " << num;
        EXPECT_EQ(Art(num).skeleton, CharacterArt::ArtName(body)) << "player " << num;
        EXPECT_EQ(Art(num).gameObject()->transform().parent(), &player.transform()) << "the art goes with the character";
        EXPECT_EQ(player._SkeletonColourer->Mren.get(), &Art(num));

        // The figure already has its colours, so SetColour must run again for the new offset to
        // show. Each player gets another shift: player 3 is turned by three steps.
        player.Pinfo->Appearance.ColorOffset = num;  // as a team mate from a later refill of the bag
        player.SetColour();
        const ColourPalette shifted = player.Colour.ReturnShifted(float(num) * Player::HueShiftStep);
        EXPECT_EQ(Art(num).color, shifted.HighLightColour) << "player " << num;
        EXPECT_EQ(Art(num).darkColor, shifted.BaseColour) << "player " << num;
    }
    // A set drops duplicates, so two bodies sharing one name would leave fewer than six, which the
    // comparison with ArtName above could not notice.
    std::set<std::string> names;
    for (int num = 1; num <= 6; ++num) names.insert(Art(num).skeleton);
    EXPECT_EQ(names.size(), 6u) << "six different drawings";
}

TEST_F(PlayerArtTest, ABodyNumberThatNamesNoBodyIsLoggedAndTakesTheTeamsNextBody) {
    // Players 1, 3 and 5 ask for 9, 2 and 4, players 2, 4 and 6 for -1, 1 and 3. Both bad requests
    // end in body 0, as each team hands out its own bodies.
    Play({9, -1, 2, 1, 4, 3});
    EXPECT_TRUE(log.Contains("Player 1 asked for body 9, which is none; it takes body 0", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Player 2 asked for body -1, which is none; it takes body 0", engine::LogLevel::Warning));
    EXPECT_EQ(P(1).Pinfo->Appearance.BodyNum, 0);
    EXPECT_EQ(Art(1).skeleton, "ZaptorVexa");
    EXPECT_EQ(Art(2).skeleton, "ZaptorVexa");
    EXPECT_EQ(Art(3).skeleton, "Ninjama") << "a body still in the bag is granted";
    EXPECT_EQ(CharacterArt::ArtName(static_cast<Characters>(9)), "ZaptorVexa");
}

}  // namespace
}  // namespace matchtest
