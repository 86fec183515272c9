#include "match/MatchTemplates.h"

#include "arena/Block.h"
#include "core/Prefabs.h"
#include "engine/RendererFigures.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "match/CharacterArt.h"
#include "match/FreeMove.h"
#include "match/Move.h"
#include "match/MatchScreenTemplates.h"
#include "match/Player.h"
#include "match/PlayerInGameName.h"
#include "match/PlayerSounds.h"

namespace {

// The character: its body block on the solids grid, its stepping and gliding, its sounds and,
// below it, its name label. Its art is the record's body, made when it is initialised.
void BuildPlayer(engine::GameObject& root) {
    auto* body = root.AddComponent<Block>();
    body->WhatAmI = Things::Player;
    body->SpawnArtOnAwake = false;
    auto* player = root.AddComponent<Player>();
    player->_Block = body;
    body->_Player = player;
    auto* move = root.AddComponent<Move>();
    move->_Player = player;
    player->_Move = move;
    auto* freeMove = root.AddComponent<FreeMove>();
    freeMove->_Player = player;
    player->_FreeMove = freeMove;
    for (auto* sound : {&player->Buy, &player->Sell, &player->Hurt, &player->Die, &player->PlaceBlock,
                        &player->PickupBlock, &player->Negatory})
        *sound = root.AddComponent<engine::AudioSource>();
    PlayerSounds::Assign(*player);

    engine::GameObject* label = engine::CreateGameObject("Name", &root.transform());
    label->transform().SetLocalPosition({0, -0.6f, 0});
    auto* name = label->AddComponent<PlayerInGameName>();
    name->Name = label->AddComponent<engine::TextMesh>();
    name->Name->characterSize = 0.28f;  // about a third of a cell tall
    name->Name->anchor = engine::TextAnchor::UpperCenter;
    name->Name->sortingLayerName = "ontop";
    label->SetActive(false);  // the in-match display shows the names when asked
    player->NameDisplay = name;
}

}  // namespace

void MatchTemplates::Register() {
    const Prefabs names;
    engine::Templates::Register(names.Player, BuildPlayer);
    CharacterArt::Register();
    MatchScreenTemplates::Register();
}
