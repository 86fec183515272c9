/*
 * Builds the player records for a match on one device and the fixed owners that belong to no
 * person. CreateLocalPlayerinfo fills the pairs from the local name and appearance, then seats
 * them, and settles colours last.
 */
#include "match/PlayerInfoFromNET.h"

#include <string>

#include "core/Constants.h"
#include "core/References.h"
#include "match/AssignSpawnPosition.h"

namespace {

// Generated account names carry the default name; those players are shown as unnamed.
std::string LocalPlayerName() {
    std::optional<std::string> name = Online().MyDisplayName();
    // The default name counts wherever it appears in the display name, not only when it is the
    // whole name.
    if (!name || name->empty() || name->find(Constants::DefaultName) != std::string::npos) return "Unnamed";
    return *name;
}

PlayerAppearance LocalAppearance() { return Refs::Ref ? Refs::Ref->LocalAppearance : PlayerAppearance{}; }

}  // namespace

PlayerInfos PlayerInfoFromNET::CreateLocalPlayerinfo(std::optional<int> rightplayercolpal, int numPlayersPerTeam) {
    const std::string leftName = LocalPlayerName();
    const PlayerAppearance local = LocalAppearance();
    PlayerInfos players;
    // Pair k gets numbers 2k - 1 and 2k, so the second pair is players 3 and 4.
    for (int k = 1; k <= numPlayersPerTeam; ++k) {
        auto left = std::make_shared<PlayerInfo>();
        left->PlayerNum = 2 * k - 1;
        left->LeftOrRight = LeftRight::Left;
        left->TeamNum = 1;
        left->HomeBaseID = 0;
        left->Name = leftName;
        left->Appearance.Colour = local.Colour;
        left->Appearance.BodyNum = GetLocalBodNum(numPlayersPerTeam, k - 1, k, true);
        players.push_back(left);

        auto right = std::make_shared<PlayerInfo>();
        right->PlayerNum = 2 * k;
        right->LeftOrRight = LeftRight::Right;
        right->TeamNum = 2;
        right->HomeBaseID = 1;
        right->Name = "ZaptorTron";
        // Differs from the local colour in every case: 1 gives 0, and anything else gives 1.
        right->Appearance.Colour = local.Colour == 1 ? 0 : 1;
        right->Appearance.BodyNum = 1;
        right->Appearance.VisorNum = 1;
        players.push_back(right);
    }
    AssignSpawnPosition::SetLocalPositions(players);
    // Must precede the colour rule, since a requested colour can match the left player's. With 3
    // on both sides, the right one ends as -3.
    if (rightplayercolpal && players.size() > 1) players[1]->Appearance.Colour = *rightplayercolpal;
    IfSameColorSwap(players);
    return players;
}

int PlayerInfoFromNET::GetLocalBodNum(int, int, int, bool myplayer) {
    return myplayer ? LocalAppearance().BodyNum : 1;
}

// One number serves as player, team and home base.
PlayerInfo PlayerInfoFromNET::FixedOwner(int num, int palette, const char* name) {
    PlayerInfo owner;
    owner.PlayerNum = num;
    owner.TeamNum = num;
    owner.HomeBaseID = num;
    owner.Appearance.Colour = palette;
    owner.Name = name;
    return owner;
}

PlayerInfo PlayerInfoFromNET::CreateNeutralPlayer() {
    return FixedOwner(Constants::NeutralPlayerNum, Constants::NeutralPlayerColorPaletteIndex, "Neutral");
}

PlayerInfo PlayerInfoFromNET::CreateUniversalPlayer() { return FixedOwner(Constants::UniversalPlayerNum, 5, "Universal"); }

void PlayerInfoFromNET::IfSameColorSwap(PlayerInfos& Players) {
    if (Players.size() != 2 || Players[0]->Appearance.Colour != Players[1]->Appearance.Colour) return;
    const int shared = Players[0]->Appearance.Colour;
    for (auto& player : Players) {
        // Only the right record is changed, so the left player keeps the chosen colour.
        if (player->LeftOrRight != LeftRight::Right) continue;
        player->Appearance.Colour = shared == 0 ? 1 : shared == 1 ? 0 : -shared;
    }
}
