/*
 * Lets a palette button choose the editing tool and shows the choice in its outline, green when
 * selected and black otherwise. A press sets the tool first, then drops the current selections and
 * lights this icon.
 */
#include "editor/MapEditorIcon.h"

#include "editor/MapEditorSceneManager.h"
#include "editor/MapMakinMouseControls.h"
#include "engine/UIElements.h"

// The number is an index into ButtonImages. Other modes give none, and Start then leaves the
// sprite as it is.
std::optional<std::size_t> MapEditorIcon::GetImage() const {
    switch (WhatAmIButtonFor) {
        case MapEditorToolMode::Volume: return 0;
        case MapEditorToolMode::Base: return 1;
        case MapEditorToolMode::Pipe: return 2;
        case MapEditorToolMode::PowerNode: return 3;
        case MapEditorToolMode::Block: return 4;
        case MapEditorToolMode::SpawnZone: return 5;
        case MapEditorToolMode::ExclusionZone: return 6;
        default: return std::nullopt;
    }
}

void MapEditorIcon::Start() {
    const std::optional<std::size_t> index = GetImage();
    if (engine::Image* image = ButtonImage.get(); image && index && !ButtonImages[*index].empty())
        image->sprite = ButtonImages[*index];
}

void MapEditorIcon::IAmPressed() {
    MapMakinMouseControls::SetCurrentToolFromIcon(WhatAmIButtonFor);
    MapEditorSceneManager::DeSelectAllElements();
    MapEditorSceneManager::DeSelectAllIcons();
    // Comes after DeSelectAllIcons so that the pressed icon ends up lit.
    Select();
}

void MapEditorIcon::Select() {
    if (engine::Image* outline = OutlineBG.get()) outline->color = engine::Color(0, 1, 0, 1);
}

void MapEditorIcon::DeSelect() {
    if (engine::Image* outline = OutlineBG.get()) outline->color = engine::Color(0, 0, 0, 1);
}

// The state is read back from the outline's green channel, 1 after Select and 0 after DeSelect, so
// no separate flag is needed.
bool MapEditorIcon::IsLit() const {
    const engine::Image* outline = OutlineBG.get();
    return outline && outline->color.g > 0.5f;
}
