#include "match/AllCharactersForMenu.h"

#include "engine/GameObject.h"
#include "engine/RendererFigures.h"
#include "engine/Transform.h"
#include "engine/World.h"

void AllCharactersForMenu::ShowCharacter(Characters whichone, const ColourPalette& pal) {
    Shown = whichone;
    engine::SkeletonFigure* figure = Figure.get();
    if (!figure) return;
    figure->color = pal.HighLightColour;
    figure->darkColor = pal.BaseColour;
    figure->SetEnabled(true);
}

AllCharactersForMenu* AllCharactersForMenu::AddTo(engine::GameObject& parent, float size) {
    engine::GameObject* object = engine::CreateGameObject("Characters", &parent.transform());
    // The art's visor looks along local +y: turned half round, it looks at the viewer.
    object->transform().SetLocalEulerAngles({0, 0, 180});
    object->transform().SetLocalScale({size, size, 1});
    auto* characters = object->AddComponent<AllCharactersForMenu>();
    auto* figure = object->AddComponent<engine::SkeletonFigure>();
    figure->skeleton = "Character";
    figure->sortingLayerName = "ultraontop";
    figure->SetEnabled(false);
    characters->Figure = figure;
    return characters;
}
