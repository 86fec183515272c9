/*
 * Checks the colour helpers in two groups. The plain tests need no world: they call the hue,
 * saturation and brightness operations and the rainbow formula with fixed inputs. The PaletteTest
 * ones build components in the fixture's world and compare what they show with the palettes from
 * colours(). Calculated colours are compared with a tolerance, palette colours exactly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PaletteFixture.h"
#include "core/Tools.h"
#include "core/services/OnlineServices.h"
#include "engine/Time.h"
#include "frontend/ColorCycleText.h"
#include "frontend/ColorSwatch.h"
#include "frontend/Colorx.h"
#include "frontend/LobbyColours.h"
#include "match/MatchData.h"

using namespace frontendtest;
using engine::Color;

namespace {

// Going through hue and back leaves rounding errors, hence the tolerance on each channel. Alpha is
// compared too, so an operation that loses it fails.
void ExpectColour(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST(Colorx, EachOperationReplacesOneComponentOfTheGivenColourAndKeepsItsAlpha) {
    const Color red(1, 0, 0, 0.5f);
    struct Case {
        void (*op)(const Color&, Color&);
        Color expected;
    };
    // A whole number counts in 360ths for all three components, and a float is the fraction
    // itself. On red, hue 120 gives green, hue 0.5f gives cyan, and saturation 180 is one half.
    const Case cases[] = {
        {[](const Color& c, Color& out) { Colorx::H(c, 120, out); }, Color(0, 1, 0, 0.5f)},
        {[](const Color& c, Color& out) { Colorx::H(c, 0.5f, out); }, Color(0, 1, 1, 0.5f)},
        {[](const Color& c, Color& out) { Colorx::S(c, 180, out); }, Color(1, 0.5f, 0.5f, 0.5f)},
        {[](const Color& c, Color& out) { Colorx::S(c, 0.0f, out); }, Color(1, 1, 1, 0.5f)},
        {[](const Color& c, Color& out) { Colorx::B(c, 180, out); }, Color(0.5f, 0, 0, 0.5f)},
        {[](const Color& c, Color& out) { Colorx::B(c, 0.25f, out); }, Color(0.25f, 0, 0, 0.5f)},
    };
    for (const Case& c : cases) {
        Color out = Color::blue();  // never read: the operations work from the given colour
        c.op(red, out);
        ExpectColour(out, c.expected);
    }
}

// Red has hue 0 and green 1/3, so halfway is 1/6, a full-strength yellow; mixing the channels
// directly would give a darker (0.5, 0.5, 0). Alpha is blended as well, from 0 and 1 to 0.5.
TEST(Colorx, SlerpBlendsInHueSaturationAndBrightness) {
    ExpectColour(Colorx::Slerp(Color::red(), Color::green(), 0), Color::red());
    ExpectColour(Colorx::Slerp(Color::red(), Color::green(), 1), Color::green());
    ExpectColour(Colorx::Slerp(Color::red(), Color::green(), 0.5f), Color(1, 1, 0, 1));  // through yellow
    ExpectColour(Colorx::Slerp(Color(1, 0, 0, 0), Color::red(), 0.5f), Color(1, 0, 0, 0.5f));
}

// The hue is the time less a tenth per order, wrapped into one turn: time 0 with order 5 gives
// -0.5, which wraps to 0.5, cyan. Time 0.8 with order 3 lands on the same 0.5 as time 0.5 with
// order 0.
TEST(ColorCycleText, TheHueTurnsOnceASecondAndEachOrderLagsATenth) {
    ExpectColour(ColorCycleText::ColourAt(0, 5), Color::cyan());
    ExpectColour(ColorCycleText::ColourAt(0, 0), Color::red());
    ExpectColour(ColorCycleText::ColourAt(1.5f, 0), Color::cyan());
    ExpectColour(ColorCycleText::ColourAt(0.8f, 3), ColorCycleText::ColourAt(0.5f, 0));
}

TEST_F(PaletteTest, ARainbowTextTakesItsColourEveryFrame) {
    auto* text = world.CreateGameObject("title")->AddComponent<engine::Text>();
    auto* cycle = text->gameObject()->AddComponent<ColorCycleText>();
    cycle->_Text = text;
    cycle->order = 2;
    world.RunFrames(10);
    ExpectColour(text->color, ColorCycleText::ColourAt(engine::Time::timeSinceLevelLoad(), 2));
}

TEST_F(PaletteTest, ASwatchShowsBothColoursOfItsPalette) {
    engine::GameObject& root = *world.CreateGameObject("swatch");
    auto* swatch = root.AddComponent<ColorSwatch>();
    swatch->Body = world.CreateGameObject("body", &root.transform())->AddComponent<engine::SpriteRenderer>();
    swatch->HighLight =
        world.CreateGameObject("light", &root.transform())->AddComponent<engine::SpriteRenderer>();
    // Both renderers must be set by now, because Init colours them at once: no frame runs before
    // the checks.
    swatch->Init(-4);
    const ColourPalette palette = colours().GetPalette(-4);
    EXPECT_EQ(swatch->Body->color, palette.BaseColour);
    EXPECT_EQ(swatch->HighLight->color, palette.HighLightColour);
}

// Keeps the match as a plain member, so a test can fill it before handing the service over.
class PendingLobby : public OnlineServices {
public:
    MatchData data;
    MatchData* PendingMatchData() override { return &data; }
};

TEST_F(PaletteTest, LobbyChatNamesTakeTheirMembersHighlightAndGreenOutsideALobby) {
    EXPECT_EQ(LobbyColours::HighLightColorFromPlayerNum(2), Color::green());
    auto lobby = std::make_unique<PendingLobby>();
    PlayerMatchData member;
    member.Num = 2;
    member.Col = -3;
    lobby->data.AddPlayer(member);
    // The member has to be added before this line, as the move leaves lobby null.
    Service<OnlineServices>::Install(std::move(lobby));
    EXPECT_EQ(LobbyColours::HighLightColorFromPlayerNum(2), colours().GetPalette(-3).HighLightColour);
    EXPECT_EQ(LobbyColours::HighLightColorFromPlayerNum(5), Color::green());  // not in the lobby
    // The installed service outlives the test body, so it is taken out here to keep later tests
    // from finding this lobby.
    Service<OnlineServices>::Uninstall();
}

}  // namespace
