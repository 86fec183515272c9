#pragma once
// The game-wide registry on the persistent object, reached everywhere through Refs::Ref: the match
// launcher, the template table, the palettes, the three grids of things, the arena's players and
// teams, the local player's looks and the default game options. Every scene start with a spawner
// resets the arena part (grids, players, teams) before the scene registers anything.
//
// Types of later subsystems are only named here. Players are held as PlayerBase handles; the
// teams and the default game options are made on first use after each reset by the accessors
// below, which are templates so that the arena's TeamsManager and the maps' MatchGameOptionsData
// are complete where they are called (Refs::Ref->Teams().GetTeamColour(...)).

#include <memory>
#include <string>
#include <vector>

#include "core/Direction.h"
#include "core/PlayerAppearance.h"
#include "core/PlayerBase.h"
#include "core/ThingGrid.h"
#include "core/services/ColourPalette.h"
#include "core/services/FrontEndServices.h"
#include "core/services/OnlineServices.h"
#include "core/services/PlayerColours.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"

class GameMaster;
class MatchGameOptionsData;
class MatchSearcher;
class MyMaterials;
class Player;
class Prefabs;
class TeamsManager;
class VFX;  // the arena's effects spawner, added to the persistent object by the arena
namespace engine {
class AudioMixer;
}

class References : public engine::Component {
public:
    bool Multiplayer = false;
    engine::Handle<GameMaster> GM;
    engine::Handle<Prefabs> _Prefabs;
    engine::Handle<playerColours> _playerColours;
    std::vector<std::string> PlayerSprites;
    std::vector<std::string> VisorSprites;  // by an appearance's visor number
    engine::Handle<VFX> _VFX;
    engine::AudioMixer* Mixer = nullptr;  // the game's one mixer, with the exposed volumes
    ThingGrid _SolidsGrid{&Players};
    ThingGrid _PowerNodes{&Players};
    ThingGrid PipeGrid{&Players};
    PlayerTable Players;
    PlayerAppearance LocalAppearance;
    engine::Handle<MatchSearcher> _MatchSearcher;
    engine::OrderedMap<LeftRight, engine::Handle<PlayerBase>> PlayersBySide;
    engine::Handle<::MyMaterials> MyMaterials;

    // Sets Refs::Ref to this registry, makes the palette object once, then clears the arena part.
    void RegisterAndReset();
    // Makes the palette object from the Colours template when there is none yet.
    void SpawnColours();
    // New empty grids, players, teams and players by side; nothing else changes.
    void ClearAll();

    template <class T = TeamsManager>
    T& Teams() {
        if (!teams_) teams_ = std::make_shared<T>();
        return static_cast<T&>(*teams_);
    }
    // The options used when the pending match's chain is incomplete.
    template <class O = MatchGameOptionsData>
    O& GenericGameOptions() {
        if (!genericGameOptions_) genericGameOptions_ = std::make_shared<O>();
        return static_cast<O&>(*genericGameOptions_);
    }
    // The arena's effective game options: the pending custom match's when its chain is complete.
    template <class O = MatchGameOptionsData>
    const O& GameOptions() {
        if (const MatchGameOptionsData* pending = Online().PendingGameOptions()) return *pending;
        return GenericGameOptions<O>();
    }

    template <class P = Player>
    P* GetPlayer(int playernum) const {
        return static_cast<P*>(FindPlayer(playernum));
    }
    // The palette of that number; an empty palette while there is no palette object.
    ColourPalette GetPalette(int index) const;
    ColourPalette CurrentLocalColor() const { return GetPalette(LocalAppearance.Colour); }
    // Number of player palettes, for the editor's team colour rule.
    int PlayerPaletteCount() const;

protected:
    void OnEnable() override { RegisterAndReset(); }

private:
    PlayerBase* FindPlayer(int playernum) const;

    std::shared_ptr<TeamsManager> teams_;
    std::shared_ptr<MatchGameOptionsData> genericGameOptions_;
};

struct Refs {
    Refs() = delete;
    // The registry in use; written only when a registry is enabled.
    inline static engine::Handle<References> Ref;
};
