/*
 * Prepares the registry for a scene: it becomes the one in use, makes its palettes if needed and
 * empties the arena state. Player and palette lookups answer null or empty when nothing is found.
 */
#include "core/References.h"

#include "core/Prefabs.h"
#include "engine/Log.h"
#include "engine/Templates.h"

void References::RegisterAndReset() {
    Refs::Ref = this;
    SpawnColours();
    ClearAll();
}

void References::SpawnColours() {
    if (_playerColours) return;
    if (!_Prefabs) {
        engine::Log::Warning("The registry has no template table; no palettes");
        return;
    }
    _playerColours = engine::Instantiate<playerColours>(_Prefabs->Colours, &transform());
}

void References::ClearAll() {
    // Each new grid gets the address of this registry's own player table, which is emptied in
    // place below.
    _SolidsGrid = ThingGrid(&Players);
    _PowerNodes = ThingGrid(&Players);
    PipeGrid = ThingGrid(&Players);
    Players.clear();
    teams_.reset();
    PlayersBySide.clear();
}

ColourPalette References::GetPalette(int index) const {
    return _playerColours ? _playerColours->GetPalette(index) : ColourPalette{};
}

int References::PlayerPaletteCount() const {
    return _playerColours ? int(_playerColours->Players.size()) : 0;
}

PlayerBase* References::FindPlayer(int playernum) const {
    auto found = Players.find(playernum);
    return found == Players.end() ? nullptr : found->second.get();
}

// Uses the local peer's ID as the player number. Without a registry or such a player the answer is
// 0.
int WhatsMyTeamNum() {
    if (!Refs::Ref) return 0;
    const PlayerBase* me = Refs::Ref->GetPlayer<PlayerBase>(Online().WhatsMyPeerID());
    return me ? me->PlayerTeamNum() : 0;
}
