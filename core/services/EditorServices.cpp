/*
 * Spreads team numbers over the palettes in turn: with 13 palettes, team 12 gets 11 and team 13
 * wraps to 0.
 */
#include "core/services/EditorServices.h"

#include "engine/Mathf.h"

int FakeTeamColours::GetFakeTeamColor(int teamnum, int playerPaletteCount) {
    // A single palette would make the Repeat length zero.
    if (playerPaletteCount < 2) return 0;
    return engine::Mathf::RoundToInt(
        engine::Mathf::Repeat(float(teamnum - 1), float(playerPaletteCount - 1)));
}
