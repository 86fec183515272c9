/*
 * Handles the copy and delete commands, whether they come from keys or from buttons. Copying
 * stores the source and switches the mouse to the copy tool; deleting is passed on to
 * MapEditorSceneManager.
 */
#include "editor/MapMakerCopyElement.h"

#include "editor/EditorKeys.h"
#include "editor/MapEditorSceneManager.h"
#include "editor/MapMakerElement.h"
#include "editor/MapMakinMouseControls.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

void MapMakerCopyElement::Update() {
    if (EditorKeys::Held(engine::KeyCode::LeftControl) && EditorKeys::Pressed(engine::KeyCode::C)) CopyPressed();
}

void MapMakerCopyElement::CopyPressed() {
    if (MapEditorSceneManager::SelectedElements().size() == 1) Copy();
}

// The source is recorded before the selection is emptied, since it is taken from there. The icons
// are unlit because the copy tool has no palette button.
void MapMakerCopyElement::Copy() {
    const std::vector<MapMakerElement*> selected = MapEditorSceneManager::SelectedElements();
    if (selected.empty()) return;
    CopyThisOne = selected.front()->Root().gameObject();
    WhatisCopy = selected.front()->WhatAmI;
    if (MapMakinMouseControls* mouse = MapMakinMouseControls::Instance.get()) mouse->CurrentTool = MapEditorToolMode::Copy;
    MapEditorSceneManager::DeSelectAllIcons();
    MapEditorSceneManager::DeSelectAllElements();
}

void DeleteElement::Update() {
    if (EditorKeys::Pressed(engine::KeyCode::Delete) || EditorKeys::Pressed(engine::KeyCode::Backspace)) DeletePressed();
}

void DeleteElement::DeletePressed() {
    MapEditorSceneManager::DeletetAllSelectedElements();
}
