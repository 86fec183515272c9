/*
 * Keeps the editor's selection and has the info box follow it. Elements report themselves through
 * IveBeenSelected and IveBeenDeSelected, and both end in OpenOrCloseInfoBox. Operations on the
 * whole selection go through SelectedElements, which does nothing harder than return an empty list
 * when there is no Instance.
 */
#include "editor/MapEditorSceneManager.h"

#include <algorithm>

#include "core/services/InputServices.h"
#include "editor/MapEditorIcon.h"
#include "editor/MapMakerElement.h"
#include "editor/MapMakerElementInfoBox.h"
#include "engine/World.h"

// Returns a separate list, so callers can loop over it while the elements they call change
// Selected. Elements already being destroyed are left out although their handles still resolve.
std::vector<MapMakerElement*> MapEditorSceneManager::SelectedElements() {
    std::vector<MapMakerElement*> live;
    if (!Instance) return live;
    for (const auto& handle : Instance->Selected)
        if (MapMakerElement* e = handle.get(); e && !e->gameObject()->IsDestroying()) live.push_back(e);
    return live;
}

void MapEditorSceneManager::Start() {
    Input().SetControllingWhat(ControllingWhat::Nothing);
}

void MapEditorSceneManager::DeSelectAllIcons() {
    for (MapEditorIcon* icon : engine::FindObjectsOfType<MapEditorIcon>()) icon->DeSelect();
}

// Selecting an element twice adds no second entry, which keeps the count used for the info box
// right, but the box is still refilled.
void MapEditorSceneManager::IveBeenSelected(MapMakerElement& me) {
    if (!Instance) return;
    auto& selected = Instance->Selected;
    if (std::find(selected.begin(), selected.end(), engine::Handle<MapMakerElement>(&me)) == selected.end())
        selected.emplace_back(&me);
    OpenOrCloseInfoBox();
}

void MapEditorSceneManager::IveBeenDeSelected(MapMakerElement& me) {
    if (!Instance) return;
    std::erase(Instance->Selected, engine::Handle<MapMakerElement>(&me));
    OpenOrCloseInfoBox();
}

// Closes first in every case, so moving from one element to another never leaves the old one's
// rows behind.
void MapEditorSceneManager::OpenOrCloseInfoBox() {
    MapMakerElementInfoBox::CloseInfoBox();
    const std::vector<MapMakerElement*> selected = SelectedElements();
    if (selected.size() == 1) selected.front()->PopulateInfoBox();
}

void MapEditorSceneManager::ShowAllSelectedHandles() {
    const std::vector<MapMakerElement*> selected = SelectedElements();
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) (*it)->ShowHandles();
}

// Goes from the newest selection to the oldest; the final clear also drops handles to elements
// that are gone.
void MapEditorSceneManager::DeSelectAllElements() {
    const std::vector<MapMakerElement*> selected = SelectedElements();
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) (*it)->DeSelect();
    if (Instance) Instance->Selected.clear();
}

// The selection is cleared before the info box is updated, so the box closes and stays closed.
void MapEditorSceneManager::DeletetAllSelectedElements() {
    for (MapMakerElement* e : SelectedElements()) e->Delete();
    if (Instance) Instance->Selected.clear();
    OpenOrCloseInfoBox();
}
