#pragma once
// The versus screen shown as a match is found: the left side's player against the right side's,
// each with name, character and colours, over two giant beams in the sides' colours (the left
// player's along the bottom, the right player's along the top). The count-in makes it from the
// Versus template and removes it 2.2 s later.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "engine/RendererFigures.h"

class AllCharactersForMenu;
class KruvZaptorBeam;
class Player;
class Team;

// One side: the player's display name, its character's name, a box in its highlight colour and
// the character in its colours. A computer opponent shows its personality's name and no player name.
class VSCharacter : public engine::Component {
public:
    engine::Handle<engine::TextMesh> CharacterName, PlayerName;
    engine::Handle<engine::SpriteRenderer> ColoredBox;
    engine::Handle<AllCharactersForMenu> Character;

    void Init(Player& player);
};

class newVS : public engine::Component {
public:
    engine::Handle<KruvZaptorBeam> GiantZaptorTop, GiantZaptorBottom;
    engine::Handle<VSCharacter> LeftVsCharacter, RightVsCharacter;

    void SetLeftPlaya(Team& team);
    void SetRightPlaya(Team& team);

    // The template: sides and beams laid out around the root.
    static void Build(engine::GameObject& root);

protected:
    void Start() override;
};
