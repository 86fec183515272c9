/*
 * Builds and drives a menu figure: AddTo creates a child object with a disabled figure and links
 * the two, then ShowCharacter sets its art and colours and enables it.
 */
#include "match/AllCharactersForMenu.h"

#include "engine/GameObject.h"
#include "engine/RendererFigures.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "match/CharacterArt.h"

void AllCharactersForMenu::ShowCharacter(Characters whichone, const ColourPalette& pal) {
    // Recorded even when there is no figure left to draw it.
    Shown = whichone;
    engine::SkeletonFigure* figure = Figure.get();
    if (!figure) return;
    figure->skeleton = CharacterArt::ArtName(whichone);
    figure->color = pal.HighLightColour;
    figure->darkColor = pal.BaseColour;
    figure->SetEnabled(true);
}

AllCharactersForMenu* AllCharactersForMenu::AddTo(engine::GameObject& parent, float size) {
    engine::GameObject* object = engine::CreateGameObject("Characters", &parent.transform());
    object->transform().SetLocalScale({size, size, 1});
    auto* characters = object->AddComponent<AllCharactersForMenu>();
    auto* figure = object->AddComponent<engine::SkeletonFigure>();
    figure->skeleton = CharacterArt::ArtName(Characters::ZaptorVexa);
    figure->sortingLayerName = "ultraontop";
    // Hidden until ShowCharacter supplies colours; the skeleton set above is only a starting
    // value.
    figure->SetEnabled(false);
    characters->Figure = figure;
    return characters;
}
