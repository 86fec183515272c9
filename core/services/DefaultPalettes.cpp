#include "core/services/DefaultPalettes.h"

#include <string>

#include "core/services/PlayerColours.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

namespace {

using engine::Color;

// Base colours are deep enough to carry white highlights; highlights bright enough to glow on the
// dark floor. Neighbouring numbers differ strongly in hue, since the team colour rule hands
// them out in order.
const ColourPalette kPlayers[] = {
    {Color(0.09f, 0.27f, 0.72f), Color(0.36f, 0.74f, 1.00f)},  // 0 blue: the local player
    {Color(0.72f, 0.11f, 0.09f), Color(1.00f, 0.44f, 0.30f)},  // 1 red: the opponent
    {Color(0.09f, 0.50f, 0.17f), Color(0.45f, 1.00f, 0.45f)},  // 2 green
    {Color(0.70f, 0.54f, 0.04f), Color(1.00f, 0.90f, 0.30f)},  // 3 yellow
    {Color(0.42f, 0.14f, 0.66f), Color(0.80f, 0.50f, 1.00f)},  // 4 purple
    {Color(0.04f, 0.47f, 0.50f), Color(0.35f, 1.00f, 0.95f)},  // 5 teal
    {Color(0.70f, 0.14f, 0.45f), Color(1.00f, 0.50f, 0.80f)},  // 6 pink
    {Color(0.76f, 0.34f, 0.04f), Color(1.00f, 0.70f, 0.25f)},  // 7 orange
    {Color(0.34f, 0.54f, 0.04f), Color(0.80f, 1.00f, 0.30f)},  // 8 lime
    {Color(0.18f, 0.18f, 0.60f), Color(0.56f, 0.60f, 1.00f)},  // 9 indigo
    {Color(0.55f, 0.56f, 0.62f), Color(1.00f, 1.00f, 1.00f)},  // 10 white: effects of unknown players
    {Color(0.34f, 0.35f, 0.39f), Color(0.70f, 0.72f, 0.76f)},  // 11 grey: neutral
    {Color(0.60f, 0.44f, 0.14f), Color(1.00f, 0.85f, 0.50f)},  // 12 bronze: the menu's character icon
};

}  // namespace

void DefaultPalettes::Fill(playerColours& colours) {
    colours.Players.assign(std::begin(kPlayers), std::end(kPlayers));
    colours.Universal = {Color(0.56f, 0.50f, 0.34f), Color(1.00f, 0.95f, 0.74f)};
    colours.Grid = Color(0.20f, 0.22f, 0.27f);
    colours.SidesHealthy = Color(0.35f, 0.90f, 0.40f);
    colours.SidesDead = Color(0.45f, 0.16f, 0.16f);
    colours.EmptyHoles = Color(0.06f, 0.06f, 0.08f);
    colours.NotEnoughMoney = Color(1.00f, 0.16f, 0.10f);
    colours.Damage = Color(1.00f, 0.26f, 0.20f);
    colours.MenuUnhighlighted = Color(0.62f, 0.64f, 0.70f);
    colours.MenuHighlighted = Color(1, 1, 1, 1);
    // Rows not selected stay readable over the backdrop, yet plainly dimmer than the selected one.
    colours.MenuBoxUnhighlighted = Color(1, 1, 1, 0.6f);
}

void DefaultPalettes::Register(std::string_view templateName) {
    engine::Templates::Register(std::string(templateName), [](engine::GameObject& root) {
        DefaultPalettes::Fill(*root.AddComponent<playerColours>());
    });
}
