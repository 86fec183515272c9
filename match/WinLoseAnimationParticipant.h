#pragma once
// One side of the win/lose screen: the player's character in its colours, a banner in its base
// colour, its display name, its character's name (a computer opponent shows its personality's
// name and no display name), its team's score and its rematch tick.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RendererFigures.h"

class AllCharactersForMenu;
class KruvUnlitColor;
class Player;
class Rematch;

class WinLoseAnimationParticipant : public engine::Component {
public:
    engine::Handle<AllCharactersForMenu> Characters;
    engine::Handle<KruvUnlitColor> Banner;
    engine::Handle<engine::TextMesh> Score, CharacterName, UserName;
    engine::Handle<Player> player;
    engine::Handle<Rematch> RematchReady;

    void Init(Player& playa);
};
