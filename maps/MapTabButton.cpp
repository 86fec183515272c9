/*
 * Lights the pressed tab alone and passes its number to the lobby. Each tab gathers its own list
 * of tabs at start.
 */
#include "maps/MapTabButton.h"

#include "core/services/OnlineServices.h"
#include "engine/World.h"

void MapTabButton::Awake() {
    onClick.AddListener([handle = engine::Handle<MapTabButton>(this)] {
        if (MapTabButton* tab = handle.get()) tab->ButtonPressed();
    });
}

void MapTabButton::Start() {
    tabs.clear();
    for (MapTabButton* tab : engine::FindObjectsOfType<MapTabButton>(true)) tabs.emplace_back(tab);
}

void MapTabButton::ButtonPressed() {
    // The list can hold this tab too, so Highlight has to follow the loop, or the pressed tab
    // would end up black.
    for (const engine::Handle<MapTabButton>& tab : tabs)
        if (MapTabButton* other = tab.get()) other->UnHighlight();
    Highlight();
    Online().LobbyTabPressed(static_cast<int>(Tab));
}

void MapTabButton::Highlight() {
    if (engine::Image* outline = Outline.get()) outline->color = engine::Color(0, 1, 0, 1);
}

void MapTabButton::UnHighlight() {
    if (engine::Image* outline = Outline.get()) outline->color = engine::Color(0, 0, 0, 1);
}
