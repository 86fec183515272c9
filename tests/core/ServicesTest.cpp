/*
 * Checks the small services around the game core: the answers given while no service is installed,
 * stick input and direction snapping, computer player personalities, palettes, team colours and
 * sound panning. Installed services and the Constants preferences are shared by the whole process,
 * so a test that changes one puts it back before it ends. Other tests call static lookups or build
 * their own World, and compare the answers with fixed numbers.
 */
#include <gtest/gtest.h>

#include "core/Constants.h"
#include "core/services/AIPersonalities.h"
#include "core/services/EditorServices.h"
#include "core/services/FrontEndServices.h"
#include "core/services/InputServices.h"
#include "core/services/OnlineServices.h"
#include "core/services/PlayerColours.h"
#include "core/services/StickInput.h"
#include "core/services/TutorialServices.h"
#include "engine/Log.h"
#include "engine/World.h"

TEST(Services, NullServicesAnswerOfflineAndWaitingCallersGoOn) {
    EXPECT_EQ(Online().WhatsMyPeerID(), 1);
    EXPECT_FALSE(Online().RealTimeSessionInProgress());
    EXPECT_EQ(Online().PendingGameOptions(), nullptr);
    bool stopped = false, tapped = false;
    // Both callbacks have to run before their call returns, since the flags are locals captured by
    // reference and are read just below. A caller waiting for the callback would otherwise stay
    // stuck while nothing is installed.
    Online().StopSearch([&] { stopped = true; });
    Tutorial().ShowInterTitle("Final test", "Beat the bot", true, [&] { tapped = true; });
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(tapped);
    EXPECT_FALSE(FrontEnd().FoundMatchStingLength());

    struct HostOnline : OnlineServices {
        bool IAmHost() const override { return true; }
    };
    Service<OnlineServices>::Install(std::make_unique<HostOnline>());
    EXPECT_TRUE(Online().IAmHost());
    // Uninstalling must bring the default answer back. HostOnline would otherwise stay in place
    // for later tests.
    Service<OnlineServices>::Uninstall();
    EXPECT_FALSE(Online().IAmHost());
}

TEST(Services, BaseControlSchemeForwardsStickToAxisAndRemembersPresses) {
    struct Counting : ControlScheme {
        int axis = 0;
        void AxisOne(Direction) override { ++axis; }
    } scheme;
    // Only AxisOne is overridden, so a count of 1 shows that the base AxisOneStick passes the move
    // on through the virtual call.
    scheme.AxisOneStick(Direction::Left);
    EXPECT_EQ(scheme.axis, 1);
    scheme.SetLastPressedKey(Direction::Down);
    EXPECT_EQ(scheme.LastDirPressed, Direction::Down);
}

TEST(Services, StickDirections) {
    struct Case {
        float h, v;
        Direction dir;
        bool moved;
    };
    const Case cases[] = {{0.5f, 0.5f, Direction::Right, true},  // ties go to the horizontal axis
                          {-0.6f, 0.2f, Direction::Left, true},
                          {0.1f, -0.9f, Direction::Down, true},
                          {0.2f, 0.3f, Direction::Right, false},
                          {0.4f, 0, Direction::Right, false}};  // at the threshold is not beyond it
    for (const Case& c : cases) {
        // When neither axis is beyond 0.4 the direction is Right with moved false, even for (0.2,
        // 0.3) where the vertical axis is larger. Callers have to look at moved before they use
        // the direction.
        const auto [dir, moved] = StickInput::GetDirectionFromStickAxes(c.h, c.v, 0.4f);
        EXPECT_EQ(dir, c.dir) << c.h << "," << c.v;
        EXPECT_EQ(moved, c.moved) << c.h << "," << c.v;
    }
}

TEST(Services, SnapMoveDirectionFollowsTheCardinalityPreference) {
    // The preference is global and is restored on the last line. The checks between are EXPECT
    // rather than ASSERT, so a failed one still reaches that line.
    const float saved = Constants::GetControlFloat(ControlPrefs::FreemoveCardinality);
    const engine::Vector2 stick{0.8f, 0.5f};
    Constants::SetControlFloat(ControlPrefs::FreemoveCardinality, 0);
    EXPECT_EQ(SnapVec::SnapMoveDirection(stick), stick);
    Constants::SetControlFloat(ControlPrefs::FreemoveCardinality, 4);
    // The stick points about 32 degrees up from the right. With four directions the nearest is 0
    // degrees, giving (1, 0); with eight it is 45 degrees, giving equal x and y.
    const engine::Vector2 four = SnapVec::SnapMoveDirection(stick);
    EXPECT_NEAR(four.x, 1, 1e-6f);
    EXPECT_NEAR(four.y, 0, 1e-6f);
    Constants::SetControlFloat(ControlPrefs::FreemoveCardinality, 8);
    const engine::Vector2 eight = SnapVec::SnapMoveDirection(stick);
    EXPECT_NEAR(eight.x, eight.y, 1e-6f);
    EXPECT_EQ(SnapVec::SnapMoveDirection({0, 0}), engine::Vector2(0, 0));
    Constants::SetControlFloat(ControlPrefs::FreemoveCardinality, saved);
}

TEST(Services, PersonalitiesAreSharedExceptTheDefault) {
    auto bot = AIPersonalities::GetPersonality(AIPersonas::TutorialBot);
    EXPECT_EQ(bot->Name, "ZaptorTron 9000");
    // This compares the handles and not the contents, so a second request has to return the same
    // object. Changes made through one handle are therefore seen by other holders.
    EXPECT_EQ(bot, AIPersonalities::GetPersonality(AIPersonas::TutorialBot));
    auto defender = AIPersonalities::GetPersonality(AIPersonas::Defender);
    EXPECT_EQ(defender->ColorsIndex, 7);
    EXPECT_TRUE(defender->DefendPgens && defender->SuperDefendBase && defender->BuildSuperZaptors);
    EXPECT_FALSE(defender->BuildCheez);
    EXPECT_EQ(AIPersonalities::GetPersonality(AIPersonas::Vedeviz)->Name, "AggroTron");
    auto fresh = AIPersonalities::GetPersonality(AIPersonas::Default);
    EXPECT_NE(fresh, AIPersonalities::GetPersonality(static_cast<AIPersonas>(42)));
    EXPECT_EQ(fresh->Name, "Default");
    EXPECT_FLOAT_EQ(fresh->Speed, 1.1f);
}

TEST(Services, PalettesByNumber) {
    engine::World world;
    auto* colours = world.CreateGameObject("Colours")->AddComponent<playerColours>();
    const ColourPalette red{{0.5f, 0, 0, 1}, {1, 0, 0, 1}};
    colours->Players = {ColourPalette{}, red};
    colours->Universal = ColourPalette{{0.2f, 0.2f, 0.2f, 1}, {1, 1, 1, 1}};
    EXPECT_EQ(colours->GetPalette(1), red);
    EXPECT_EQ(colours->GetPalette(1001), colours->Universal);
    const ColourPalette turned = colours->GetPalette(-1);  // red turned half way round: cyan
    EXPECT_NEAR(turned.HighLightColour.g, 1, 1e-5f);
    EXPECT_NEAR(turned.HighLightColour.r, 0, 1e-5f);
    engine::LogCapture log;
    // Players has entries 0 and 1, so 2 is just past the end. A negative number is looked up
    // without its sign, so -7 asks for 7 and fails too. Both give a default palette.
    EXPECT_EQ(colours->GetPalette(2), ColourPalette{});
    EXPECT_EQ(colours->GetPalette(-7), ColourPalette{});
    EXPECT_TRUE(log.Contains("No palette -7"));
}

TEST(Services, FakeTeamColoursCycleThroughThePlayerPalettes) {
    EXPECT_EQ(FakeTeamColours::GetFakeTeamColor(1, 11), 0);
    EXPECT_EQ(FakeTeamColours::GetFakeTeamColor(3, 11), 2);
    // The answers fit the first number less one, wrapped at one less than the second: 12 gives 11
    // modulo 10, which is 1, and 0 gives -1, which wraps to 9. With a second number of 1 there is
    // nothing to wrap over, and the answer is 0.
    EXPECT_EQ(FakeTeamColours::GetFakeTeamColor(12, 11), 1);
    EXPECT_EQ(FakeTeamColours::GetFakeTeamColor(0, 11), 9);
    EXPECT_EQ(FakeTeamColours::GetFakeTeamColor(5, 1), 0);
}

TEST(Services, PanBySide) {
    EXPECT_EQ(SFXPanDecider::GetPanValue(LeftRight::Left), -0.75f);
    EXPECT_EQ(SFXPanDecider::GetPanValue(LeftRight::Right), 0.75f);
    // Without a side the sound is panned as for the right.
    EXPECT_EQ(SFXPanDecider::GetPanBySide(std::nullopt), 0.75f);
}
