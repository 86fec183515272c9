/*
 * Checks what the energy network shows: which bars and circle a block's connection lines switch on
 * and in which colours, and how a reactor's inner ball, its symbol and an emitted ball's glow
 * change over time. The helpers read renderers directly, so the assertions see what would be drawn
 * and not only what was requested. One fixture reaches a block's lines through its role; the other
 * extends it with a reactor already standing on a fuel node, whose ball therefore starts growing
 * before a test body runs. Time advances only through RunFrames, at 60 frames to the second.
 */
#include <gtest/gtest.h>

#include "EnergyFixture.h"
#include "arena/TeamsManager.h"
#include "arena/energy/BallMaker.h"
#include "arena/energy/EnergyLines.h"
#include "arena/energy/Pgen.h"
#include "arena/energy/PgenArt.h"
#include "engine/Renderer.h"
#include "engine/Templates.h"

using namespace energytest;

namespace {

bool On(const EnergyLines::Line& line) {
    return line->enabled();
}

engine::Color ColourOf(const EnergyLines::Line& line) {
    return line->material.GetColor("_Color0");
}

// Counts the circle and both sets of bars, each bool adding 0 or 1, so a result of 0 means that
// nothing at all is lit.
int EnabledCount(const EnergyLines& lines) {
    int on = On(lines.CentreCircle);
    for (const auto* group : {&lines.Lines, &lines.PipeLines})
        for (const auto& line : *group) on += On(line);
    return on;
}

// Remembers whether it was last told it is connected.
class ConnectArt : public BlockArt {
public:
    // Empty until the first call. An empty optional does not equal false, so a check against false
    // also proves that Connect was called.
    std::optional<bool> connected;
    void Connect(bool Connected) override { connected = Connected; }
};

class LooksTest : public EnergyTest {
protected:
    static EnergyLines& LinesOf(const Block& block) { return *block.Energon->ConnectionLines; }
};

struct LonePipeCase {
    std::vector<Direction> letters;  // directions the pipe may not connect in
    int lines;
    bool circle;
    std::vector<Direction> notConnected;
};

class LonePipeTest : public LooksTest, public ::testing::WithParamInterface<LonePipeCase> {};

TEST_P(LonePipeTest, APipeShowsAStubTowardEveryAllowedDirectionAndACircleAtThreeOrMore) {
    const LonePipeCase& c = GetParam();
    // The pipe has no neighbours, so what is lit follows from the refused directions alone:
    // refusing Right leaves 4 - 1 = 3 bars and the circle, refusing Left and Right leaves 2 bars
    // and no circle.
    const EnergyLines& lines = LinesOf(Pipe({0, 0}, c.letters));

    EXPECT_EQ(lines.HowManyConnections(), c.lines);
    EXPECT_EQ(On(lines.CentreCircle), c.circle);
    // Compared as vectors, so order counts: the directions must come back in the order they were
    // given, not in the Up, Right, Down, Left order of the bars.
    EXPECT_EQ(lines.GetNotConnected(), c.notConnected);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(On(lines.PipeLines[i]), On(lines.Lines[i])) << "line " << i;
}

using D = Direction;
INSTANTIATE_TEST_SUITE_P(Letters, LonePipeTest,
                         ::testing::Values(LonePipeCase{{}, 4, true, {}},
                                           LonePipeCase{{D::Right}, 3, true, {D::Right}},
                                           LonePipeCase{{D::Left, D::Right}, 2, false, {D::Left, D::Right}},
                                           LonePipeCase{{D::Up, D::Down, D::Left, D::Right},
                                                        0,
                                                        false,
                                                        {D::Up, D::Down, D::Left, D::Right}}));

TEST_F(LooksTest, EachLineRunsFromTheCentreToTheEdgeOfItsDirection) {
    const EnergyLines& lines = LinesOf(Pipe({3, 2}));
    const engine::Vector3 edges[] = {
        {3, 2.5f, 0}, {3.5f, 2, 0}, {3, 1.5f, 0}, {2.5f, 2, 0}};  // Up, Right, Down, Left
    for (int i = 0; i < 4; ++i) {
        // The local point (0, 0.5) is the bar's far end. Taking it to world space checks position,
        // rotation and scale together: for Up, the pipe at (3, 2) must reach (3, 2.5).
        const engine::Vector3 tip = lines.Lines[i]->transform().TransformPoint({0, 0.5f, 0});
        EXPECT_NEAR(tip.x, edges[i].x, 1e-4f) << "line " << i;
        EXPECT_NEAR(tip.y, edges[i].y, 1e-4f) << "line " << i;
    }
}

TEST_F(LooksTest, ARoleWithoutConnectionLinesNeverShowsOne) {
    Block* pipe = engine::Instantiate<Block>("EnergyPipe", engine::Vector3{0, 0, 0}, engine::Vector3{});
    pipe->TeamNum = pipe->PlayerNum = 1;
    // Set before Init, because Init is what puts the block into the grid and the reactors that
    // follow connect to it there.
    pipe->Energon->NoConnectionLines = true;
    pipe->Init();
    Reactor({1, 0});
    Reactor({0, 1});

    // Three elements in one grid prove that the pipe did join both reactors, so the zero lit lines
    // below come from the flag and not from a block left alone.
    EXPECT_EQ(GridOf(*pipe)->Elements.size(), 3u);
    EXPECT_EQ(EnabledCount(LinesOf(*pipe)), 0);
    EXPECT_EQ(LinesOf(*pipe).GetNotConnected().size(), 4u);
}

TEST_F(LooksTest, AnElementCountsAsConnectedWithTwoLinesOrMore) {
    Block& probe = Probe({0, 0});
    auto* art = probe.gameObject()->AddComponent<ConnectArt>();
    probe._BlockArt = art;

    Reactor({1, 0});
    EXPECT_EQ(art->connected, false);
    Block& left = Reactor({-1, 0});
    EXPECT_EQ(art->connected, true);
    // Drops the probe from two lines to one, which must be reported again as not connected. Index
    // 3 below is Left, the side the block was taken from.
    PickUp(left);
    EXPECT_EQ(art->connected, false);
    EXPECT_FALSE(On(LinesOf(probe).Lines[3]));
}

TEST_F(LooksTest, LinesTakeTheGivenPaletteElseTheirBlocksTeamElseTheTeamNumberElsePaletteZero) {
    MakePlayer(2, 2);
    // The colours 3 and 5 differ from the team numbers 1 and 2, so a palette looked up by team
    // number instead of by the team's colour would fail.
    teams().Teams.find(1)->second.Color = 3;
    teams().Teams.find(2)->second.Color = 5;
    const ColourPalette given{engine::Color(0.1f, 0.2f, 0.3f, 1), engine::Color(0.7f, 0.8f, 0.9f, 1)};
    EnergyLines& bare = *engine::Instantiate<EnergyLines>("PowerLines");
    EnergyLines& team2Block = LinesOf(Probe({4, 4}, 0, 2));

    // Each row lacks the source that decided the row before it. The second asks with team number 1
    // but expects team 2's palette, 5, since the block's own team outranks the number; 77 belongs
    // to no team and falls back to palette 0.
    struct Case {
        const char* what;
        EnergyLines* lines;
        int teamnum;
        std::optional<ColourPalette> pal;
        ColourPalette expected;
    } cases[] = {
        {"given", &bare, 1, given, given},
        {"block's team", &team2Block, 1, std::nullopt, refs().GetPalette(5)},
        {"team number", &bare, 1, std::nullopt, refs().GetPalette(3)},
        {"unknown team", &bare, 77, std::nullopt, refs().GetPalette(0)},
    };
    for (const Case& c : cases) {
        // The bare lines are reused by three rows, so Up is already connected from the second of
        // them on: a repeated Connect must still recolour the bar.
        c.lines->Connect(Direction::Up, true, c.teamnum, Things::PipeSegment, c.pal);
        EXPECT_EQ(ColourOf(c.lines->Lines[0]), c.expected.HighLightColour) << c.what;
        EXPECT_EQ(ColourOf(c.lines->PipeLines[0]), c.expected.BaseColour) << c.what;
    }
}

// A grid being rebuilt holds its elements' lines: asks are only noted until the release, which
// ends where asking them one by one would have ended; a later "off" cancels a noted "on".
TEST_F(LooksTest, HeldLinesShowOnlyOnReleaseWithTheirPaletteAndCircle) {
    EnergyLines& held = *engine::Instantiate<EnergyLines>("PowerLines");
    EnergyLines& direct = *engine::Instantiate<EnergyLines>("PowerLines");
    held.Hold();
    for (EnergyLines* lines : {&held, &direct}) {
        // Up is asked for twice and must count once. Right is asked for and then withdrawn, which
        // leaves Up, Left and Down: three lines, enough for the circle.
        for (Direction dir : {Direction::Up, Direction::Left, Direction::Down, Direction::Up, Direction::Right})
            lines->Connect(dir, true, 1, Things::MapPipeSegment);
        lines->Connect(Direction::Right, false, 1, Things::MapPipeSegment);
    }
    EXPECT_EQ(EnabledCount(held), 0);

    held.Release();
    EXPECT_EQ(held.HowManyConnections(), 3);
    EXPECT_TRUE(On(held.CentreCircle));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(On(held.Lines[i]), On(direct.Lines[i])) << "line " << i;
        EXPECT_EQ(On(held.PipeLines[i]), On(direct.PipeLines[i])) << "line " << i;
        // Colours are compared only for lit bars; what colour an unlit bar holds is left open.
        if (On(direct.Lines[i])) {
            EXPECT_EQ(ColourOf(held.Lines[i]), ColourOf(direct.Lines[i])) << "line " << i;
        }
    }
    EXPECT_EQ(ColourOf(held.CentreCircle), ColourOf(direct.CentreCircle));
}

class ReactorLookTest : public LooksTest {
protected:
    ReactorLookTest() {
        FuelNode({0, 0}, DamageType::OneNormal);  // one ball every 2 s
        reactor = static_cast<Pgen*>(Reactor({0, 0}).Energon.get());
    }
    // This initialiser runs before the constructor body although it stands below it, so it does
    // not overwrite the pointer set there.
    Pgen* reactor = nullptr;

    BallMaker& maker() { return *reactor->_BallMaker; }
    const ColourPalette& palette() { return reactor->_PgenArt->Palette; }
    float BallScale() { return maker().BallParent->transform().localScale().x; }
    engine::Color SymbolColour() { return reactor->_PgenArt->Symbol->material.GetColor("_Color0"); }
    engine::Color Glow(float t) {
        return engine::Color::Lerp(palette().BaseColour, palette().HighLightColour, t);
    }
};

TEST_F(ReactorLookTest, TheInnerBallGrowsOverOneProductionTimeAsTheSymbolBrightens) {
    ASSERT_TRUE(reactor->_BallMaker && reactor->_PgenArt);
    EXPECT_TRUE(maker().BallParent->activeSelf());
    EXPECT_FLOAT_EQ(BallScale(), BallMaker::EballMinScale);
    // The symbol does not start at the plain base colour but already PgenMinGlow of the way toward
    // the highlight.
    EXPECT_EQ(SymbolColour(), Glow(PgenArt::PgenMinGlow));

    RunFrames(60);  // one second of the fixed clock: half way
    EXPECT_NEAR(BallScale(), (BallMaker::EballMinScale + BallMaker::EballMaxScale) / 2, 0.01f);

    // 60 + 62 = 122 frames, two more than the 120 of a 2 s production, so the scale must also stop
    // at its maximum and not grow past it.
    RunFrames(62);  // a frame's time counts from the next frame on
    EXPECT_FLOAT_EQ(BallScale(), BallMaker::EballMaxScale);
    EXPECT_EQ(SymbolColour(), palette().HighLightColour);
}

TEST_F(ReactorLookTest, EachEmissionRestartsTheBallSmallAndStoppingHidesIt) {
    RunFrames(130);
    ASSERT_FLOAT_EQ(BallScale(), BallMaker::EballMaxScale);

    Block& self = *reactor->GetBlock();
    // The path is a single cell, the reactor's own. Only the emission matters here: the ball must
    // drop to its smallest scale at once, without a frame passing.
    reactor->EmitThisBall({std::make_shared<std::vector<Coord>>(1, Coord{0, 0}), {}, &self});
    EXPECT_FLOAT_EQ(BallScale(), BallMaker::EballMinScale);

    PickUp(self);
    EXPECT_FALSE(maker().BallParent->activeSelf());
    // Stopped, the symbol falls to the base colour itself, below the minimum glow of a working
    // reactor.
    EXPECT_EQ(SymbolColour(), palette().BaseColour);
}

// Where nothing is drawn the growth and the pop are skipped (docs/engine.md), not the ball itself.
TEST_F(ReactorLookTest, AWorldThatDrawsNothingShowsTheBallButNeitherGrowsItNorPopsTheGlow) {
    world.SetVisualsShown(false);
    maker().Stop();  // the growth that began as the reactor was placed, in a world that drew
    Block& self = *reactor->GetBlock();
    reactor->EmitThisBall({std::make_shared<std::vector<Coord>>(1, Coord{0, 0}), {}, &self});
    // One second is half a production time, when a growing ball would be midway between its two
    // scales.
    RunFrames(60);
    EXPECT_TRUE(maker().BallParent->activeSelf());
    EXPECT_FLOAT_EQ(BallScale(), BallMaker::EballMinScale);

    engine::GameObject* ball = engine::Instantiate("EnergyBall");
    const engine::Transform& glow = *ball->transform().GetChild(0);
    const engine::Vector3 rest = glow.localScale();
    RunFrames(1);
    EXPECT_EQ(glow.localScale(), rest);
}

TEST_F(LooksTest, AReactorOffAFuelNodeShowsNoBall) {
    const Pgen& idle = static_cast<const Pgen&>(*Reactor({0, 0}).Energon);
    // The ball maker exists even away from a fuel node; only its ball stays inactive.
    ASSERT_TRUE(idle._BallMaker);
    EXPECT_FALSE(idle._BallMaker->BallParent->activeSelf());
}

TEST_F(LooksTest, ABallsGlowPopsWhenTheBallIsMadeAndSettlesBack) {
    engine::GameObject* ball = engine::Instantiate("EnergyBall");
    engine::Transform& glow = *ball->transform().GetChild(0);
    const engine::Vector3 rest = glow.localScale();

    RunFrames(1);
    EXPECT_GT(glow.localScale().x, rest.x * 1.4f);
    // Exact equality after the pop means that the settling ends on the resting scale itself and
    // leaves no rounding remainder.
    RunFrames(18);  // 0.3 s
    EXPECT_EQ(glow.localScale(), rest);
}

}  // namespace
